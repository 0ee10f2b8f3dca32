#include "game/scene/effects/meteor.h"

#include <cmath>

#include "engine/scene/world.h"
#include "game/scene/effects/level_hooks.h"

namespace mw {

void Meteor::describe(eng::Fields& f) {
  f.field("startPosition", &Meteor::startPosition)
      .field("endPosition", &Meteor::endPosition)
      .field("speed", &Meteor::speed)
      .field("waitTime", &Meteor::waitTime)
      .field("shake", &Meteor::shake)
      .field("start", &Meteor::startAtOnce)
      .field("acceleration", &Meteor::acceleration)
      .field("shakeScale", &Meteor::shakeScale);
}

void Meteor::start() {
  if (startAtOnce)
    StartFlying();
  else
    world().scheduler().invoke(this, "StartFlying", waitTime, [this] { StartFlying(); });
}

void Meteor::StartFlying() {
  run_.angle = std::atan2(endPosition.y - startPosition.y, endPosition.x - startPosition.x);
  run_.velocity = eng::Vec2{std::cos(run_.angle), std::sin(run_.angle)} * speed;
  object().setLocalRotation(run_.angle * eng::kRadToDeg);
  run_.flying = true;
  run_.position = startPosition;
}

void Meteor::update() {
  if (!run_.flying) return;
  float dt = world().deltaTime();
  run_.velocity *= acceleration;
  run_.position.x += run_.velocity.x * dt;
  run_.position.y += run_.velocity.y * dt;
  object().setLocalPosition(run_.position);
  // Landed once what is left of the way along the line is no more than this frame's step (or the end
  // is behind). Measured along the line rather than per axis, so a vertical or horizontal flight, whose
  // other axis never moves, does not count as landed from the first frame.
  eng::Vec2 dir{std::cos(run_.angle), std::sin(run_.angle)};
  float remaining = eng::Vec2::dot(endPosition.xy() - run_.position.xy(), dir);
  if (remaining <= run_.velocity.length() * dt) Land();
}

void Meteor::Land() {
  run_.flying = false;
  world().scheduler().invoke(this, "StartFlying", waitTime, [this] { StartFlying(); });
  if (shake) ExplodeCurrentLevel(0.6f, 1.1f, 0.4f * shakeScale, 0.3f * shakeScale, 0);
}

}  // namespace mw
