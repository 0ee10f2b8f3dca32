// Handles to tweens and sequences owned by a TweenManager (see tween_manager.h for how they are made and run).
// A handle never keeps a tween alive and every call on a dead one does nothing, so game code may hold handles
// to tweens that have finished or been killed.
//
// Set a tween's options right after creating it: they take effect when its delay ends (start values are read
// then), and timing options of a tween already placed in a sequence are refused.
#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/time/key.h"
#include "engine/tween/ease.h"

namespace eng {

enum class LoopType {
  Restart,      // every loop plays from the start values again
  Yoyo,         // odd loops play the forward motion backwards (ping-pong), curve included
  Incremental,  // every loop continues from where the last ended, adding the same change again
};

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

namespace detail {
class TweenCore;
}

class TweenHandle {
 public:
  TweenHandle() = default;

  // Still waiting or playing; false once it completed or was killed, or its manager is gone.
  bool isActive() const;
  Key target() const;
  std::string id() const;

  TweenHandle& setEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
  // Seconds before the tween starts; start values are read and onStart runs when it ends.
  TweenHandle& setDelay(float seconds);
  // count plays of the motion (-1: forever, 0 counts as 1). Forever is refused inside sequences (counts as 1).
  TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
  // The end value (or the path's points) is an offset from the start value read when the delay ends.
  TweenHandle& setRelative(bool relative = true);
  // Turns the tween around now: the target jumps to the given end value (or start + it when relative) and the
  // tween plays back to the value the target has at this moment. Value tweens only.
  TweenHandle& from(bool relative = false);
  // A name for killing a group of tweens with TweenManager::kill(id).
  TweenHandle& setId(std::string id);

  // After the delay, before the first value is set.
  TweenHandle& onStart(std::function<void()> fn);
  // After every change of the value, including the last one.
  TweenHandle& onUpdate(std::function<void()> fn);
  // When the last loop has reached its end (also when killed with complete = true).
  TweenHandle& onComplete(std::function<void()> fn);
  // When the tween goes away for any reason: completed, killed, or its sequence killed (not on manager teardown).
  TweenHandle& onKill(std::function<void()> fn);

 protected:
  explicit TweenHandle(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}
  std::shared_ptr<detail::TweenCore> lock() const;
  std::weak_ptr<detail::TweenCore> core_;
  friend class TweenManager;
  friend class Sequence;
};

// Tweens and callbacks laid out on one timeline, played as one tween (its ease warps the whole timeline's
// time; its loops repeat the whole timeline). Tweens added to it leave the manager's own list: kill the
// sequence, not its parts. Nothing can be added once it has started. Callbacks on the timeline fire when it
// plays forward over them.
class Sequence : public TweenHandle {
 public:
  Sequence() = default;

  // Places t after everything already in the sequence.
  Sequence& append(const TweenHandle& t);
  // Places t at the same time as the tween added just before it, so both play together.
  Sequence& join(const TweenHandle& t);
  // Places t at atTime seconds from the sequence's start.
  Sequence& insert(float atTime, const TweenHandle& t);
  // Adds a pause at the end.
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(float atTime, std::function<void()> fn);
  // Length of one play of the timeline.
  float duration() const;

 private:
  explicit Sequence(const std::shared_ptr<detail::TweenCore>& core) : TweenHandle(core) {}
  Sequence& place(double at, const TweenHandle& t);
  friend class TweenManager;
};

}  // namespace eng
