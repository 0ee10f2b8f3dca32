// The glider's engine: a ring of elements that turn in 60° steps, two of them held still by a clamp.
// With both fuses in, the red fuse's button turns every free element one step and the green fuse's button
// folds the clamp on to the next two elements. The engine works when every element shows its own angle.
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class GliderEngineView;
class Touchable;

class GliderEnginePuzzleRotator : public eng::Component, public IPuzzlePart {
 public:
  static constexpr float TURN_TIME = 0.5f;

  eng::Weak<GliderEngineView> main;
  bool isLocked = false;
  bool rotIsCorrect = false;
  // Steps of rotAmount degrees, 0..5, read from the angle once a turn ends.
  int currentPos = 0;
  int correctPos = 0;
  float rotAmount = 60;

  static void describe(eng::Fields& f);
  void awake() override;
  // One step clockwise; the position is read again when the turn ends.
  void Rotate();
  // The step the current angle shows.
  int StepOfAngle() const;
  void ReadPosition();
};

class GliderEnginePuzzleButton : public eng::Component, public IPuzzlePart {
 public:
  eng::Weak<GliderEngineView> main;
  bool isClampButton = false;

  static void describe(eng::Fields& f);
  void Enable(bool flag);
  void onTouchDown() override;
};

class GliderEngineView : public Puzzle {
 public:
  static constexpr const char* FUSE_GREEN_TAP = "fuseGreenTap";
  static constexpr const char* FUSE_RED_TAP = "fuseRedTap";
  static constexpr float FUSE_TIME = 0.35f;
  static constexpr float TEST_DELAY = 0.55f;
  static constexpr float PULSE_TIME = 0.15f;
  static constexpr float HANDS_TIME = 0.2f;
  static constexpr float CLAMP_DELAY = 0.3f;
  static constexpr float CLAMP_TIME = 0.4f;
  static constexpr float HANDS_CLOSE_DELAY = 0.6f;
  static constexpr float SKIP_TIME = 0.3f;
  static constexpr float STEP = 60;

  eng::Weak<Touchable> fuseGreenTap;
  eng::Weak<Touchable> fuseRedTap;
  std::vector<eng::Weak<GliderEnginePuzzleRotator>> rotators;
  eng::Weak<eng::Object> fuseGreen;
  eng::Weak<eng::Object> fuseRed;
  // The buttons come alive with their fuses.
  eng::Weak<GliderEnginePuzzleButton> rotateButton;
  eng::Weak<GliderEnginePuzzleButton> clampButton;
  eng::Weak<eng::Object> entireClamp;
  eng::Weak<eng::Object> clampHand1;
  eng::Weak<eng::Object> clampHand2;
  bool busy = false;
  // Folds made so far.
  int clampPos = 0;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;

  void RotateElements();
  void FoldClamp();
  void CheckComplete();
  bool AllCorrect() const;

 private:
  void FuseIn(bool green);
  void Pulse(eng::Object* fuse);
  void MoveLocks();
  float hand1Y_ = 0;
  float hand2Y_ = 0;
};

}  // namespace mw
