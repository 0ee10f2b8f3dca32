/*
 * Turns finger movement into a smoothed glide within a box. A touch records the grab offset and
 * tells the lock view, which answers by setting the box through UpdateLimits; update then clamps
 * the target and eases the marble to it. On release the lock view picks the cup and sets a new
 * target, and the same easing carries the marble there.
 */
#include "game/levels/level09/marble.h"

#include <algorithm>

#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "game/audio/sounds.h"
#include "game/levels/level09/marble_lock_view.h"
#include "game/scene/motion_input.h"

namespace mw {

void Marble::Init() {
  minPos = maxPos = targetPosition = Position();
  velocity = {};
}

// minPos is where the marble stands, maxPos the far cup. With that cup taken, a groove from (1,
// -1) to (1, 1) has x equal in size, so maxPos.y drops from 1 to 0.5 and the marble stops short; a
// y of 0.3 would become 0 rather than change sign.
void Marble::UpdateLimits(eng::Vec3 newMax, bool isEmpty) {
  minPos = targetPosition = Position();
  maxPos = newMax;
  if (isEmpty) return;
  // The far cup is taken: the marble may only go part of the way.
  constexpr float kSame = 0.1f;
  constexpr float kShort = 0.5f;
  auto towardsZero = [](float v) { return v > 0 ? std::max(0.0f, v - kShort) : std::min(0.0f, v + kShort); };
  if (std::abs(std::abs(minPos.x) - std::abs(maxPos.x)) < kSame)
    maxPos.y = towardsZero(maxPos.y);
  else if (std::abs(std::abs(minPos.y) - std::abs(maxPos.y)) < kSame)
    maxPos.x = towardsZero(maxPos.x);
}

void Marble::Enable(bool flag, bool keepUpdating) {
  isEnabled = flag;
  doUpdate = keepUpdating;
  if (auto* c = object().getComponent<eng::Collider>()) c->setEnabled(flag);
}

void Marble::SetPosition(eng::Vec3 target, bool instant) {
  targetPosition = target;
  if (instant) {
    SetCurrentPosition(target);
    velocity = {};
  }
}

eng::Vec3 Marble::Position() const {
  if (!main) return object().position();
  eng::Vec2 p = main->object().inverseTransformPoint(object().position().xy());
  return {p.x, p.y, 0};
}

void Marble::SetCurrentPosition(eng::Vec3 p) {
  if (!main) return;
  eng::Vec2 w = main->object().transformPoint({p.x, p.y});
  object().setPosition({w.x, w.y, object().position().z});
}

eng::Vec3 Marble::Finger() const {
  eng::Vec3 f = FingerWorld(world(), FINGER_DEPTH);
  if (!main) return f;
  eng::Vec2 p = main->object().inverseTransformPoint(f.xy());
  return {p.x, p.y, 0};
}

void Marble::onTouchDown() {
  if (!isEnabled || LevelPointerOverHud(world())) return;
  dragging = true;
  // Keeps the grabbed point under the finger, so the marble does not jump to centre on it.
  offset = Position() - Finger();
  if (main) main->OnUpdate(this);
}

void Marble::onTouchUp() {
  if (!dragging || !isEnabled) return;
  dragging = false;
  Sounds::Play("Woosh", 0.2f, true);
  if (main) main->OnUpdate(this);
}

void Marble::update() {
  if (!doUpdate || !main) return;
  if (dragging) {
    eng::Vec3 want = Finger() + offset;
    // The far cup may lie on the lower side, so the two ends are ordered first; std::clamp needs a
    // low bound not above the high one.
    targetPosition.x = std::clamp(want.x, std::min(minPos.x, maxPos.x), std::max(minPos.x, maxPos.x));
    targetPosition.y = std::clamp(want.y, std::min(minPos.y, maxPos.y), std::max(minPos.y, maxPos.y));
  }
  eng::Vec3 now = Position();
  eng::Vec3 next = eng::smoothDamp(now, targetPosition, velocity, smoothing, eng::kNoSpeedLimit, world().deltaTime());
  if (next.x != now.x || next.y != now.y) SetCurrentPosition(next);
}

}  // namespace mw
