/*
 * Feeds single script lines to the parser and checks that numbers outside their range are refused
 * with a message naming the script line. An accepted line yields actions; a refused one yields
 * none and fills the error text.
 */
#include <gtest/gtest.h>

#include "engine/app/script.h"

namespace {

// Numbers from a script drive waits, frame counts and pointer positions: each is bounded, and a line past
// a bound is refused by its number before anything plays.
TEST(ScriptParser, NumbersPastTheirLimitsAreRefusedByLine) {
  struct Case {
    const char* line;
    const char* error;  // nullptr: accepted
  };
  // Pairs just inside and outside a bound pin it down: 216000 frames pass, 3601 seconds do not.
  // Negative values are refused for a wait but fine for a tap position or a turn.
  const Case cases[] = {
      {"frames 1e10", "'frames' needs a whole number from 0 to 216000"},
      {"frames 2.5", "'frames' needs a whole number from 0 to 216000"},
      {"frames 216000", nullptr},
      {"wait 3601", "'wait' needs seconds from 0 to 3600"},
      {"wait -1", "'wait' needs seconds from 0 to 3600"},
      {"wait 0.25", nullptr},
      {"tap 1e30 10", "'tap' needs X Y"},
      {"tap -5 1280", nullptr},
      {"drag 0 0 100 0 1e38", "'drag' needs X1 Y1 X2 Y2 SECONDS"},
      {"drag 0 0 200000 0 1", "'drag' needs X1 Y1 X2 Y2 SECONDS"},
      {"turn @Dial 1e20 1", "'turn' needs @path DEGREES SECONDS"},
      {"turn @Dial -720 2", nullptr},
      {"tap @", "'tap' needs X Y"},
      {"expect level 3", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    // The leading comment puts the tested line second, so the expected ":2:" shows that comments
    // count as lines, though they produce no action.
    auto actions = eng::parseScript(std::string("# a comment\n") + c.line + "\n", "t.script", {"level"}, error);
    if (!c.error) {
      ASSERT_TRUE(actions) << error;
      EXPECT_EQ(actions->size(), 1u);
      continue;
    }
    EXPECT_FALSE(actions);
    // A result of 0 from rfind means the message starts with this prefix.
    EXPECT_EQ(error.rfind("t.script:2: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(eng::parseScript(std::string(5000, 'x'), "t.script", {}, error));
  EXPECT_NE(error.find("line longer than 4096"), std::string::npos) << error;
}

}  // namespace
