// The cabinet in close-up: a round lock to turn until it gives, doors that then open on the key and the
// pill, and the household cat beside it, who meows and pulls a face when stroked.
#pragma once
#include "engine/scene/weak.h"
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
  static constexpr float FADE_TIME = 0.3f;
  static constexpr float SAD_TIME = 1;
  static constexpr float MOUTH_FADE = 0.15f;
  static constexpr float CAT_SCALE = 1.15f;
  static constexpr float CAT_SCALE_TIME = 0.1f;
  static constexpr const char* kHappyAgain = "HappyAgain";
  static constexpr const char* kCatReady = "CatReady";

  Touchable* key = nullptr;
  Touchable* pill = nullptr;
  Touchable* closedDoors = nullptr;
  Touchable* catTouch = nullptr;
  eng::Object* mouthHappy = nullptr;
  eng::Object* mouthSad = nullptr;
  eng::Object* catWhole = nullptr;
  eng::Object* openedDoors = nullptr;
  Rotator* lockRotator = nullptr;
  float catDelay = 0.5f;

  static void describe(eng::Fields& f);

  void Init() override;
  void Close() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  void OpenDoors();
  void StrokeCat();
  void ResetCat();

  eng::Weak<Touchable> key_;
  eng::Weak<Touchable> pill_;
};

}  // namespace mw
