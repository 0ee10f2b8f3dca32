// Every built level can be completed by the autoplay, which only follows the hint engine (and skips
// puzzles through the hints window) and, under the tutorial, what the tutorial points at, from a fresh
// data folder, at both screen shapes with different seeds; the save then records the level and its map piece.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/progress/model.h"
#include "tests/levels/level_fixture.h"

namespace {

using mwtest::kTablet;
using mwtest::kWide;

// A level, a screen size and the seed the autoplay picks its moves with.
class Autoplay : public ::testing::TestWithParam<std::tuple<int, const char*>> {};

TEST_P(Autoplay, CompletesTheLevelAndTheSaveRecordsIt) {
  auto [level, size] = GetParam();
  const int seed = std::string(size) == kWide ? 7 : 23;
  mwtest::GameRun run =
      mwtest::PlayLevel(level, "--size " + std::string(size) + " --seed " + std::to_string(seed) + " --autoplay");
  EXPECT_EQ(run.code, 0) << run.tail();
  EXPECT_NE(run.output.find("autoplay: level complete"), std::string::npos) << run.tail();
  EXPECT_TRUE(run.sent("LevelComplete_" + std::to_string(level))) << run.tail();
  ASSERT_TRUE(run.saved) << "no save file";
  EXPECT_GE(run.saved->lastCompleteLevel, level);
  // The last level hides no piece: it is played with the whole map.
  if (level < static_cast<int>(mw::Model::piecesOrder.size())) {
    EXPECT_TRUE(run.saved->unlockedPieces[static_cast<size_t>(mw::Model::piecesOrder[level])])
        << "the map piece was found";
  }
}

// Each level adds itself here as it is built.
INSTANTIATE_TEST_SUITE_P(BuiltLevels, Autoplay,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                            ::testing::Values(kWide, kTablet)),
                         [](const auto& info) {
                           return "Level" + std::to_string(std::get<0>(info.param)) +
                                  mwtest::ShapeName(std::get<1>(info.param));
                         });

}  // namespace
