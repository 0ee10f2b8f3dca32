// An object moved along a network of straight rails (a knob in a maze, a piece on a track). The puzzle
// that owns it supplies the rails; while dragged it follows the finger along the rails it is on, and can
// change rails where they meet; released, it glides to the nearest rail end and reports when at rest.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/base_component.h"
#include "game/scene/line.h"

namespace eng {
class Camera;
}

namespace mw {

class DragObject : public BaseComponent {
 public:
  // Where the object is heading (the object's position at Init).
  eng::Vec3 targetPosition{};
  // Snap to the nearest rail end on release.
  bool snap = true;
  // Code of the last snap: rail index × 100, plus 0 for the rail's first end or 1 for its second.
  int snapPoint = 0;
  // Smoothing time in seconds.
  float easing = 0;
  // Distance in world units within which a rail counts as active.
  float threshold = 0.2f;
  // Speed below which a released object counts as at rest.
  float stopThreshold = 0.0001f;
  // Kept for scene data; the main camera is always used.
  eng::Camera* mainCam = nullptr;

  static void describe(eng::Fields& f);

  void Init() override;

  void SetLines(std::vector<Line*> l);
  // Places the object at the line's first end (second with onEnd), heading nowhere else.
  void PutOnLine(Line* line, bool onEnd = false);
  void SetAtPosition(eng::Vec3 position);
  // The nearest point on any active, unblocked rail; `position` itself when no such rail lies within 100.
  eng::Vec3 SnapToClosestLine(eng::Vec3 position) const;
  // A rail is active exactly when it passes within `threshold` of `position`.
  void UpdateActiveLines(eng::Vec3 position);

  // The rails, in the order given (rails freed since read null).
  const std::vector<eng::Weak<Line>>& Lines() const { return lines_; }
  bool IsDragging() const { return dragging_; }
  bool IsMoving() const { return moving_; }

  void update() override;
  void onTouchDown() override;
  void onTouchUp() override;
  // Hiding the object mid-drag ends the drag without a release: the touch-up will never reach us.
  void onDisable() override;

 private:
  // The snap on release: the nearest end of an active rail (ties go to the later end).
  void Snap();
  bool ClosestOnLines(eng::Vec3 p, eng::Vec3& out) const;
  eng::Vec3 FingerAtScreenDepth() const;

  std::vector<eng::Weak<Line>> lines_;
  eng::Vec3 velocity_{};
  eng::Vec3 screenPoint_{};
  eng::Vec3 offset_{};
  bool dragging_ = false;
  bool moving_ = false;
};

}  // namespace mw
