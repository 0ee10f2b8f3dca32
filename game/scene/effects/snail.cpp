/*
 * Movement is a chain of callbacks: NextPoint picks a target, Move crawls there, and the finished
 * move sets look and schedules NextPoint again. update does not move the snail; it matches the
 * animator to the state and applies the hiding deadline.
 */
#include "game/scene/effects/snail.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/scene/effects/effect_tweens.h"
#include "game/scene/effects/sprite_anim.h"

namespace mw {

void Snail::describe(eng::Fields& f) {
  f.field("animator", &Snail::animator)
      .field("startPosition", &Snail::startPosition)
      .field("endPosition", &Snail::endPosition)
      .field("hidePosition", &Snail::hidePosition)
      .field("scale", &Snail::scale)
      .field("speed", &Snail::speed)
      .field("hideTime", &Snail::hideTime)
      .field("hide", &Snail::hide)
      .field("state", &Snail::state);
}

void Snail::start() {
  run_.startedAt = world().time();
  NextPoint();
}

void Snail::NextPoint() {
  if (state == State::hide) {
    Move(hidePosition);
    return;
  }
  state = State::walk;
  Move(eng::lerp(startPosition, endPosition, eng::random().value()));
}

// A move takes `speed` seconds whatever the distance, so short crawls are slower.
void Snail::Move(eng::Vec3 to) {
  eng::Object& o = object();
  // Facing the way it crawls: the picture faces right at a positive x scale.
  float sx = to.x >= o.localPosition().x ? scale.x : -scale.x;
  o.setLocalScale({sx, scale.y, scale.z});
  run_.move = MoveLocal(o, to, speed).onComplete([this] {
    state = State::look;
    world().scheduler().invoke(this, "NextPoint", 2, [this] { NextPoint(); });
  });
}

void Snail::update() {
  if (animator) {
    if (state == State::walk && animator->playing) animator->Stop();
    if (state == State::look && !animator->playing) animator->Play();
  }
  // Set again every frame past the deadline, overriding the look that ends a move, so NextPoint
  // keeps choosing hidePosition. A crawl under way finishes first.
  if (hide && world().time() - run_.startedAt > hideTime) state = State::hide;
}

void Snail::onTouchDown() {
  if (!enabled()) return;
  state = State::hide;
  // The snail may be crawling or pausing, so both the move and the pending call are dropped;
  // otherwise the old chain would run beside the retreat.
  world().tweens().kill(run_.move);
  world().scheduler().cancel(this, "NextPoint");
  Move(hidePosition);
}

}  // namespace mw
