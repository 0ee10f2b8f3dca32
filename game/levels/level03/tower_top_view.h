// The floor at the top of the tower: the lift's door with its keypad, a lamp socket under the roof whose
// cable has come out of the wall, and a crate with a spare bulb. The room lights up once the power from
// below, the cable and the bulb are all in place: that test is here; the pictures and the lift door
// opening with the lock are declared in the scene.
#pragma once
#include "game/scene/view.h"

namespace mw {

class TowerTopView : public View {
 public:
  static constexpr int LIFT_CABLES_VIEW = 4;
  static constexpr int LIFT_LOCK_VIEW = 3;
  static constexpr const char* LAMP_TARGET = "lampTarget";
  static constexpr const char* CABLE = "cable1";

  eng::Object* lampOff = nullptr;
  bool powerOn = false;
  bool cablePlugged = false;
  bool lightOn = false;

  static void describe(eng::Fields& f);

  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  bool LampSet() const;

 private:
  void TestLight();
};

}  // namespace mw
