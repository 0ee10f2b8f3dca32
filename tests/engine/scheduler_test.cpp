/*
 * Drives the clock and the scheduler by hand with chosen time steps, so no test depends on real
 * time. Calls are filed under an owner and a name, an update moves time forward and runs what has
 * fallen due, and the callbacks log what ran for comparison. Callbacks may themselves schedule,
 * cancel or even destroy the scheduler in the middle of an update. Most steps are binary fractions
 * such as 0.125, which add up without rounding.
 */
#include "engine/time/scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/clock.h"

namespace {
int ownerA, ownerB;  // only their addresses matter
// Two owners let a test use the same name twice and show that the calls stay apart.
const eng::Key A = &ownerA, B = &ownerB;
}  // namespace

TEST(Clock, AdvanceClampsAndCounts) {
  eng::Clock clock;
  clock.advance(clock.fixedStep());
  EXPECT_FLOAT_EQ(clock.deltaTime, 1.0f / 60.0f);
  // A step is capped at 0.1 s, so a long stall does not turn into one huge jump.
  clock.advance(5.0f);  // a stall
  EXPECT_FLOAT_EQ(clock.deltaTime, 0.1f);
  clock.advance(-1.0f);
  EXPECT_EQ(clock.deltaTime, 0.0f);
  // NaN fails ordinary comparisons, so it could slip through a plain clamp; here it must count as
  // no time.
  clock.advance(std::nanf(""));
  EXPECT_EQ(clock.deltaTime, 0.0f);
  // Steps of zero length still count as frames, while the total time grows by 1/60 and 0.1 alone.
  EXPECT_EQ(clock.frameCount, 4u);
  EXPECT_NEAR(clock.time, 1.0 / 60.0 + 0.1, 1e-6);
}

TEST(Scheduler, RunsDueCallsInDueOrderThenSchedulingOrder) {
  eng::Scheduler s;
  std::vector<std::string> ran;
  s.invoke(A, "late", 0.5f, [&] { ran.push_back("late"); });
  s.invoke(B, "tie1", 0.25f, [&] { ran.push_back("tie1"); });
  s.invoke(A, "early", 0.125f, [&] { ran.push_back("early"); });
  s.invoke(A, "tie2", 0.25f, [&] { ran.push_back("tie2"); });
  // Stops short of the earliest call, due at 0.125.
  s.update(0.0625f);
  EXPECT_TRUE(ran.empty());
  s.update(1.0f);  // all fall due in one long step: still in due order
  EXPECT_EQ(ran, (std::vector<std::string>{"early", "tie1", "tie2", "late"}));
  EXPECT_EQ(s.pendingCount(), 0u);
  s.update(1.0f);
  EXPECT_EQ(ran.size(), 4u) << "a plain call runs once";
}

TEST(Scheduler, CallsScheduledDuringUpdateWaitForTheNextUpdate) {
  eng::Scheduler s;
  std::vector<std::string> ran;
  s.invoke(A, "first", 0, [&] {
    ran.push_back("first");
    EXPECT_FALSE(s.isInvoking(A, "first")) << "a running one-shot call is no longer pending";
    // Already due when scheduled, yet held over; otherwise a callback that keeps rescheduling
    // itself with no delay would never let the update end.
    s.invoke(A, "chained", 0, [&] { ran.push_back("chained"); });
  });
  s.update(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(s.isInvoking(A, "chained"));
  s.update(0.0f);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "chained"}));
}

TEST(Scheduler, CancelByNameByTargetAndFromAnEarlierCallback) {
  eng::Scheduler s;
  std::vector<std::string> ran;
  s.invoke(A, "ShowInfo", 0.1f, [&] { ran.push_back("a1"); });
  s.invoke(A, "ShowInfo", 0.2f, [&] { ran.push_back("a2"); });
  s.invoke(A, "Other", 0.1f, [&] { ran.push_back("other"); });
  s.invoke(B, "ShowInfo", 0.1f, [&] { ran.push_back("b"); });
  s.cancel(A, "ShowInfo");  // every call of that name for A, and only for A
  EXPECT_FALSE(s.isInvoking(A, "ShowInfo"));
  EXPECT_TRUE(s.isInvoking(B, "ShowInfo"));
  s.update(0.5f);
  EXPECT_EQ(ran, (std::vector<std::string>{"other", "b"}));

  ran.clear();
  // Time stands at 0.5 here, so the tick is due at 0.5 and the other two at 0.6. Equal due times
  // run in scheduling order, which puts killer before victim.
  s.invoke(A, "killer", 0.1f, [&] {
    ran.push_back("killer");
    s.cancelAll(B);
  });
  s.invoke(B, "victim", 0.1f, [&] { ran.push_back("victim"); });  // due in the same update, after killer
  s.invokeRepeating(B, "tick", 0.0f, 0.05f, [&] { ran.push_back("tick"); });
  s.update(0.2f);
  EXPECT_EQ(ran, (std::vector<std::string>{"tick", "killer"})) << "cancelled by an earlier callback: not run";
  EXPECT_FALSE(s.isInvoking(B));
}

