/*
 * Runs the smoothing functions over many fixed steps and checks the path as well as the end point.
 * The caller owns the velocity: it is passed by reference, updated by each call, and must be
 * handed back unchanged on the next one.
 */
#include "engine/tween/smooth_damp.h"

#include <gtest/gtest.h>

namespace {
constexpr float kDt = 1.0f / 60.0f;
}

TEST(SmoothDamp, ConvergesWithoutOvershootAndRespectsMaxSpeed) {
  struct Case {
    float smoothTime, maxSpeed, startVelocity;
  };
  // At 80 units a second the last case would cross the 10 units in 0.125 s, under 8 steps, so the
  // overshoot guard has to act.
  const Case cases[] = {{0.3f, eng::kNoSpeedLimit, 0},
                        {0.1f, eng::kNoSpeedLimit, 0},
                        {0.4f, 5.0f, 0},
                        {0.3f, eng::kNoSpeedLimit, 80.0f}};  // flung towards the target at speed
  for (const Case& c : cases) {
    float x = 0, v = c.startVelocity, prev = 0;
    for (int i = 0; i < 600; ++i) {
      x = eng::smoothDamp(x, 10.0f, v, c.smoothTime, c.maxSpeed, kDt);
      ASSERT_LE(x, 10.0f) << "overshoot at step " << i << " smoothTime " << c.smoothTime;
      ASSERT_GE(x, prev) << "moved backwards at step " << i;
      if (c.startVelocity == 0) {
        // The margin of 0.1 percent allows for float rounding.
        ASSERT_LE((x - prev) / kDt, c.maxSpeed * 1.001f);
      }
      prev = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f) << "smoothTime " << c.smoothTime;
  }
  // About smoothTime to get most of the way: critically damped, so neither instant nor sluggish.
  float x = 0, v = 0;
  // 18 steps of 1/60 s make 0.3 s, exactly one smoothTime.
  for (int i = 0; i < 18; ++i) x = eng::smoothDamp(x, 10.0f, v, 0.3f, eng::kNoSpeedLimit, kDt);
  EXPECT_GT(x, 4.0f);
  EXPECT_LT(x, 8.0f);
}

TEST(SmoothDamp, EdgeSteps) {
  float v = 3.0f;
  // A zero step must also leave the velocity alone, so a paused frame does not lose the motion.
  EXPECT_EQ(eng::smoothDamp(1.0f, 5.0f, v, 0.3f, eng::kNoSpeedLimit, 0.0f), 1.0f) << "no time, no motion";
  EXPECT_EQ(v, 3.0f);
  v = 0;
  float x = eng::smoothDamp(0.0f, 1.0f, v, 0.0f, eng::kNoSpeedLimit, kDt);  // smoothing switched off
  EXPECT_NEAR(x, 1.0f, 1e-3f);
  EXPECT_LE(x, 1.0f);
}

TEST(SmoothDamp, VectorsMoveStraightAndStopOnTheTarget) {
  eng::Vec3 p{0, 0, 0}, v{}, target{3, 4, 0};
  for (int i = 0; i < 600; ++i) {
    p = eng::smoothDamp(p, target, v, 0.2f, eng::kNoSpeedLimit, kDt);
    // On the line from the origin to (3, 4), x * 4 equals y * 3.
    ASSERT_NEAR(p.x * 4.0f, p.y * 3.0f, 1e-4f) << "stays on the straight line";
    ASSERT_LE(p.x, 3.0f);
  }
  EXPECT_NEAR(eng::Vec3::distance(p, target), 0.0f, 1e-3f);

  eng::Vec2 q{0, 0}, w{};
  float travelled = 0;
  for (int i = 0; i < 60; ++i) {
    eng::Vec2 next = eng::smoothDamp(q, eng::Vec2{100, 0}, w, 0.5f, 2.0f, kDt);
    ASSERT_LE(eng::Vec2::distance(next, q) / kDt, 2.0f * 1.001f) << "speed limit applies to the length";
    travelled = next.x;
    q = next;
  }
  // One second at 2 units a second allows about 2 units at most, so 1.5 leaves room for the
  // start-up.
  EXPECT_GT(travelled, 1.5f);
}

TEST(SmoothDamp, AngleTakesTheShortWayRound) {
  float a = 350.0f, v = 0;
  for (int i = 0; i < 600; ++i) {
    float next = eng::smoothDampAngle(a, 10.0f, v, 0.2f, eng::kNoSpeedLimit, kDt);
    ASSERT_GE(next, a) << "turns forwards through 360, not back through 180";
    a = next;
  }
  // From 350 to 10 the short way is +20, not -340. The result is not wrapped, so it settles at
  // 370.
  EXPECT_NEAR(a, 370.0f, 1e-2f);
}
