#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

struct Scheduler::Call {
  Key target = nullptr;
  std::string name;
  double due = 0;
  uint64_t seq = 0;     // scheduling order; renewed when a repeating call or routine is rescheduled
  float interval = -1;  // repeating calls only
  bool repeating = false;
  bool cancelled = false;
  std::function<void()> fn;  // plain and repeating calls
  Step step;                 // routines
};

Scheduler::Scheduler() : alive_(std::make_shared<bool>(true)) {}

Scheduler::~Scheduler() { *alive_ = false; }

void Scheduler::add(Key target, std::string name, double due, std::shared_ptr<Call> call) {
  call->target = target;
  call->name = std::move(name);
  call->due = due;
  call->seq = nextSeq_++;
  calls_.push_back(std::move(call));
}

void Scheduler::invoke(Key target, std::string name, float delay, std::function<void()> fn) {
  if (!fn) return;
  auto call = std::make_shared<Call>();
  call->fn = std::move(fn);
  add(target, std::move(name), now_ + std::max(0.0f, delay), std::move(call));
}

void Scheduler::invokeRepeating(Key target, std::string name, float delay, float interval, std::function<void()> fn) {
  if (!fn) return;
  auto call = std::make_shared<Call>();
  call->fn = std::move(fn);
  call->repeating = true;
  call->interval = std::max(0.0f, interval);
  add(target, std::move(name), now_ + std::max(0.0f, delay), std::move(call));
}

void Scheduler::startRoutine(Key target, std::string name, Step step) {
  if (!step) return;
  auto call = std::make_shared<Call>();
  call->step = std::move(step);
  add(target, std::move(name), now_, std::move(call));
}

void Scheduler::cancel(Key target, std::string_view name) {
  std::erase_if(calls_, [&](const std::shared_ptr<Call>& c) {
    bool match = c->target == target && c->name == name;
    if (match) c->cancelled = true;
    return match;
  });
}

void Scheduler::cancelAll(Key target) {
  std::erase_if(calls_, [&](const std::shared_ptr<Call>& c) {
    if (c->target == target) c->cancelled = true;
    return c->cancelled;
  });
}

void Scheduler::clear() {
  for (auto& c : calls_) c->cancelled = true;
  calls_.clear();
}

bool Scheduler::isInvoking(Key target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const std::shared_ptr<Call>& c) { return c->target == target && c->name == name; });
}

bool Scheduler::isInvoking(Key target) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const std::shared_ptr<Call>& c) { return c->target == target; });
}

void Scheduler::update(float dt) {
  if (updating_) {
    eng::log("Scheduler::update called from inside a scheduled call; ignored");
    return;
  }
  now_ += !(dt > 0) ? 0.0 : static_cast<double>(dt);

  // Only what exists and is due now takes part; the snapshot keeps each call alive while it runs even if a
  // callback cancels it (which would otherwise destroy the function being executed).
  std::vector<std::shared_ptr<Call>> due;
  for (auto& c : calls_)
    if (c->due <= now_) due.push_back(c);
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a->due != b->due ? a->due < b->due : a->seq < b->seq; });

  std::shared_ptr<bool> alive = alive_;
  updating_ = true;
  for (auto& c : due) {
    if (c->cancelled) continue;
    bool once = !c->step && !c->repeating;
    if (once) {
      // No longer pending while it runs, so isInvoking() inside its own callback says false.
      c->cancelled = true;
      std::erase(calls_, c);
    }
    bool again = false;
    double wait = c->interval;
    if (c->step) {
      std::optional<float> next = c->step();
      if (!*alive) return;
      again = next.has_value();
      wait = next && *next > 0 ? *next : 0.0;  // also sends NaN to 0
    } else {
      c->fn();
      if (!*alive) return;
      again = c->repeating;
    }
    if (once || c->cancelled) continue;
    if (again) {
      c->due += wait;
      c->seq = nextSeq_++;  // a rescheduled call ranks after calls scheduled before it for the same time
    } else {
      c->cancelled = true;
      std::erase(calls_, c);
    }
  }
  updating_ = false;
}

}  // namespace eng
