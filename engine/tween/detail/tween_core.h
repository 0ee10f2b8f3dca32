// The tween objects behind TweenHandle. Internal to the tween module; game code uses the handles.
//
// A tween is evaluated from its absolute position on its own time line (elapsed time including its delay), so
// loops, ping-pong and frame rate never accumulate error: goTo(pos) puts the target where it belongs at pos.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/key.h"
#include "engine/tween/ease.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace eng {
class TweenManager;
}

namespace eng::detail {

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Options.
  Key target = nullptr;
  std::string id;
  Ease ease = Ease::Linear;
  float overshoot = kDefaultOvershoot, period = 0;
  double delay = 0, duration = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  std::function<void()> onStart, onUpdate, onComplete, onKill;

  // Ownership and state.
  TweenManager* manager = nullptr;     // valid while *managerAlive
  std::shared_ptr<bool> managerAlive;  // false once the manager is destroyed
  TweenCore* parent = nullptr;         // the sequence that owns this tween, if any
  bool started = false, completed = false, killed = false;
  bool completing = false;  // inside kill(..., complete): a kill asked for meanwhile is part of it
  double elapsed = 0;       // top-level tweens: time since creation, advanced by the manager

  bool infinite() const { return loops < 0; }
  // Delay plus every loop; only meaningful when finite.
  double fullDuration() const { return delay + duration * (infinite() ? 1 : loops); }
  // Killed itself, inside a killed sequence, or the manager is gone: callers must stop touching it.
  bool dead() const;
  // Runs a user callback (from a copy, so the callback may replace itself) and reports whether the tween
  // survived it.
  bool fire(const std::function<void()>& fn);
  // Moves to position pos on this tween's time line (clamped to its length), applying values and running
  // callbacks. Returns false when the tween died during a callback.
  bool goTo(double pos);
  // Jumps to the end; a forever-looping tween ends at the end of its current loop.
  bool completeNow();
  // Marks this tween (and its parts) killed and runs onKill callbacks, parts first.
  virtual void markKilled();

  virtual bool touches(Key key) const { return target == key; }
  virtual bool isSequence() const { return false; }
  // Turns a value tween around (TweenHandle::from); false when the kind of tween has no from mode.
  virtual bool makeFrom(bool /*relative*/) { return false; }

 protected:
  // Reads the start values when the delay ends.
  virtual void startup() {}
  // Applies the value at cyclePos seconds into loop number `loop`; false when the tween died meanwhile.
  virtual bool applyAt(int loop, double cyclePos) = 0;
  // Progress through the loop with yoyo mirroring and the ease applied.
  float easedProgress(int loop, double cyclePos) const;
};

template <class T>
struct ValueOps {
  static T add(T a, T b) { return a + b; }
  static T sub(T a, T b) { return a - b; }
  static T mul(T a, float s) { return a * s; }
};
template <>
struct ValueOps<Color> {
  static Color add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

template <TweenValue T>
class ValueCore final : public TweenCore {
 public:
  using Ops = ValueOps<T>;
  ValueCore(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  bool makeFrom(bool relativeFrom) override {
    T current = get_();
    start_ = relativeFrom ? Ops::add(current, end_) : end_;
    end_ = current;
    fixedStart_ = true;
    relative = false;
    set_(start_);
    return true;
  }

 protected:
  void startup() override {
    if (!fixedStart_) start_ = get_();
    if (relative) end_ = Ops::add(start_, end_);
    change_ = Ops::sub(end_, start_);
  }
  bool applyAt(int loop, double cyclePos) override {
    float t = easedProgress(loop, cyclePos);
    if (loopType != LoopType::Incremental) {
      // The ends are set exactly: start + change * 1 can miss the end value by a rounding step.
      if (t == 1.0f) return set_(end_), true;
      if (t == 0.0f) return set_(start_), true;
    }
    T base = loopType == LoopType::Incremental ? Ops::add(start_, Ops::mul(change_, static_cast<float>(loop))) : start_;
    set_(Ops::add(base, Ops::mul(change_, t)));
    return true;
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{}, end_{}, change_{};
  bool fixedStart_ = false;  // from mode: the start is the given value, not what the target holds later
};

// Shake and punch: the target visits offsets from its start value, one per equal share of the time, easing
// out of each swing, and is back on the start value at the end.
class OffsetsCore final : public TweenCore {
 public:
  // Offsets are made when the tween starts, so a shake draws its randomness then.
  OffsetsCore(std::function<Vec3()> get, std::function<void(Vec3)> set, std::function<std::vector<Vec3>()> make)
      : get_(std::move(get)), set_(std::move(set)), make_(std::move(make)) {}

 protected:
  void startup() override;
  bool applyAt(int loop, double cyclePos) override;

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  std::function<std::vector<Vec3>()> make_;
  std::vector<Vec3> offsets_;
  Vec3 start_;
};

class PathCore final : public TweenCore {
 public:
  PathCore(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> waypoints, PathType type,
           bool constantSpeed)
      : get_(std::move(get)),
        set_(std::move(set)),
        waypoints_(std::move(waypoints)),
        type_(type),
        constantSpeed_(constantSpeed) {}

 protected:
  void startup() override;
  bool applyAt(int loop, double cyclePos) override;

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  std::vector<Vec3> waypoints_;
  PathType type_;
  bool constantSpeed_;
  Path path_;
};

class SequenceCore final : public TweenCore {
 public:
  struct Part {
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    double at = 0, length = 0;
    double lastLocal = -1;  // last position applied to the part; -1 not reached (callbacks: armed)
  };
  std::vector<Part> parts;
  double lastAddedAt = 0;  // where join() places the next part

  bool touches(Key key) const override;
  bool isSequence() const override { return true; }
  void markKilled() override;

 protected:
  bool applyAt(int loop, double cyclePos) override;

 private:
  // Moves every part from timeline position `from` to `to`, in timeline order forwards and reverse order
  // backwards so that parts animating the same value leave the right one last.
  bool move(double from, double to);
  int lastLoop_ = -1;
  double lastPos_ = 0;
};

}  // namespace eng::detail
