/*
 * Eases the angle towards a target that changes side and shrinks at each arrival.
 */
#include "game/levels/level09/swing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"

namespace mw {

void Swing::Push(float amount) {
  float sign = targetAngle < 0 ? -1.0f : 1.0f;
  targetAngle = std::clamp(targetAngle + sign * amount, minAngle, maxAngle);
}

void Swing::start() { angle_ = object().localRotation(); }

void Swing::update() {
  // Within one degree counts as arrived: with a swingLoss of 0.8, a target of 50 becomes -40, then
  // 32.
  if (std::fabs(angle_ - targetAngle) < 1) targetAngle = -swingLoss * targetAngle;
  angle_ = eng::smoothDamp(angle_, targetAngle, velocity_, smoothTime, eng::kNoSpeedLimit, world().deltaTime());
  object().setLocalRotation(angle_);
}

}  // namespace mw
