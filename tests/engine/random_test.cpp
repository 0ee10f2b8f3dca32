/*
 * Checks that eng::Random repeats its sequence for a seed and keeps to its integer and float
 * ranges.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

TEST(Random, RangesAndSeeding) {
  eng::Random a(42), b(42);
  bool sawTop = false, sawBottom = false;
  for (int i = 0; i < 20000; ++i) {
    int v = a.range(0, 3);
    ASSERT_EQ(v, b.range(0, 3)) << "same seed, same sequence";
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "integer range excludes the top";
    float f = a.range(0.0f, 1.0f);
    // Drawn and dropped to keep b in step with a for the next comparison.
    b.range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
  eng::Random c(7);
  for (int i = 0; i < 200000 && !(sawTop && sawBottom); ++i) {
    int v = c.range(5, 7);
    sawTop |= v == 6;
    sawBottom |= v == 5;
  }
  EXPECT_TRUE(sawTop && sawBottom);
  EXPECT_EQ(c.range(4, 4), 4);
}
