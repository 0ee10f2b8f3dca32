// The leopard lying across the exit door. Selecting a steak brings the leopard's steak targets in front of
// the block that keeps the door out of reach; the raw steak only angers it (it growls and the steak comes
// back), the cooked one feeds it: the block goes, the leopard turns to its meal and the door's lights can
// be reached. A tap on the leopard or the door while it guards them makes it growl. What follows the meal
// is declared in the scene.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Touchable;

class LeopardView : public View {
 public:
  static constexpr int DOOR_LIGHTS_VIEW = 3;
  static constexpr const char* RAW_STEAK = "Steak110";
  static constexpr const char* COOKED_STEAK = "Steak210";
  static constexpr const char* RAW_STEAK_TARGET = "steakTarget2";
  static constexpr const char* COOKED_STEAK_TARGET = "steakTarget3";
  static constexpr const char* DOOR_BLOCK = "doorBlock";
  // Local depth of whatever should take the taps on the leopard.
  static constexpr float FRONT_DEPTH = -10;
  static constexpr float GROWL_FADE_TIME = 0.15f;
  static constexpr float GROWL_HOLD = 1;
  static constexpr float GROWL_TIME = 1.25f;

  eng::Weak<Touchable> steakTarget2;
  eng::Weak<Touchable> steakTarget3;
  eng::Weak<BaseComponent> doorBlock;
  // The calm and the snarling face, drawn over the guarding pose.
  eng::Weak<eng::Object> leoExpression1;
  eng::Weak<eng::Object> leoExpression2;

  bool fed = false;
  bool busy = false;

  static void describe(eng::Fields& f);
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void Close() override;

  void Growl();

 private:
  void BringTargetsToFront(bool flag);
  void StopExpressions();
};

}  // namespace mw
