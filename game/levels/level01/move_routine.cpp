/*
 * Keeps an object crossing between two x positions: each finished tween calls Cycle, which
 * prepares and starts the next run. The starting scale must be saved before the first Cycle, which
 * derives the facing from it.
 */
#include "game/levels/level01/move_routine.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "game/scene/utils.h"

namespace mw {

void MoveRoutine::describe(eng::Fields& f) {
  f.field("leftPos", &MoveRoutine::leftPos)
      .field("rightPos", &MoveRoutine::rightPos)
      .field("minHeight", &MoveRoutine::minHeight)
      .field("maxHeight", &MoveRoutine::maxHeight)
      .field("time", &MoveRoutine::time)
      .field("direction", &MoveRoutine::direction);
}

void MoveRoutine::awake() {
  startScale_ = object().localScale();
  Cycle();
}

void MoveRoutine::Cycle() {
  eng::Object& o = object();
  eng::Vec3 p = o.localPosition();
  p.y = eng::random().range(minHeight, maxHeight);
  o.setLocalPosition(p);
  eng::Vec3 s = startScale_;
  s.x = direction ? startScale_.x : -startScale_.x;
  o.setLocalScale(s);
  const float delay = eng::random().range(MIN_DELAY, MAX_DELAY);
  const float to = direction ? leftPos : rightPos;
  // Flipped after the facing and the target are chosen, so during a swim the field already holds
  // the next run's heading.
  direction = !direction;
  // Keyed by the object, so the swim stops with it.
  Utils::MoveLocalX(&o, to, time).setEase(eng::Ease::Linear).setDelay(delay).onComplete([this] { Cycle(); });
}

}  // namespace mw
