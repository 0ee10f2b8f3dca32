// Delayed calls, repeating calls and step-by-step routines, grouped by (owner key, name) so an owner can cancel
// one kind of call by name or everything it scheduled at once.
//
// Timing rules, which every user can rely on:
// - The scheduler has its own clock, advanced only by update(dt). A call scheduled with delay d falls due d
//   seconds after the scheduler time at which it was scheduled, and runs in the first update whose new time has
//   reached its due time.
// - An update runs the due calls in due-time order; calls due at the same time run in the order they were scheduled.
// - Anything scheduled during an update (by a callback) never runs in that same update, even with delay 0; it
//   runs at the earliest in the next one. A repeating call or routine step also runs at most once per update.
// - A call cancelled by an earlier callback of the same update does not run.
// - Repeating calls keep an exact timetable: the next due time is the previous due time plus the interval, so
//   they do not drift with the frame rate (after a stall they catch up one run per update).
// - Routines: the first step runs in the next update (as a call due at once); each step returns the seconds to
//   wait until its next step (measured from the step's due time, like repeating calls; 0 means the next update)
//   or std::nullopt to finish.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/key.h"

namespace eng {

class Scheduler {
 public:
  using Step = std::function<std::optional<float>()>;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs fn once, delay seconds from now (negative delays count as 0).
  void invoke(Key target, std::string name, float delay, std::function<void()> fn);
  // Runs fn after delay, then every interval seconds until cancelled; an interval <= 0 means every update.
  void invokeRepeating(Key target, std::string name, float delay, float interval, std::function<void()> fn);
  // Runs step in the next update, then again after each wait it returns, until it returns nullopt or is cancelled.
  void startRoutine(Key target, std::string name, Step step);

  // Cancels every pending call and routine of that name for that target.
  void cancel(Key target, std::string_view name);
  // Cancels everything the target scheduled (an owner being destroyed calls this).
  void cancelAll(Key target);
  // Cancels everything, e.g. when a scene is unloaded.
  void clear();

  // True while a call or routine of that name for that target is pending.
  bool isInvoking(Key target, std::string_view name) const;
  // True while the target has anything pending.
  bool isInvoking(Key target) const;

  // Advances the scheduler's clock by dt seconds and runs what fell due (see the rules above).
  void update(float dt);
  double time() const { return now_; }
  size_t pendingCount() const { return calls_.size(); }

 private:
  struct Call;
  void add(Key target, std::string name, double due, std::shared_ptr<Call> call);

  std::vector<std::shared_ptr<Call>> calls_;
  double now_ = 0;
  uint64_t nextSeq_ = 0;
  bool updating_ = false;
  // Shared with update() so a callback that destroys the scheduler does not make update() touch freed memory.
  std::shared_ptr<bool> alive_;
};

}  // namespace eng
