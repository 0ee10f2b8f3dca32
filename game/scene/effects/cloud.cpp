/*
 * Moves an object from one end of its range to the other, then calls itself on completion to begin
 * again from the starting end. With randomize off, only height and delay vary.
 */
#include "game/scene/effects/cloud.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/scene/effects/effect_tweens.h"

namespace mw {

void Cloud::describe(eng::Fields& f) {
  f.field("direction", &Cloud::direction)
      .field("minPosition", &Cloud::minPosition)
      .field("maxPosition", &Cloud::maxPosition)
      .field("minSpeed", &Cloud::minSpeed)
      .field("maxSpeed", &Cloud::maxSpeed)
      .field("speed", &Cloud::speed)
      .field("randomize", &Cloud::randomize);
}

void Cloud::Drift() {
  eng::Random& rnd = eng::random();
  eng::Object& o = object();
  if (randomize) {
    float s = rnd.range(0.3f, 1.0f);
    o.setLocalScale({s, s, s});
    SetAlpha(o, rnd.range(0.3f, 0.8f));
    // Used as the tween's duration, so a larger value makes a slower cloud.
    speed = rnd.range(minSpeed, maxSpeed);
  }
  bool right = direction == Direction::Right;
  const eng::Vec3& from = right ? minPosition : maxPosition;
  float toX = right ? maxPosition.x : minPosition.x;
  // Placed before the tween is made, which then changes x alone and keeps this height.
  o.setLocalPosition({from.x, rnd.range(minPosition.y, maxPosition.y), from.z});
  // A drift keeps one pace from end to end.
  MoveLocalX(o, toX, speed).setEase(eng::Ease::Linear).setDelay(rnd.range(0.0f, 5.0f)).onComplete([this] { Drift(); });
}

}  // namespace mw
