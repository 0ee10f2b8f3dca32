/*
 * Owns the running tweens, steps them once per update and drops the killed ones afterwards. The
 * creating methods build a core, and add() fills in the common fields and lists it; a tween placed
 * in a sequence leaves the list and is driven by that sequence. Callbacks may create or kill
 * tweens or even destroy the manager. Loops that run them therefore work on copies of the list,
 * and a local copy of the alive flag tells whether members may still be touched.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace eng {

TweenManager::TweenManager() : alive_(std::make_shared<bool>(true)) {}

TweenManager::~TweenManager() {
  *alive_ = false;
  // Sets the flag directly instead of calling markKilled(), so no onKill runs during teardown.
  for (auto& t : tweens_) t->killed = true;
}

TweenHandle TweenManager::add(std::shared_ptr<detail::TweenCore> core, Key target, float duration, Ease ease) {
  core->target = target;
  // Negative and NaN durations become 0, which finishes on the first step after the delay.
  core->duration = duration > 0 ? duration : 0.0;
  core->ease = ease;
  core->manager = this;
  core->managerAlive = alive_;
  tweens_.push_back(core);
  return TweenHandle(core);
}

namespace {

int swingCount(int vibrato, float duration) {
  // At least one swing plus the final rest, which also keeps the n - 1 divisor above zero. A
  // vibrato of 10 over 0.5 seconds gives 5.
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

}  // namespace

TweenHandle TweenManager::shake(Key target, Getter<Vec3> get, Setter<Vec3> set, float duration, Vec3 strength,
                                int vibrato, float randomness, bool fadeOut) {
  int n = swingCount(vibrato, duration);
  // Runs when the tween starts, possibly long after this call returns, so everything is captured
  // by value.
  auto make = [n, strength, randomness, fadeOut]() {
    // Two independent swing directions: one in the xy plane, one for z, so a rotation shake about the view
    // axis swings as much as a position shake does.
    std::vector<Vec3> offsets(static_cast<size_t>(n));
    float a = random().range(0.0f, 360.0f), b = random().range(0.0f, 360.0f);
    for (int i = 0; i + 1 < n; ++i) {
      if (i > 0) {
        // Each swing goes roughly opposite to the last: after 30 degrees comes 210, give or take
        // randomness.
        a += 180.0f + random().range(-randomness, randomness);
        b += 180.0f + random().range(-randomness, randomness);
      }
      // With n = 5 the swings have strengths 1, 0.75, 0.5 and 0.25.
      float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
      offsets[static_cast<size_t>(i)] = Vec3{strength.x * std::cos(a * kDegToRad), strength.y * std::sin(a * kDegToRad),
                                             strength.z * std::cos(b * kDegToRad)} *
                                        fade;
    }
    return offsets;  // the last offset stays zero: back at rest
  };
  return add(std::make_shared<detail::OffsetsCore>(std::move(get), std::move(set), std::move(make)), target, duration,
             Ease::Linear);
}

TweenHandle TweenManager::punch(Key target, Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, float duration, int vibrato,
                                float elasticity) {
  int n = swingCount(vibrato, duration);
  float e = clamp01(elasticity);
  auto make = [n, punch, e]() {
    std::vector<Vec3> offsets(static_cast<size_t>(n));
    for (int i = 0; i + 1 < n; ++i) {
      float fade = 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
      // Even swings follow the punch and odd ones go the other way, scaled by e. With n = 5 and e
      // = 0.5 the factors are 1, -0.375, 0.5, -0.125, and the untouched last offset is zero.
      offsets[static_cast<size_t>(i)] = i % 2 == 0 ? punch * fade : punch * (-e * fade);
    }
    return offsets;
  };
  return add(std::make_shared<detail::OffsetsCore>(std::move(get), std::move(set), std::move(make)), target, duration,
             Ease::Linear);
}

TweenHandle TweenManager::path(Key target, Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints,
                               float duration, PathType type, bool constantSpeed) {
  return add(
      std::make_shared<detail::PathCore>(std::move(get), std::move(set), std::move(waypoints), type, constantSpeed),
      target, duration, defaultEase_);
}

Sequence TweenManager::sequence(Key target) {
  auto core = std::make_shared<detail::SequenceCore>();
  // Starts with length 0 and grows as parts are placed. Parts must be added before the update that
  // starts it; an empty sequence completes at once.
  add(core, target, 0, Ease::Linear);
  return Sequence(core);
}

void TweenManager::update(float dt) {
  if (updating_) {
    eng::log("TweenManager::update called from inside a tween callback; ignored");
    return;
  }
  double step = dt > 0 ? static_cast<double>(dt) : 0.0;  // also sends NaN to 0
  std::shared_ptr<bool> alive = alive_;
  // The snapshot keeps each tween alive through its own callbacks and leaves out tweens created meanwhile.
  std::vector<std::shared_ptr<detail::TweenCore>> snapshot = tweens_;
  updating_ = true;
  for (auto& t : snapshot) {
    // Skips tweens that an earlier callback in this round killed or placed in a sequence, which
    // now drives them.
    if (t->killed || t->parent) continue;
    t->elapsed += step;
    t->goTo(t->elapsed);
    // The callback may have destroyed this manager, so not even updating_ may be reset here.
    if (!*alive) return;
    if (!t->killed && t->completed) killCore(t, false);
    if (!*alive) return;
  }
  updating_ = false;
  purge();
}

void TweenManager::killCore(std::shared_ptr<detail::TweenCore> core, bool complete) {
  // While completing is set, a kill from the tween's own callbacks is ignored; markKilled() below
  // still follows, so onKill runs once.
  if (core->killed || core->completing) return;
  std::shared_ptr<bool> alive = alive_;
  if (complete && !core->completed) {
    core->completing = true;
    // A tween still in its delay starts first, so its start value is read and onStart runs before
    // it jumps to the end.
    core->completeNow();
    if (!*alive || core->killed) return;
    core->completing = false;
  }
  core->markKilled();
}

void TweenManager::kill(const TweenHandle& tween, bool complete) {
  auto core = tween.lock();
  if (!core) return;
  // The shared flag also serves as the manager's identity.
  if (core->managerAlive != alive_) {
    eng::log("TweenManager::kill: the tween belongs to another manager; ignored");
    return;
  }
  if (core->parent) {
    eng::log("TweenManager::kill: a part of a sequence cannot be killed alone; kill the sequence");
    return;
  }
  std::shared_ptr<bool> alive = alive_;
  killCore(core, complete);
  if (*alive) purge();
}

template <class Pred>
int TweenManager::killWhere(Pred pred, bool complete) {
  // Victims are gathered before any is killed, since callbacks can change tweens_ and the ids
  // being matched.
  std::vector<std::shared_ptr<detail::TweenCore>> victims;
  for (auto& t : tweens_)
    if (!t->killed && !t->parent && pred(*t)) victims.push_back(t);
  std::shared_ptr<bool> alive = alive_;
  int count = 0;
  for (auto& t : victims) {
    if (t->killed) continue;  // a callback of an earlier victim killed it already
    killCore(t, complete);
    ++count;
    if (!*alive) return count;
  }
  purge();
  return count;
}

int TweenManager::killTarget(Key target, bool complete) {
  return killWhere([target](const detail::TweenCore& t) { return t.touches(target); }, complete);
}

int TweenManager::kill(std::string_view id, bool complete) {
  // Parts of a sequence are not listed, so only the sequence's own id counts here.
  return killWhere([id](const detail::TweenCore& t) { return t.id == id; }, complete);
}

void TweenManager::killAll(bool complete) {
  killWhere([](const detail::TweenCore&) { return true; }, complete);
}

bool TweenManager::isTweening(Key target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->killed && !t->parent && t->touches(target); });
}

size_t TweenManager::activeCount() const {
  // A sequence counts as one, whatever it contains, and tweens still in their delay count too.
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed && !t->parent; }));
}

// Erases at once even during an update, which is possible because update() walks its snapshot. The
// caller must hold its own pointer to the core.
void TweenManager::adopt(const std::shared_ptr<detail::TweenCore>& core) { std::erase(tweens_, core); }

void TweenManager::purge() {
  // Kills made during an update stay listed until update() calls this again after its loop.
  if (updating_) return;
  std::erase_if(tweens_, [](const auto& t) { return t->killed || t->parent; });
}

}  // namespace eng
