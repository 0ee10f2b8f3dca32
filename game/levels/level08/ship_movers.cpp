/*
 * Moves the ship's scenery by two means: tweens carry the bugs, sharks and boards, while the
 * background strips check their own position in update. Bug and Shark keep going by starting the
 * next move from the completion callback of the last. Positions are local, so everything moves
 * along with its parent.
 */
#include "game/levels/level08/ship_movers.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds.h"
#include "game/scene/utils.h"

namespace mw {

void Bug::describe(eng::Fields& f) {
  f.field("pathObjects", &Bug::pathObjects)
      .field("playSound", &Bug::playSound)
      .field("time", &Bug::time)
      .field("useDelay", &Bug::useDelay)
      .field("repeat", &Bug::repeat)
      .field("moveOnStart", &Bug::moveOnStart);
}

void Bug::start() {
  if (moveOnStart) Move();
}

void Bug::Move() {
  running_ = true;
  // Drops a run still waiting out its pause, so a call from outside, such as BarrelsView's on
  // RunBugs, does not leave two starts queued.
  world().scheduler().cancel(this, "Run");
  float delay = useDelay ? eng::random().range(MIN_DELAY, MAX_DELAY) : 0;
  world().scheduler().invoke(this, "Run", delay, [this] { Run(); });
}

void Bug::Run() {
  std::vector<eng::Vec3> points;
  for (auto& p : pathObjects)
    if (eng::Object* o = p.get()) points.push_back(o->localPosition());
  if (points.size() < 2) return;
  if (playSound) Sounds::Play("insectRunShort", 0.7f);
  auto path = std::make_shared<eng::Path>(points, eng::PathType::CatmullRom);
  eng::Object* self = &object();
  self->setLocalPosition(points.front());
  // The depth of the first path point is kept for the whole run; the z of the later points is
  // ignored.
  float z = self->localPosition().z;
  world()
      .tweens()
      .to<float>(
          self, [] { return 0.0f; },
          [self, path, z](float t) {
            // The heading is taken between points 0.01 either side of t, clamped at the path's
            // ends. Equal steps in x and y give 0.785 rad, or 45 degrees.
            eng::Vec3 at = path->at(t);
            eng::Vec3 ahead = path->at(std::min(1.0f, t + 0.01f));
            eng::Vec3 behind = path->at(std::max(0.0f, t - 0.01f));
            self->setLocalPosition({at.x, at.y, z});
            if (ahead.x != behind.x || ahead.y != behind.y)
              self->setLocalRotation(std::atan2(ahead.y - behind.y, ahead.x - behind.x) * 57.29578f);
          },
          1.0f, time)
      .setEase(eng::Ease::Linear)
      .onComplete([this] {
        if (repeat)
          Move();
        else
          running_ = false;
      });
}

void Shark::describe(eng::Fields& f) {
  f.field("minPosition", &Shark::minPosition)
      .field("maxPosition", &Shark::maxPosition)
      .field("maxScale", &Shark::maxScale)
      .field("speed", &Shark::speed);
}

void Shark::start() { Pass(); }

void Shark::Pass() {
  float r = eng::random().value();
  // One random number sets both size and height, so a higher r means a smaller shark nearer
  // maxPosition.y. With maxScale 1 and r 0.25 the scale is 0.8 * 0.75 + 0.2 = 0.8, a quarter of
  // the way up the range.
  float s = (maxScale - MIN_SCALE) * (1 - r) + MIN_SCALE;
  eng::Object* self = &object();
  self->setLocalScale({swimmingRight ? s : -s, s, 1});
  const eng::Vec3& from = swimmingRight ? minPosition : maxPosition;
  float y = minPosition.y + r * (maxPosition.y - minPosition.y);
  self->setLocalPosition({from.x, y, from.z});
  float toX = swimmingRight ? maxPosition.x : minPosition.x;
  Utils::MoveLocalX(self, toX, speed)
      .setEase(eng::Ease::Linear)
      .setDelay(eng::random().range(0.0f, MAX_DELAY))
      .onComplete([this] {
        swimmingRight = !swimmingRight;
        Pass();
      });
}

void RepeatingBackground2::start() {
  if (auto* box = object().getComponent<eng::BoxCollider>()) width_ = box->size.x;
}

void RepeatingBackground2::update() {
  if (width_ <= 0) return;
  eng::Vec3 p = object().localPosition();
  // With a width of 10, a strip at -10.5 goes to 9.5, keeping the half unit of overshoot so that
  // no seam opens.
  if (p.x < -width_)
    object().setLocalPosition({p.x + 2 * width_, p.y, p.z});
  else if (p.x > width_)
    object().setLocalPosition({p.x - 2 * width_, p.y, p.z});
}

void FloatBoards(const std::vector<eng::Object*>& boards) {
  constexpr float kRise = 0.15f;
  constexpr float kTime = 2;
  constexpr float kMaxDelay = 0.5f;
  for (eng::Object* b : boards) {
    // CaptainView passes its board even when the scene sets none.
    if (!b) continue;
    eng::Vec3 p = b->localPosition();
    Utils::MoveLocal(b, {p.x, p.y + kRise, p.z}, kTime, eng::Ease::InOutSine, eng::random().range(0.0f, kMaxDelay))
        .setLoops(-1, eng::LoopType::Yoyo);
  }
}

}  // namespace mw
