/*
 * Moves the boy and the lid a little each frame, with phases advanced by elapsed time so that
 * speed does not depend on frame rate. The boy hops about his saved height until SetBool sends him
 * running.
 */
#include "game/levels/level02/level2_animators.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace mw {

void BoyAnimator::describe(eng::Fields& f) {
  f.field("hopPeriod", &BoyAnimator::hopPeriod)
      .field("hopHeight", &BoyAnimator::hopHeight)
      .field("runToX", &BoyAnimator::runToX)
      .field("runSpeed", &BoyAnimator::runSpeed);
}

void BoyAnimator::awake() { rest_ = object().localPosition(); }

void BoyAnimator::SetBool(std::string_view name, bool value) {
  if (name == "bananaGiven") running_ = value;
}

void BoyAnimator::update() {
  float dt = world().deltaTime();
  eng::Vec3 p = object().localPosition();
  if (running_) {
    // Off after the ball, facing the way he runs, with a quick running bob.
    phase_ += dt * 9;
    // He runs towards smaller x; the clamp makes him land exactly on runToX, where he is
    // deactivated.
    p.x = std::max(runToX, p.x - runSpeed * dt);
    p.y = rest_.y + std::fabs(std::sin(phase_)) * hopHeight;
    eng::Vec3 s = object().localScale();
    object().setLocalScale({-std::fabs(s.x), s.y, s.z});
    object().setLocalPosition(p);
    if (p.x <= runToX) object().setActive(false);
    return;
  }
  // The absolute sine repeats every pi, so one hopPeriod is one hop: at 0.8 seconds he peaks after
  // 0.4.
  phase_ += dt * 3.14159265f / hopPeriod;
  p.y = rest_.y + std::fabs(std::sin(phase_)) * hopHeight;
  object().setLocalPosition(p);
}

void LidShake::describe(eng::Fields& f) { f.field("angle", &LidShake::angle).field("speed", &LidShake::speed); }

void LidShake::update() {
  phase_ += world().deltaTime() * speed;
  // The weights add up to 1, so the tilt stays within the angle either way.
  object().setLocalRotation(angle * (std::sin(phase_) * 0.7f + std::sin(phase_ * 2.3f) * 0.3f));
}

}  // namespace mw
