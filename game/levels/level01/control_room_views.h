// The control-room side of the submarine: the main room (view 0), the control panel close-up with the
// surfacing lever (view 9) and the periscope area with the leak and the door to the ladder room (view 8).
// The scene declares what follows the leak, the drain, the doors and the lever (the surfacing with its
// rocking on the waves); the code keeps the octopus's random peeks, the lever's travel and the girl.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Character;
class GirlAnimator;
class Slider;

class ControlRoomView : public View {
 public:
  eng::Weak<eng::Object> octopus;
  eng::Weak<GirlAnimator> girl;

  static constexpr eng::Vec2 OCTOPUS_SHOWN{4.067f, 1.025f};
  static constexpr eng::Vec2 OCTOPUS_HIDDEN{4.823f, 0.002f};

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 private:
  void OctopusCycle();
  // On the surface the girl stops and cheers, and talks about the surface from then on.
  void GirlCheers();
};

class ControlPanelView : public View {
 public:
  static constexpr const char* LEVER = "lever";

  eng::Weak<Slider> lever;
  eng::Weak<Character> girl;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

// The periscope area: everything it does is declared in the scene.
class PeriscopeView : public View {};

}  // namespace mw
