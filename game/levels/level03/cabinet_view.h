// The cabinet in close-up: a round lock to turn until it gives, doors that then open on the key and the
// pill, and the household cat beside it, who meows and pulls a face when stroked (the doors and the cat
// are declared in the scene). Here: the lock, which springs back shut unless turned past a quarter, and
// the cat put right when the player leaves.
#pragma once
#include "game/scene/view.h"

namespace mw {

class Rotator;
class Touchable;

class CabinetView : public View {
 public:
  static constexpr const char* CABINET_DOORS = "doors";
  static constexpr const char* DOOR_LOCK = "doorLockPivot";
  static constexpr const char* CAT = "catTouch";
  static constexpr float LOCK_THRESHOLD = 10;
  // Released past this angle the lock springs open, below it back shut.
  static constexpr float SPRING_ANGLE = 90;
  static constexpr float OPEN_ANGLE = 270;
  static constexpr float CLOSED_ANGLE = 0;

  Touchable* catTouch = nullptr;
  eng::Object* mouthHappy = nullptr;
  eng::Object* mouthSad = nullptr;
  eng::Object* catWhole = nullptr;
  Rotator* lockRotator = nullptr;
  // How long the stroked cat takes no more strokes (the scene's steps use the same).
  float catDelay = 0.5f;

  static void describe(eng::Fields& f);

  void Init() override;
  void Close() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  void ResetCat();
};

}  // namespace mw