TEST(Scheduler, RepeatingKeepsItsTimetableAndRunsAtMostOncePerUpdate) {
  eng::Scheduler s;
  std::vector<double> at;
  s.invokeRepeating(A, "tick", 0.5f, 0.25f, [&] { at.push_back(s.time()); });
  for (int i = 0; i < 8; ++i) s.update(0.125f);  // 1.0 s: due at 0.5, 0.75, 1.0
  EXPECT_EQ(at, (std::vector<double>{0.5, 0.75, 1.0}));
  // The next run was due at 1.25 and time is now 2.0. This update makes that run, and the two
  // updates of zero time make those due at 1.5 and 1.75.
  s.update(1.0f);  // a stall: one run now, then it catches up one run per update
  EXPECT_EQ(at.size(), 4u);
  s.update(0.0f);
  s.update(0.0f);
  EXPECT_EQ(at.size(), 6u);
  // Cancelling itself from inside its own callback stops it and is safe.
  s.invokeRepeating(B, "self", 0, 0.1f, [&] {
    s.cancel(B, "self");
    at.push_back(-1);
  });
  // The tick still has a run due at 2.0. Cancelling it leaves the self-cancelling call as the one
  // addition, from 6 to 7.
  s.cancel(A, "tick");
  s.update(1.0f);
  s.update(1.0f);
  EXPECT_EQ(at.size(), 7u);
  EXPECT_FALSE(s.isInvoking(B, "self"));
}

TEST(Scheduler, RoutineTypesTextLetterByLetter) {
  eng::Scheduler s;
  const std::string story = "Hello";
  std::string shown;
  auto typeText = [&](float perLetter) {
    shown.clear();
    // A routine returns the wait until its next step, or nullopt to finish. The letter index lives
    // inside the mutable lambda, so each start begins at zero; perLetter is copied because the
    // parameter is gone by the time the steps run.
    s.startRoutine(A, "PlayText", [&, perLetter, i = size_t{0}]() mutable -> std::optional<float> {
      shown += story[i++];
      if (i == story.size()) return std::nullopt;
      return perLetter;
    });
  };
  typeText(0.25f);
  EXPECT_EQ(shown, "") << "the first step waits for the next update";
  s.update(0.0f);
  EXPECT_EQ(shown, "H");
  s.update(0.125f);
  EXPECT_EQ(shown, "H");
  s.update(0.125f);
  EXPECT_EQ(shown, "He");
  // Letters are due at 0, 0.25, 0.5, 0.75 and 1.0. This takes time from 0.25 to 0.75, so two are
  // due; the second waits for the next update.
  s.update(0.5f);
  EXPECT_EQ(shown, "Hel");  // one letter per update even when more fell due
  s.update(0.0f);
  EXPECT_EQ(shown, "Hell") << "caught up on the timetable";
  EXPECT_TRUE(s.isInvoking(A, "PlayText"));
  s.update(0.25f);
  EXPECT_EQ(shown, "Hello");
  EXPECT_FALSE(s.isInvoking(A, "PlayText")) << "finished by returning nullopt";

  // A tap completes the text at once: cancel the routine, show everything.
  typeText(0.25f);
  s.update(0.0f);
  s.update(0.25f);
  EXPECT_EQ(shown, "He");
  s.cancel(A, "PlayText");
  // Set after the cancel, so no leftover step can append to the full text.
  shown = story;
  s.update(1.0f);
  EXPECT_EQ(shown, "Hello");
  EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, CallbackMayDestroyTheScheduler) {
  auto s = std::make_unique<eng::Scheduler>();
  bool laterRan = false;
  // Resetting the pointer destroys the scheduler while its update is still running, so after this
  // callback the update must not touch its own members or go on to the next due call.
  s->invoke(A, "teardown", 0.1f, [&] { s.reset(); });
  s->invoke(A, "later", 0.1f, [&] { laterRan = true; });
  s->update(0.2f);
  EXPECT_EQ(s, nullptr);
  EXPECT_FALSE(laterRan);
}
