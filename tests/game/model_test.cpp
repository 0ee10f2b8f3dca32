/*
 * Checks how the static progress in Model starts, changes and reaches the save file through
 * SaveLoad. The fixture gives each of its tests an empty temporary directory and a fresh
 * Model::Init, so a file found there was put there by that test. Events are sent to Model
 * directly, and the result is read back from its fields, from the file or by loading the file
 * again.
 */
#include "game/progress/model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/progress/save_load.h"
#include "tests/game/test_support.h"

namespace {
namespace fs = std::filesystem;
using mw::Model;
using mw::SaveLoad;

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveLoad::SetDirectory(dir.path());
    // Model and SaveLoad keep static state that outlives a test, so the directory and the loaded
    // data are reset before Init runs.
    SaveLoad::data.reset();
    Model::Init();
  }
  void TearDown() override {
    SaveLoad::SetDirectory({});
    SaveLoad::data.reset();
  }
  fs::path savePath() const { return dir.path() / "mirthwood102.dat"; }
  mwtest::TempDir dir;
};

TEST_F(ModelTest, FirstRunDefaults) {
  EXPECT_TRUE(Model::firstRun);
  EXPECT_EQ(Model::lastCompleteLevel, 0);
  for (std::size_t i = 0; i < Model::unlockedPieces.size(); ++i) EXPECT_EQ(Model::unlockedPieces[i], i == 0) << i;
}

TEST_F(ModelTest, LevelCompleteOnlyRaisesTheProgressAndDoesNotSaveByItself) {
  struct Case {
    int last, level;
    bool result;
    int after;
  };
  // Only a higher level counts: 3 after 2 returns true and stores 3, while 3 after 3 returns
  // false.
  for (auto c : {Case{5, 3, false, 5}, Case{2, 3, true, 3}, Case{3, 3, false, 3}, Case{0, 1, true, 1}}) {
    Model::lastCompleteLevel = c.last;
    EXPECT_EQ(Model::LevelComplete(c.level), c.result) << c.last << " then " << c.level;
    EXPECT_EQ(Model::lastCompleteLevel, c.after);
  }
  EXPECT_FALSE(fs::exists(savePath()));
}

TEST_F(ModelTest, MapPieceEventsMarkOnCollectAndSaveOnEveryType) {
  Model::OnMapPieceEvent(Model::MAP_PIECE_COLLECT, 2);
  // The event's number is not the index: piece 2 uncovers position 14.
  EXPECT_TRUE(Model::unlockedPieces[14]);
  SaveLoad::Load();
  ASSERT_TRUE(SaveLoad::data);
  EXPECT_TRUE(SaveLoad::data->unlockedPieces[14]);

  auto before = Model::unlockedPieces;
  for (int type : {Model::MAP_PIECE_COLLECTION_COMPLETE, Model::MAP_PIECE_WINDOW_CLOSED}) {
    // Removing the file first proves that this very event wrote it again.
    fs::remove(savePath());
    Model::OnMapPieceEvent(type, type == Model::MAP_PIECE_WINDOW_CLOSED ? 0 : 2);
    EXPECT_TRUE(fs::exists(savePath())) << "type " << type;
    EXPECT_EQ(Model::unlockedPieces, before);
  }
}

TEST_F(ModelTest, AMapPieceIdOutsideTheTableIsLoggedAndStillSaves) {
  mwtest::LogRecorder log;
  auto before = Model::unlockedPieces;
  Model::OnMapPieceEvent(Model::MAP_PIECE_COLLECT, 15);
  Model::OnMapPieceEvent(Model::MAP_PIECE_COLLECT, -1);
  EXPECT_EQ(Model::unlockedPieces, before);
  // 15 is one past the last index and -1 is below the first; each leaves one log line.
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(fs::exists(savePath()));
}

TEST_F(ModelTest, MapPositionZeroIsUncoveredWhateverTheFileSays) {
  fs::copy_file(mwtest::sharedFixtures() / "save" / "piece0-missing.dat", savePath());
  SaveLoad::Load();
  Model::Init();
  EXPECT_FALSE(Model::firstRun);
  EXPECT_EQ(Model::lastCompleteLevel, 3);
  EXPECT_TRUE(Model::unlockedPieces[0]);
  EXPECT_TRUE(Model::unlockedPieces[14]);
  // Positions 0 and 14 are the whole count, so Init adds nothing beyond position 0.
  EXPECT_EQ(std::count(Model::unlockedPieces.begin(), Model::unlockedPieces.end(), true), 2);
}

TEST(ModelTable, EveryMapPositionBelongsToExactlyOnePiece) {
  std::array<int, 15> seen{};
  // at() throws for a position outside 0 to 14, so a bad entry fails the test instead of writing
  // past the array.
  for (int p : Model::piecesOrder) ++seen.at(std::size_t(p));
  for (int s : seen) EXPECT_EQ(s, 1);
}

}  // namespace
