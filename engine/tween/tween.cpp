/*
 * Plays tweens as functions of position: goTo turns a time on the tween's timeline into a loop and
 * a place within it, and the applyAt of each kind writes the value. A sequence is itself a tween
 * whose applyAt moves its parts with goTo, so nested sequences need no special handling. User
 * callbacks run in the middle of this and may kill the tween or destroy its manager, so fire and
 * goTo return false once the tween is dead and the callers stop there. The handle methods set
 * options and lay out timelines through a weak pointer to the core.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/tween/detail/tween_core.h"
#include "engine/tween/tween_manager.h"

namespace eng {

namespace detail {

bool TweenCore::dead() const {
  if (killed || !*managerAlive) return true;
  // A killed sequence marks its parts one after another, so a part not reached yet learns of its
  // death from its parents.
  for (const TweenCore* p = parent; p; p = p->parent)
    if (p->killed) return true;
  return false;
}

bool TweenCore::fire(const std::function<void()>& fn) {
  if (fn) {
    // The callback may replace itself through a handle while it runs; the copy keeps the running
    // function alive.
    std::function<void()> copy = fn;
    copy();
  }
  return !dead();
}

float TweenCore::easedProgress(int loop, double cyclePos) const {
  double t = duration > 0 ? cyclePos / duration : 1.0;
  // Mirroring the time before easing retraces the same curve: a quarter into an odd loop evaluates
  // at 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
  return evaluate(ease, static_cast<float>(t), overshoot, period);
}

bool TweenCore::goTo(double pos) {
  if (dead()) return false;
  if (!started) {
    // During the delay nothing is written and no start value is read, but the tween is alive,
    // hence true.
    if (pos < delay) return true;
    started = true;
    startup();
    if (!fire(onStart)) return false;
  }
  double p = std::max(0.0, pos - delay);
  // A zero-length tween, even a "forever" one, is done at once rather than looping on the spot.
  bool done = duration <= 0 || (!infinite() && p >= duration * loops);
  // With delay 1, duration 2 and 3 loops, pos 4.5 gives p = 3.5, so loop 1 at 1.5. At pos 7 the
  // tween is done and stays at the end of loop 2 instead of entering a loop 3.
  int loop = 0;
  double cyclePos = duration;
  if (done) {
    loop = std::max(0, loops - 1);
  } else {
    double cycles = std::floor(p / duration);
    // Capped before the cast, because a double beyond the int range has no defined conversion.
    loop = static_cast<int>(std::min(cycles, static_cast<double>(std::numeric_limits<int>::max() - 1)));
    cyclePos = std::min(duration, p - cycles * duration);
  }
  if (!applyAt(loop, cyclePos)) return false;
  if (!fire(onUpdate)) return false;
  if (done && !completed) {
    completed = true;
    if (!fire(onComplete)) return false;
  } else if (!done) {
    completed = false;  // a part of a looping or ping-ponging sequence completes again on every play
  }
  return true;
}

bool TweenCore::completeNow() {
  if (infinite()) {
    // End on the end of the loop now playing (a ping-pong ends on whichever side that loop goes to).
    double p = std::max(0.0, elapsed - delay);
    // With no delay, duration 2 and elapsed 5, current is 2, so loops becomes 3 and the tween now
    // has an end to go to.
    double current = duration > 0 ? std::floor(p / duration) : 0;
    loops = static_cast<int>(std::clamp(current + 1, 1.0, static_cast<double>(std::numeric_limits<int>::max())));
  }
  return goTo(fullDuration());
}

void TweenCore::markKilled() {
  // Set before onKill runs, so a kill of the same tween from inside the callback finds it dead and
  // does nothing.
  killed = true;
  if (onKill && *managerAlive) {
    std::function<void()> copy = onKill;
    copy();
  }
}

void OffsetsCore::startup() {
  // Both are read when the delay ends, so the offsets are added to the value the target has then.
  start_ = get_();
  offsets_ = make_();
}

bool OffsetsCore::applyAt(int loop, double cyclePos) {
  float t = easedProgress(loop, cyclePos);
  if (offsets_.empty()) {
    set_(start_);
    return true;
  }
  // Each offset gets an equal share of the progress, moving from the previous offset (zero for the
  // first) to its own. With 4 offsets, t = 0.6 gives 2.4: segment 2, 0.4 of the way. At t = 1 the
  // index is held at 3 and u is 1.
  float n = static_cast<float>(offsets_.size());
  size_t seg = std::min(offsets_.size() - 1, static_cast<size_t>(std::max(0.0f, t * n)));
  float u = std::clamp(t * n - static_cast<float>(seg), 0.0f, 1.0f);
  Vec3 from = seg == 0 ? Vec3{} : offsets_[seg - 1];
  set_(start_ + lerp(from, offsets_[seg], evaluate(Ease::OutQuad, u)));
  return true;
}

void PathCore::startup() {
  Vec3 start = get_();
  std::vector<Vec3> points;
  points.reserve(waypoints_.size() + 1);
  // The current position is the first point, so the target does not jump. Relative waypoints are
  // each offset from this start, not from one another.
  points.push_back(start);
  for (const Vec3& w : waypoints_) points.push_back(relative ? start + w : w);
  path_ = Path(std::move(points), type_, constantSpeed_);
}

bool PathCore::applyAt(int loop, double cyclePos) {
  set_(path_.at(easedProgress(loop, cyclePos)));
  return true;
}

bool SequenceCore::touches(Key key) const {
  if (target == key) return true;
  // Searching the parts lets a kill by target find a sequence that moves the target only through
  // one of them. Callback entries have no tween.
  return std::any_of(parts.begin(), parts.end(), [&](const Part& p) { return p.tween && p.tween->touches(key); });
}

void SequenceCore::markKilled() {
  // Marking the sequence first makes every part dead before any onKill runs. The parts' onKill
  // callbacks come before the sequence's own, and since one of them may destroy the manager, its
  // flag is checked again on each round.
  killed = true;
  for (Part& p : parts) {
    if (!*managerAlive) return;
    if (p.tween && !p.tween->killed) p.tween->markKilled();
  }
  TweenCore::markKilled();
}

bool SequenceCore::applyAt(int loop, double cyclePos) {
  double pos = duration > 0 ? duration * easedProgress(0, cyclePos) : 0;
  bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  if (backwards) pos = duration - pos;
  int prevLoop = lastLoop_;
  double prevPos = lastPos_;
  // Stored before moving: a callback may kill this sequence with complete set, which re-enters
  // here and must continue from the new position.
  lastLoop_ = loop;
  lastPos_ = pos;
  if (prevLoop < 0) return move(0, pos);
  if (loop == prevLoop) return move(prevPos, pos);
  // A new loop began: finish the previous play, then come round to the new position. Loops skipped whole by
  // one long step need no replay, since every part lands where the new position puts it.
  bool prevBackwards = loopType == LoopType::Yoyo && prevLoop % 2 == 1;
  double prevEnd = prevBackwards ? 0 : duration;
  if (!move(prevPos, prevEnd)) return false;
  if (loopType == LoopType::Yoyo) {
    // A ping-pong turns where the new loop starts. From loop 0 to 1 that is the end already
    // reached; when loop 1 is skipped, the parts are first taken back from the end to 0.
    double turn = backwards ? duration : 0;
    if (turn != prevEnd && !move(prevEnd, turn)) return false;
    return move(turn, pos);
  }
  // The rewind to 0 re-arms the callbacks and returns the parts to their starts before the new
  // play.
  return move(duration, 0) && move(0, pos);
}

// Brings the parts to a new timeline position. A negative lastLocal marks a part not reached yet,
// or a callback ready to fire.
bool SequenceCore::move(double from, double to) {
  if (to >= from) {
    for (size_t i = 0; i < parts.size(); ++i) {
      Part& p = parts[i];
      if (p.at > to) continue;
      if (p.callback) {
        if (p.lastLocal >= 0) continue;
        p.lastLocal = 0;
        if (!fire(p.callback)) return false;
        continue;
      }
      // A part at 2 with length 3 gets 2 when moving to 4, and 3 when moving to 9, so a long step
      // still lands it on its end. The next line then leaves it alone while that position stays
      // the same.
      double local = std::min(to - p.at, p.length);
      if (p.lastLocal >= 0 && local == p.lastLocal) continue;
      p.lastLocal = local;
      if (!p.tween->goTo(local) && dead()) return false;
    }
  } else {
    // Going back, the parts run in reverse order, so where several write the same value, the one
    // added first has the last word.
    for (size_t i = parts.size(); i-- > 0;) {
      Part& p = parts[i];
      if (p.callback) {
        if (to <= p.at) p.lastLocal = -1;  // armed again for the next forward play
        continue;
      }
      // A part never reached has read no start value, so there is nothing to rewind.
      if (p.lastLocal < 0) continue;
      double local = std::clamp(to - p.at, 0.0, p.length);
      if (local == p.lastLocal) continue;
      p.lastLocal = local;
      if (!p.tween->goTo(local) && dead()) return false;
    }
  }
  return !dead();
}

}  // namespace detail

std::shared_ptr<detail::TweenCore> TweenHandle::lock() const {
  auto core = core_.lock();
  return core && !core->dead() ? core : nullptr;
}

bool TweenHandle::isActive() const { return lock() != nullptr; }

Key TweenHandle::target() const {
  auto core = core_.lock();
  return core ? core->target : nullptr;
}

std::string TweenHandle::id() const {
  auto core = core_.lock();
  return core ? core->id : std::string();
}

TweenHandle& TweenHandle::setEase(Ease ease, float overshootOrAmplitude, float period) {
  if (auto c = lock()) {
    c->ease = ease;
    c->overshoot = overshootOrAmplitude;
    c->period = period;
  }
  return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
  auto c = lock();
  if (!c) return *this;
  // A parent copied the tween's length when it was placed, so a later delay would no longer fit
  // the timeline.
  if (c->parent || c->started) {
    eng::log("Tween setDelay refused: the tween is already in a sequence or has started");
    return *this;
  }
  c->delay = seconds > 0 ? seconds : 0.0;
  return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
  auto c = lock();
  if (!c) return *this;
  if (c->parent) {
    eng::log("Tween setLoops refused: the tween is already in a sequence");
    return *this;
  }
  c->loops = count < 0 ? -1 : std::max(1, count);
  c->loopType = type;
  return *this;
}

TweenHandle& TweenHandle::setRelative(bool relative) {
  auto c = lock();
  if (!c) return *this;
  if (c->started) {
    eng::log("Tween setRelative refused: the tween has already started");
    return *this;
  }
  c->relative = relative;
  return *this;
}

TweenHandle& TweenHandle::from(bool relative) {
  auto c = lock();
  if (!c) return *this;
  // makeFrom is not tried on a started tween; otherwise its result tells whether this kind can be
  // turned around.
  if (c->started || !c->makeFrom(relative)) eng::log("Tween from refused: only value tweens that have not started");
  return *this;
}

TweenHandle& TweenHandle::setId(std::string id) {
  if (auto c = lock()) c->id = std::move(id);
  return *this;
}

TweenHandle& TweenHandle::onStart(std::function<void()> fn) {
  if (auto c = lock()) c->onStart = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> fn) {
  if (auto c = lock()) c->onUpdate = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
  if (auto c = lock()) c->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::onKill(std::function<void()> fn) {
  if (auto c = lock()) c->onKill = std::move(fn);
  return *this;
}

Sequence& Sequence::place(double at, const TweenHandle& t) {
  // The cast holds because Sequence handles are made only around the SequenceCore built by
  // TweenManager::sequence.
  auto seq = std::static_pointer_cast<detail::SequenceCore>(lock());
  auto part = t.lock();
  if (!seq) return *this;
  if (!part || part == seq || part->parent || part->started || part->managerAlive != seq->managerAlive ||
      seq->started || seq->parent) {
    eng::log(
        "Sequence: refused to add a tween that is dead, started, already placed, from another manager, "
        "or to a sequence that has started or is itself placed");
    return *this;
  }
  for (const detail::TweenCore* p = seq.get(); p; p = p->parent)
    if (p == part.get()) return *this;  // a sequence inside itself
  // Checked before the length is taken, since a timeline needs parts that end.
  if (part->infinite()) {
    eng::log("Sequence: a tween looping forever plays once inside a sequence");
    part->loops = 1;
  }
  // The local part pointer keeps the tween alive between leaving the manager's list and entering
  // parts, which owns it from then on. Its parent pointer is a plain one back to the sequence.
  seq->manager->adopt(part);
  part->parent = seq.get();
  double length = part->fullDuration();
  seq->parts.push_back({part, nullptr, at, length, -1});
  seq->lastAddedAt = at;
  // Appending 2 seconds to a 3 second timeline gives 5; inserting 1 second at 2 then leaves it at
  // 5.
  seq->duration = std::max(seq->duration, at + length);
  return *this;
}

Sequence& Sequence::append(const TweenHandle& t) {
  auto seq = lock();
  return seq ? place(seq->duration, t) : *this;
}

Sequence& Sequence::join(const TweenHandle& t) {
  auto seq = std::static_pointer_cast<detail::SequenceCore>(lock());
  // Callbacks also set lastAddedAt, so joining after one starts at its time. Intervals do not, so
  // joining after a pause still starts with the entry before it.
  return seq ? place(seq->lastAddedAt, t) : *this;
}

Sequence& Sequence::insert(float atTime, const TweenHandle& t) { return place(std::max(0.0f, atTime), t); }

Sequence& Sequence::appendInterval(float seconds) {
  auto seq = lock();
  // A pause is no entry in parts, just a longer duration that moves later appends back.
  if (seq && !seq->started && seconds > 0) seq->duration += seconds;
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  auto seq = lock();
  return seq ? insertCallback(static_cast<float>(seq->duration), std::move(fn)) : *this;
}

Sequence& Sequence::insertCallback(float atTime, std::function<void()> fn) {
  auto seq = std::static_pointer_cast<detail::SequenceCore>(lock());
  // An empty fn is turned away because move() would take the entry for a tween and follow its null
  // pointer.
  if (!seq || !fn) return *this;
  if (seq->started) {
    eng::log("Sequence: refused to add a callback to a sequence that has started");
    return *this;
  }
  double at = std::max(0.0f, atTime);
  seq->parts.push_back({nullptr, std::move(fn), at, 0, -1});
  seq->lastAddedAt = at;
  seq->duration = std::max(seq->duration, at);
  return *this;
}

float Sequence::duration() const {
  // Reads the core without the dead check, so a killed sequence still answers while something
  // holds it.
  auto seq = core_.lock();
  return seq ? static_cast<float>(seq->duration) : 0.0f;
}

}  // namespace eng
