// A control dragged along a straight track between two points (a bolt, a drawer, a plank, a lever
// handle, a door). The position becomes a progress from 0 to 1 and a value in [minValue, maxValue],
// reported as it changes; released, it can snap to rest positions; it ticks the vibration motor as it
// passes sections of the track, and a touch that does not move it gives a small nudge.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/scene/base_component.h"

namespace mw {

class Slider : public BaseComponent {
 public:
  // World positions of the track's ends: progress 0 and 1.
  eng::Vec3 startPosition{};
  eng::Vec3 endPosition{};
  // endPosition − startPosition.
  eng::Vec3 direction{};
  // Where the object is heading (the object's position at Init).
  eng::Vec3 targetPosition{};
  bool dragging = false;
  // Snap to the nearest of snapPositions after a drag.
  bool snap = false;
  // Rest positions as progress values.
  std::vector<float> snapPositions;
  // Index of the last snap position used.
  int snapIndex = 0;
  // Smoothing time in seconds.
  float smoothing = 0.1f;
  // The two ends of the nudge.
  eng::Vec3 tapStartPosition{};
  eng::Vec3 tapEndPosition{};
  // Size of the nudge in progress units.
  float reactionSize = 0.08f;
  // Equal sections of the track that give a haptic tick when crossed.
  int hapticsSections = 3;
  // Played on snapping; "none" plays nothing.
  std::string soundId = "SnapWoosh";
  float soundVolume = 0.8f;

  // Progress change that counts as movement.
  static constexpr float PROGRESS_THRESHOLD = 0.01f;
  // Duration of each half of the nudge, in seconds.
  static constexpr float REACTION_SPEED = 0.2f;

  static void describe(eng::Fields& f);

  void Init() override;
  void OnEnabled(bool flag) override;
  void Finish() override {}

  // Call again when the ends are moved.
  void UpdateDirection();
  // Heads for `percent` of the track (placed there at once with `instant`); the value is not recomputed.
  void SetPosition(float percent, bool instant = false);
  // Snaps to the nearest rest position; level content may call it too.
  void DoSnap();
  // The nudge towards the middle of the track and back.
  void OnTap();

  float Distance() const { return distance_; }
  bool Moved() const { return moved_; }

  void update() override;
  void onTouchDown() override;
  void onTouchUp() override;
  // Hiding the object mid-drag ends the drag like switching off: its release will never reach us.
  void onDisable() override;
  void validate(eng::ValidationReport& report) const override;

 private:
  void ProgressFromPosition();
  void UpdateValue();
  void HapticCheck();
  // |p − start| over the track's length; 0 on a track of no length.
  float ProgressAt(eng::Vec3 p) const;

  float distance_ = 0;
  eng::Vec3 offset_{};
  eng::Vec3 velocity_{};
  bool moved_ = false;
  float startProgress_ = 0;
  float tapSmoothing_ = 0;
  int currentSection_ = 0;
};

}  // namespace mw
