// A control turned by circling a finger around it (a valve, a dial, a wheel, a lock ring, a crank). The
// finger's angular movement accumulates into a target angle, not limited to one turn, optionally within
// limits and one way only; the visible rotation eases towards it. Released, it can snap to rest angles;
// it ticks the vibration motor every fixed sector, and a touch that does not turn it gives a small kick.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/scene/base_component.h"

namespace mw {

class Rotator : public BaseComponent {
 public:
  enum class RotatorDirection {
    All = 0,    // both ways
    Left = 1,   // only increasing angles (counter-clockwise)
    Right = 2,  // only decreasing angles (clockwise)
  };

  RotatorDirection direction = RotatorDirection::All;
  bool dragging = false;
  // The finger's direction around the centre, in degrees, last frame and this frame.
  float oldAngle = 0;
  float angle = 0;
  // The angle being turned to, in degrees about the view axis.
  float targetAngle = 90;
  // The displayed angle.
  float currentAngle = 90;
  // Limits of targetAngle when clamp is set; their difference also scales progress.
  float maxAngle = 10000;
  float minAngle = -10000;
  // The displayed angle covers 1/easing of the remaining gap each frame (values below 1 count as 1).
  float easing = 10;
  // Degrees of target per degree of finger movement.
  float sensitivity = 1;
  bool clamp = true;
  // Snap to the nearest of snapAngles on release.
  bool snap = false;
  std::vector<float> snapAngles;
  // Index of the last rest angle used.
  int snapIndex = 0;
  // Free for level content; not used by the rotator itself.
  float change = 0;
  // Equal sectors of a full turn that give a haptic tick when crossed (1 to 360).
  int hapticsSections = 4;
  // The rotation last applied, in degrees about the view axis.
  float q = 0;
  // Played on release and on snapping; "none" or empty plays nothing.
  std::string soundId = "none";
  float volume = 0.2f;
  // Size of the tap kick in degrees.
  float reactionSize = -10;

  // Duration of each half of the kick, in seconds.
  static constexpr float REACTION_SPEED = 0.2f;
  // Per-frame turn, in degrees, that counts as movement.
  static constexpr float REACTION_THRESHOLD = 1;
  // The displayed angle counts as arrived within this many degrees of the target.
  static constexpr float TARGET_REACHED = 0.1f;

  static void describe(eng::Fields& f);

  void Init() override;
  void OnEnabled(bool flag) override;

  // Sets both angles and applies the rotation at once.
  void SetRotation(float r);
  void DoSnap();
  void UpdateProgress();
  void UpdateCurrentProgress();

  bool Moved() const { return moved_; }

  void update() override;
  void onTouchDown() override;
  void onTouchUp() override;
  // Deactivating the object ends a drag in progress like a release.
  void onDisable() override;
  void validate(eng::ValidationReport& report) const override;

 private:
  // The release handling, shared by the touch-up, switching off and deactivation.
  void Release();
  void TapKick();
  void HapticCheck();
  // The finger's direction around the centre taken at touch-down, counter-clockwise, in degrees.
  float FingerAngle() const;

  eng::Vec2 screenPos_{};
  bool moved_ = false;
  float reactionStartRotation_ = 0;
  bool isTargetReached_ = false;
  int currentSection_ = 0;
};

}  // namespace mw

ENG_ENUM_NAMES(mw::Rotator::RotatorDirection, {"All", mw::Rotator::RotatorDirection::All},
               {"Left", mw::Rotator::RotatorDirection::Left}, {"Right", mw::Rotator::RotatorDirection::Right})
