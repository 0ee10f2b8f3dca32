// Owns and runs every tween. Targets are opaque keys (an object's address), values are reached through a getter
// and a setter, so thin wrappers ("move this object", "fade this sprite") only bind the two functions.
//
// Rules:
// - update(dt) advances every tween by dt in creation order. A tween created between updates advances by the
//   whole dt of the next update; one created during an update (in a callback) first moves in the next update.
// - Positions come from each tween's elapsed time, so ends, loops and ping-pong land exactly whatever the
//   frame rate; a tween reaching its end in an update is set to its exact end value.
// - Callback order within one update: onStart, the value is set, onUpdate, then onComplete and onKill at the end.
// - Callbacks may kill any tween (themselves included), create tweens or even destroy the manager: after each
//   callback the tween and the manager are checked and the update stops touching whatever died.
// - Getters and setters are called only from update, kill(..., complete) and from(); they must not kill tweens.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/tween/detail/tween_core.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace eng {

class TweenManager {
 public:
  template <class T>
  using Getter = std::function<T()>;
  template <class T>
  using Setter = std::function<void(T)>;

  TweenManager();
  // Drops every tween without running callbacks: they might reach into the half-destroyed owner.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Tweens the value from whatever it holds when the delay ends to endValue over duration seconds.
  template <TweenValue T>
  TweenHandle to(Key target, Getter<std::type_identity_t<T>> get, Setter<std::type_identity_t<T>> set, T endValue,
                 float duration) {
    return add(std::make_shared<detail::ValueCore<T>>(std::move(get), std::move(set), endValue), target, duration,
               defaultEase_);
  }

  // Random swings around the start value, vibrato per second, up to strength on each axis (degrees for a
  // rotation, units for a position or scale); each swing turns back by 180 ± randomness degrees; with fadeOut
  // the swings shrink to nothing. Ends exactly on the start value.
  TweenHandle shake(Key target, Getter<Vec3> get, Setter<Vec3> set, float duration, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
  // A kick by punch away from the start value that swings back and forth, vibrato swings per second, dying out;
  // elasticity (0..1) is how far behind the start each back swing goes. Ends exactly on the start value.
  TweenHandle punch(Key target, Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
  // Moves from the value at start through the waypoints (relative to the start with setRelative()).
  TweenHandle path(Key target, Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints, float duration,
                   PathType type = PathType::CatmullRom, bool constantSpeed = true);
  // An empty sequence; killTarget(target) kills it as a whole.
  Sequence sequence(Key target = nullptr);

  // Advances every tween by dt seconds (see the rules above).
  void update(float dt);

  // Kills the tween; with complete it first jumps to its end values and runs onComplete (also when still in
  // its delay). Parts of a sequence cannot be killed alone (logged, ignored).
  void kill(const TweenHandle& tween, bool complete = false);
  // Kills every tween whose target is key, including sequences with a part targeting key (the part's setter
  // may point into the object being destroyed). Returns how many top-level tweens were killed.
  int killTarget(Key target, bool complete = false);
  // Kills every tween with that id.
  int kill(std::string_view id, bool complete = false);
  void killAll(bool complete = false);

  // Something is waiting or playing for key (as target or inside a sequence).
  bool isTweening(Key target) const;
  size_t activeCount() const;

  // The ease value tweens and paths get when none is set; shakes, punches and sequences are always Linear.
  void setDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease defaultEase() const { return defaultEase_; }

 private:
  friend class Sequence;
  TweenHandle add(std::shared_ptr<detail::TweenCore> core, Key target, float duration, Ease ease);
  void killCore(std::shared_ptr<detail::TweenCore> core, bool complete);
  template <class Pred>
  int killWhere(Pred pred, bool complete);
  // Takes a tween out of the top-level list when a sequence adopts it.
  void adopt(const std::shared_ptr<detail::TweenCore>& core);
  void purge();

  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  Ease defaultEase_ = Ease::OutQuad;
  bool updating_ = false;
  std::shared_ptr<bool> alive_;
};

}  // namespace eng
