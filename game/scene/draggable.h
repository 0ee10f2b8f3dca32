// An object the player moves freely inside a rectangle (a curtain, a blanket, a lid pushed aside). It
// follows the finger with critically damped smoothing, and a touch that does not move it sideways gives
// a small nudge instead, so the player sees it can be moved.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "game/scene/base_component.h"

namespace mw {

class Draggable : public BaseComponent {
 public:
  // Where the object is heading (the object's position at Init).
  eng::Vec3 position{};
  // The rectangle, in world units, that `position` stays in.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  // Smoothing time in seconds.
  float smoothing = 0.4f;
  // Played on release; "none" plays nothing.
  std::string soundId = "none";
  bool dragging = false;
  // A touch without movement gives the nudge.
  bool reactOnTap = true;
  // Horizontal distance in world units that counts as movement (vertical movement never does).
  float threshHold = 0.02f;

  // Depth in front of the camera at which the finger is placed in the world.
  static constexpr float FINGER_DEPTH = 10;
  static constexpr float TAP_DISTANCE = 0.3f;
  static constexpr float TAP_HALF_DURATION = 0.15f;

  static void describe(eng::Fields& f);

  void Init() override;

  void update() override;
  void onTouchDown() override;
  void onTouchUp() override;
  // Hiding the object mid-drag ends the drag without a release: the touch-up will never reach us.
  void onDisable() override;

  // The object moved during the current (or last) touch.
  bool Moved() const { return moved_; }

 private:
  // The nudge: out by TAP_DISTANCE along x and back, with the per-frame motion off.
  void OnTap();

  eng::Vec3 offset_{};
  eng::Vec3 startPosition_{};
  eng::Vec3 velocity_{};
  bool moved_ = false;
  float tapSmoothing_ = 0;
};

}  // namespace mw
