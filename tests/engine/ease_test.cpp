/*
 * Checks the easing functions in three ways: against a table of known values, against worked
 * numbers for the optional parameters, and through the conversion between curves and names. The
 * table drives both the value test and the round trip of names, so one new row puts a curve under
 * both. Shake stands outside the table because it ends at 0, while the shared loop expects an end
 * value of 1.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using eng::Ease;

namespace {

// One curve with its expected values. Rows that leave out param get the library default, which the
// Back rows rely on; the Elastic rows override it with 1.
struct EaseCase {
  Ease ease;
  std::array<float, 3> at;  // values at t = 0.2, 0.5, 0.7 from the textbook formulas
  float param = eng::kDefaultOvershoot;
};

// Elastic rows use amplitude 1, where the textbook formulas (period 0.3, or 0.45 for InOut) apply directly.
const EaseCase kCases[] = {
    {Ease::Linear, {0.200000f, 0.500000f, 0.700000f}},
    {Ease::InSine, {0.048943f, 0.292893f, 0.546010f}},
    {Ease::OutSine, {0.309017f, 0.707107f, 0.891007f}},
    {Ease::InOutSine, {0.095492f, 0.500000f, 0.793893f}},
    {Ease::InQuad, {0.040000f, 0.250000f, 0.490000f}},
    {Ease::OutQuad, {0.360000f, 0.750000f, 0.910000f}},
    {Ease::InOutQuad, {0.080000f, 0.500000f, 0.820000f}},
    {Ease::InCubic, {0.008000f, 0.125000f, 0.343000f}},
    {Ease::OutCubic, {0.488000f, 0.875000f, 0.973000f}},
    {Ease::InOutCubic, {0.032000f, 0.500000f, 0.892000f}},
    {Ease::InQuart, {0.001600f, 0.062500f, 0.240100f}},
    {Ease::OutQuart, {0.590400f, 0.937500f, 0.991900f}},
    {Ease::InOutQuart, {0.012800f, 0.500000f, 0.935200f}},
    {Ease::InQuint, {0.000320f, 0.031250f, 0.168070f}},
    {Ease::OutQuint, {0.672320f, 0.968750f, 0.997570f}},
    {Ease::InOutQuint, {0.005120f, 0.500000f, 0.961120f}},
    {Ease::InExpo, {0.003906f, 0.031250f, 0.125000f}},
    {Ease::OutExpo, {0.750000f, 0.968750f, 0.992188f}},
    {Ease::InOutExpo, {0.007812f, 0.500000f, 0.968750f}},
    {Ease::InCirc, {0.020204f, 0.133975f, 0.285857f}},
    {Ease::OutCirc, {0.600000f, 0.866025f, 0.953939f}},
    {Ease::InOutCirc, {0.041742f, 0.500000f, 0.900000f}},
    {Ease::InBack, {-0.046451f, -0.087698f, 0.092868f}},
    {Ease::OutBack, {0.705802f, 1.087697f, 1.080200f}},
    {Ease::InOutBack, {-0.092556f, 0.500000f, 1.078833f}},
    {Ease::InElastic, {-0.001953f, -0.015625f, 0.125000f}, 1.0f},
    {Ease::OutElastic, {1.125000f, 1.015625f, 1.003906f}, 1.0f},
    {Ease::InOutElastic, {-0.003906f, 0.500000f, 0.976061f}, 1.0f},
    {Ease::InBounce, {0.060000f, 0.234375f, 0.319375f}},
    {Ease::OutBounce, {0.302500f, 0.765625f, 0.930625f}},
    {Ease::InOutBounce, {0.113750f, 0.500000f, 0.955000f}},
};

}  // namespace

TEST(Ease, EveryCurveMatchesItsFormulaAndHitsBothEnds) {
  // The name is added to each failure message, since one loop covers all rows and the line number
  // alone would not tell which curve broke.
  for (const EaseCase& c : kCases) {
    std::string name(eng::easeName(c.ease));
    // The ends are compared exactly, not within a tolerance, so a curve that lands on 0.9999999
    // fails.
    EXPECT_EQ(eng::evaluate(c.ease, 0.0f, c.param), 0.0f) << name;
    EXPECT_EQ(eng::evaluate(c.ease, 1.0f, c.param), 1.0f) << name;
    // These times must stay in the same order as the values in EaseCase::at, because both are read
    // with the same index.
    const float ts[] = {0.2f, 0.5f, 0.7f};
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(eng::evaluate(c.ease, ts[i], c.param), c.at[i], 2e-5f) << name << " at " << ts[i];
    // Outside [0, 1] the progress is clamped, so a late frame never overshoots into NaN (Circ) or beyond.
    EXPECT_EQ(eng::evaluate(c.ease, 1.5f, c.param), 1.0f) << name;
    EXPECT_EQ(eng::evaluate(c.ease, -0.5f, c.param), 0.0f) << name;
  }
}

TEST(Ease, OvershootAmplitudeAndPeriod) {
  // With overshoot s = 3 and u = t - 1 = -0.5, the curve is 1 + (s + 1)u³ + su² = 1 - 0.5 + 0.75 =
  // 1.25.
  EXPECT_NEAR(eng::evaluate(Ease::OutBack, 0.5f, 3.0f), 1.25f, 1e-6f);
  EXPECT_NEAR(eng::evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f) << "no overshoot is a plain cubic";
  // Default amplitude 1.70158: a larger swing, still passing exactly through 1 at the end.
  EXPECT_NEAR(eng::evaluate(Ease::OutElastic, 0.1f), 1.846140f, 1e-5f);
  // The fourth argument is the period. Doubling it from 0.3 to 0.6 halves the phase covered by t =
  // 0.1, so the value is 1.346 instead of 1.846.
  EXPECT_NEAR(eng::evaluate(Ease::OutElastic, 0.1f, eng::kDefaultOvershoot, 0.6f), 1.346140f, 1e-5f);
  EXPECT_NEAR(eng::evaluate(Ease::OutElastic, 0.1f, 0.5f), eng::evaluate(Ease::OutElastic, 0.1f, 1.0f), 1e-6f)
      << "amplitudes below 1 count as 1";
}

TEST(Ease, ShakeSwingsOutAndBack) {
  // Start and end are both exactly 0, so a shaken value returns to where it began, with a full
  // swing to each side on the way.
  EXPECT_EQ(eng::evaluate(Ease::Shake, 0.0f), 0.0f);
  EXPECT_NEAR(eng::evaluate(Ease::Shake, 0.25f), 1.0f, 1e-6f);
  EXPECT_NEAR(eng::evaluate(Ease::Shake, 0.75f), -1.0f, 1e-6f);
  EXPECT_EQ(eng::evaluate(Ease::Shake, 1.0f), 0.0f);
}

TEST(Ease, NamesRoundTripAndRejectUnknown) {
  for (const EaseCase& c : kCases) EXPECT_EQ(eng::easeFromName(eng::easeName(c.ease)), c.ease);
  EXPECT_EQ(eng::easeFromName("OutBack"), Ease::OutBack);
  EXPECT_EQ(eng::easeFromName("InOutSine"), Ease::InOutSine);
  EXPECT_EQ(eng::easeFromName("Shake"), Ease::Shake);
  // Matching is exact: a different case, a trailing space or an empty name gives nullopt, not a
  // default curve.
  EXPECT_EQ(eng::easeFromName("outBack"), std::nullopt);
  EXPECT_EQ(eng::easeFromName("OutBack "), std::nullopt);
  EXPECT_EQ(eng::easeFromName(""), std::nullopt);
}
