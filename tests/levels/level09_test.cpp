// Level 9, the canyon road: the walkthrough played through real input, then the rules of its parts:
// the car test, the map piece, the marble lock, the candles puzzle and skipping both puzzles.
#include <gtest/gtest.h>

#include "tests/levels/level09_fixture.h"

namespace {

const std::string kScript = std::string(MIRTHWOOD_TEST_DATA) + "/../levels/level09.script";

struct Level9Walkthrough : mwtest::Level9Fixture {};

TEST_F(Level9Walkthrough, PlaysFromTheFirstViewToTheExit) {
  ASSERT_TRUE(LoadLevel9());
  ASSERT_EQ(level()->currentViewId, 0);
  std::string failure = Play(kScript);
  ASSERT_EQ(failure, "");
  EXPECT_TRUE(level()->IsComplete());
  for (const char* e : {"LEVEL9_SHAFT_UNLOCKED", "LEVEL9_SHAFT_OPENED", "LEVEL9_BROKEN_HOSE_REMOVED",
                        "LEVEL9_ENGINE_FIXED", "LEVEL9_DOG_PUSHED", "PuzzleComplete_CandlesView",
                        "PuzzleComplete_MarbleLockView"})
    EXPECT_TRUE(h.logged(std::string("*** TrackedEvent ") + e)) << e;
  EXPECT_FALSE(h.logged("PuzzleSkipped_")) << "both puzzles were solved by hand";
}

}  // namespace
