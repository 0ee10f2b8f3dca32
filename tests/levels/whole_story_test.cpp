// The whole story as a player meets it, through the game's own flow: a fresh data folder, the intro, then
// each level in order from the start screen and the level list, played by its walkthrough to its exit and
// back to the list (which goes on to the next level by itself), and after the last level the outro to the
// start screen. One run of the game a level, each continuing from the save the one before left, so the
// save can be read after every level. A long test: see the README for its time and how to run it alone.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/progress/game_data.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "tests/levels/level_fixture.h"

namespace {

const std::string kStartMenu = "@Main/LevelSelect/LevelSelectHud/StartMenu";
const std::string kLevelBox = "@Main/LevelSelect/LevelSelectHud/LevelBox";
const std::string kMessage = "@Main/Windows/WindowManager/Message";

std::string ReadScript(const std::string& name) {
  std::ifstream in(mwtest::LevelScript(name));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string WalkthroughOf(int level) {
  return ReadScript((level < 10 ? "level0" : "level") + std::to_string(level) + ".script");
}

// From the start screen of a launched game into the level list, which opens on the next level to play,
// and its play button.
std::string IntoTheList() {
  return "wait 2\n"
         "expect active " +
         kStartMenu + "\ntap " + kStartMenu + "/LowerHolder/PlayButton\nwait 2.5\nexpect active " + kLevelBox +
         "\ntap " + kLevelBox + "/PlayButton\n";
}

// After a level's exit: the list comes back (after Level 3 once the rate prompt is closed) and, a few
// seconds later, starts the next level by itself.
std::string BackToTheList(int level) {
  std::string s;
  if (level == 3) s += "wait 2\nexpect active @Main/Game/HUD/RatePopup\ntap @Main/Game/HUD/RatePopup/Box/Close\n";
  s += "wait 2\nexpect active " + kLevelBox + "\nexpect inactive @Level" + std::to_string(level) +
       "\nwait 4.5\nexpect log GotoLevel " + std::to_string(level + 1) + "\nquit\n";
  return s;
}

// The save's map after levels 1 to `level`: the piece of each of them (the piece of level n has id n),
// and the corner every map starts with.
std::array<bool, mw::GameData::NUMBER_OF_PIECES> PiecesAfter(int level) {
  std::array<bool, mw::GameData::NUMBER_OF_PIECES> found{};
  found[0] = true;
  for (int id = 1; id <= std::min(level, 14); ++id) found[static_cast<size_t>(mw::Model::piecesOrder[id])] = true;
  return found;
}

// Each run has a fixed seed, so the story replays exactly. Where a level deals at random (the pipes of
// Level 10, the tiles of Level 15) it is the seed that level's walkthrough was written for.
int SeedOf(int level) {
  switch (level) {
    case 10:
      return 10;
    case 15:
      return 5;
    default:
      return level + 1;
  }
}

void WriteSave(const std::filesystem::path& data, const mw::GameData& d) {
  const auto bytes = mw::SerializeGameData(d);
  std::ofstream out(data / ("mirthwood" + mw::SaveLoad::saveVersion + ".dat"), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(WholeStory, FromTheIntroThroughEveryLevelToTheOutroAndTheStartScreen) {
  mwtest::TempDir data;
  const std::string size = std::string("--size ") + mwtest::kWide;
  int scriptNo = 0;
  auto play = [&](const std::string& script, int seed) {
    const auto path = data.path() / ("story" + std::to_string(scriptNo++) + ".script");
    std::ofstream(path) << script;
    return mwtest::RunGame(data.path(), size + " --seed " + std::to_string(seed) + " --script '" + path.string() + "'");
  };

  // A first launch plays the intro, and ends on the start screen with a record of it.
  mwtest::GameRun intro = play(ReadScript("intro.script"), SeedOf(0));
  ASSERT_EQ(intro.code, 0) << intro.tail();
  ASSERT_TRUE(intro.saved) << "the intro leaves a save, so the next launch opens the start screen";
  EXPECT_EQ(intro.saved->lastCompleteLevel, 0);
  EXPECT_EQ(intro.saved->unlockedPieces, PiecesAfter(0));

  for (int level = 1; level <= 14; ++level) {
    SCOPED_TRACE("Level " + std::to_string(level));
    mwtest::GameRun run = play(IntoTheList() + WalkthroughOf(level) + BackToTheList(level), SeedOf(level));
    ASSERT_EQ(run.code, 0) << run.tail();
    EXPECT_NE(run.output.find("GotoLevel " + std::to_string(level) + "\n"), std::string::npos)
        << "the list offered this level";
    EXPECT_TRUE(run.sent("LevelComplete_" + std::to_string(level)));
    ASSERT_TRUE(run.saved);
    EXPECT_EQ(run.saved->lastCompleteLevel, level);
    EXPECT_EQ(run.saved->unlockedPieces, PiecesAfter(level));
  }

  // The last level asks for the whole map. With a piece missing (the same game, one piece lost), its play
  // button opens the message that says so, and the level does not start.
  {
    mwtest::TempDir missing;
    mw::GameData d = *mwtest::ReadSave(data.path());
    d.unlockedPieces[static_cast<size_t>(mw::Model::piecesOrder[7])] = false;
    WriteSave(missing.path(), d);
    std::ofstream(missing.path() / "missing.script")
        << IntoTheList() << "wait 1\nexpect active " << kMessage << "\nwait 3\nexpect active " << kMessage
        << "\nexpect missing @Level15\n";
    mwtest::GameRun run = mwtest::RunGame(
        missing.path(), size + " --seed 1 --script '" + (missing.path() / "missing.script").string() + "'");
    ASSERT_EQ(run.code, 0) << run.tail();
    EXPECT_EQ(run.output.find("GotoLevel 15"), std::string::npos);
    ASSERT_TRUE(run.saved);
    EXPECT_EQ(run.saved->lastCompleteLevel, 14);
  }

  // With the whole map (the list started Level 15 by itself after Level 14 above), the last level, then the
  // outro, untouched, to the start screen.
  mwtest::GameRun last = play(IntoTheList() + WalkthroughOf(15) + ReadScript("outro.script"), SeedOf(15));
  ASSERT_EQ(last.code, 0) << last.tail();
  EXPECT_TRUE(last.sent("LevelComplete_15"));
  EXPECT_NE(last.output.find("GotoLevel 16"), std::string::npos);
  EXPECT_NE(last.output.find("OutroComplete"), std::string::npos);
  ASSERT_TRUE(last.saved);
  EXPECT_EQ(last.saved->lastCompleteLevel, 15);
  EXPECT_EQ(last.saved->unlockedPieces, PiecesAfter(15));
}

}  // namespace
