// A marble of the marble lock: dragged along its groove within a box, it glides after the finger with
// critically damped smoothing. Positions are in the lock view's own space.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "game/scene/puzzle.h"

namespace mw {

class MarbleLockView;

class Marble : public eng::Component, public IPuzzlePart {
 public:
  bool dragging = false;
  bool doUpdate = true;
  bool isEnabled = false;
  eng::Vec3 minPos{};
  eng::Vec3 maxPos{};
  eng::Vec3 targetPosition{};
  eng::Vec3 offset{};
  eng::Vec3 velocity{};
  MarbleLockView* main = nullptr;
  float smoothing = 0.1f;
  int slot = -1;

  // Depth of the finger point in front of the camera.
  static constexpr float FINGER_DEPTH = 10;

  static void describe(eng::Fields& f) { f.field("smoothing", &Marble::smoothing); }

  // The box and the target become the marble's current position.
  void Init();
  void UpdateLimits(eng::Vec3 newMax, bool isEmpty);
  // Its collider follows isEnabled, so a marble that cannot move lets taps through to its turntable.
  void Enable(bool flag, bool keepUpdating);
  void SetPosition(eng::Vec3 target, bool instant);
  // Where the marble is, in the lock view's space.
  eng::Vec3 Position() const;
  void SetCurrentPosition(eng::Vec3 p);

  void onTouchDown() override;
  void onTouchUp() override;
  void update() override;

 private:
  eng::Vec3 Finger() const;
};

}  // namespace mw
