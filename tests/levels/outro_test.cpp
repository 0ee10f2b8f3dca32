// The closing cut scene: its timeline on its own scene (the quake, the island sliding away, the swap to
// the sky picture, the two lines taken on by a tap or once read), the narrow screens' layout, and the
// built game played untouched from the finished game's save through the outro to the start screen.
#include "game/levels/outro/outro.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/hud/graphics.h"
#include "engine/render/sprite.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "tests/levels/cut_scene_fixture.h"
#include "tests/levels/level_fixture.h"

namespace {

class OutroWorld : public mwtest::CutSceneWorld {
 public:
  explicit OutroWorld(int width = 640, int height = 360) : CutSceneWorld("Level16", {0, 0, -100}, 5, width, height) {}

  mw::Outro* outro() { return h().world().find("Outro")->getComponent<mw::Outro>(); }
  eng::Vec3 local(const std::string& path) { return h().world().find(path)->localPosition(); }
  bool tap() { return h().tapObject("OutroHUD/Block"); }
  std::string line() { return h().world().find("OutroHUD/Bubble/Text")->getComponent<eng::HudText>()->text; }
  // The volumes the effect has been played at so far.
  std::vector<float> plays(const std::string& id) {
    std::vector<float> v;
    for (auto& c : sounds().efxSources)
      if (c.clip() && c.clip()->name() == id) v.push_back(c.volume());
    return v;
  }
};

TEST(Outro, TheIslandShakesAndSlidesAwayThenTheSkyPictureTakesOver) {
  OutroWorld w;
  ASSERT_TRUE(w.loaded);
  EXPECT_EQ(w.outro()->levelId, 16);
  auto* smoke = w.h().world().find("Outro/World/Duvadu/Smoke")->getComponent<eng::ParticleEmitter>();
  w.wait(1.4f);
  EXPECT_TRUE(w.plays("earthquake").empty());
  w.wait(0.2f);
  ASSERT_EQ(w.plays("earthquake").size(), 1u) << "the quake at 1.5 s";
  EXPECT_NEAR(w.plays("earthquake")[0], 0.3f, 0.01f);
  EXPECT_FALSE(smoke->playing);
  w.wait(0.3f);
  EXPECT_TRUE(smoke->playing) << "the crater smokes from 1.8 s";
  w.wait(2.5f);  // 4.4 s: the island still in place
  EXPECT_FLOAT_EQ(w.local("Outro/World/Duvadu").x, 0);
  w.wait(3.5f);
  const float halfway = w.local("Outro/World/Duvadu").x;
  EXPECT_LT(halfway, -1);
  EXPECT_GT(halfway, -21.16f);
  w.wait(3.1f);  // 11.0 s
  EXPECT_TRUE(w.active("Outro/World"));
  EXPECT_FALSE(w.active("Outro/BalloonView"));
  w.wait(0.3f);
  EXPECT_FALSE(w.active("Outro/World"));
  EXPECT_FALSE(w.active("Outro/Water"));
  EXPECT_FALSE(w.active("Outro/Balloon"));
  EXPECT_TRUE(w.active("Outro/BalloonView"));
  EXPECT_FALSE(w.active("OutroHUD/Bubble")) << "no line before 12.7 s and half a second more";
}

// The bubble appears half a second after the dialogue starts and grows for 0.8 s.
constexpr float kFirstLineGrown = mw::Outro::DIALOGUE_TIME + 0.5f + 0.8f;

TEST(Outro, ATapTakesEachLineOnAtOnceAndTheThirdStepEndsTheScene) {
  OutroWorld w;
  ASSERT_TRUE(w.loaded);
  const float first = mw::Outro::ReadingTime(mw::Language::GetText("outro1"));
  const float second = mw::Outro::ReadingTime(mw::Language::GetText("outro2"));
  float now = 0;
  auto until = [&](float t) {
    w.wait(t - now);
    now = t;
  };
  until(12.7f);
  EXPECT_FALSE(w.active("OutroHUD/Block"));
  until(13.3f);
  ASSERT_TRUE(w.active("OutroHUD/Bubble"));
  EXPECT_EQ(w.line(), mw::Language::GetText("outro1"));
  EXPECT_TRUE(w.outro()->busy);
  ASSERT_TRUE(w.tap());
  EXPECT_TRUE(w.active("OutroHUD/Bubble")) << "a tap while the bubble grows does nothing";
  until(kFirstLineGrown + 0.1f);
  EXPECT_FALSE(w.outro()->busy);
  EXPECT_NEAR(w.h().world().find("OutroHUD/Bubble")->localScale().x, 0.7616f, 1e-3f) << "grown to the scene's scale";
  // Tapped well before the first line has been read, and timed so that its reading time would run out
  // while the second line is up: the tap drops that wait.
  const float tapAt = kFirstLineGrown + first - 1.3f - second / 2;
  ASSERT_GT(tapAt, now);
  until(tapAt);
  EXPECT_EQ(w.outro()->step, 0);
  ASSERT_TRUE(w.tap());
  EXPECT_FALSE(w.active("OutroHUD/Bubble"));
  EXPECT_EQ(w.outro()->step, 1);
  until(tapAt + 0.6f);
  EXPECT_EQ(w.line(), mw::Language::GetText("outro2"));
  until(kFirstLineGrown + first + 0.2f);
  EXPECT_TRUE(w.active("OutroHUD/Bubble")) << "the first line's wait ended the second line";
  EXPECT_FALSE(w.h().logged("OutroComplete"));
  ASSERT_TRUE(w.tap());
  EXPECT_TRUE(w.h().logged("OutroComplete"));
  EXPECT_FALSE(w.active("OutroHUD/Bubble"));
  until(now + second + 2);
  EXPECT_FALSE(w.active("OutroHUD/Bubble")) << "exactly two lines";
  EXPECT_EQ(w.outro()->step, 2);
}

TEST(Outro, UntouchedEachLineStaysItsReadingTimeAndTheSceneEndsByItself) {
  OutroWorld w;
  ASSERT_TRUE(w.loaded);
  const float first = mw::Outro::ReadingTime(mw::Language::GetText("outro1"));
  const float second = mw::Outro::ReadingTime(mw::Language::GetText("outro2"));
  EXPECT_GE(second, 3) << "time to read even the short line";
  EXPECT_GT(first, second) << "the longer line stays longer";
  w.wait(kFirstLineGrown + first - 0.1f);
  EXPECT_TRUE(w.active("OutroHUD/Bubble"));
  EXPECT_EQ(w.outro()->step, 0);
  w.wait(0.2f);
  EXPECT_FALSE(w.active("OutroHUD/Bubble"));
  EXPECT_EQ(w.outro()->step, 1);
  w.wait(0.5f + 0.8f + second - 0.2f);
  EXPECT_EQ(w.line(), mw::Language::GetText("outro2"));
  EXPECT_TRUE(w.active("OutroHUD/Bubble"));
  EXPECT_FALSE(w.h().logged("OutroComplete"));
  w.wait(0.2f);
  EXPECT_TRUE(w.h().logged("OutroComplete"));
  EXPECT_FALSE(w.active("OutroHUD/Bubble"));
  EXPECT_EQ(w.outro()->step, 2);
}

TEST(Outro, ReadingTimeCountsLettersNotBytes) {
  EXPECT_FLOAT_EQ(mw::Outro::ReadingTime("Ça déçoit à peine"), mw::Outro::ReadingTime("Ca decoit a peine"));
  EXPECT_FLOAT_EQ(mw::Outro::ReadingTime("\xE3\x81\x82\xE3\x81\x84"), mw::Outro::ReadingTime("ab"));
  EXPECT_GT(mw::Outro::ReadingTime("a longer line of text"), mw::Outro::ReadingTime("short"));
}

TEST(Outro, NarrowScreensShowTheLetterboxBarsAndMoveTheBubble) {
  OutroWorld narrow(640, 480);
  ASSERT_TRUE(narrow.loaded);
  EXPECT_TRUE(narrow.active("Outro/Bars"));
  EXPECT_FLOAT_EQ(narrow.local("OutroHUD/Bubble").x, 159);
  EXPECT_FLOAT_EQ(narrow.local("OutroHUD/Bubble").y, 42);
  OutroWorld hd;
  ASSERT_TRUE(hd.loaded);
  EXPECT_FALSE(hd.active("Outro/Bars"));
  EXPECT_FLOAT_EQ(hd.local("OutroHUD/Bubble").x, 62);
  EXPECT_FLOAT_EQ(hd.local("OutroHUD/Bubble").y, 19);
}

// The game with the last level finished (every piece found), started in the outro as the last level's exit
// leaves it, left untouched to the start screen; the save still holds the finished game.
class OutroWalkthrough : public ::testing::TestWithParam<const char*> {};

TEST_P(OutroWalkthrough, PlaysToTheStartScreenAndKeepsTheFinishedGame) {
  mwtest::TempDir data;
  mw::GameData finished;
  finished.lastCompleteLevel = 15;
  finished.unlockedPieces.fill(true);
  {
    const auto bytes = mw::SerializeGameData(finished);
    std::ofstream out(data.path() / ("mirthwood" + mw::SaveLoad::saveVersion + ".dat"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  mwtest::GameRun run = mwtest::RunGame(data.path(), std::string("--size ") + GetParam() + " --level 16 --script '" +
                                                         mwtest::LevelScript("outro.script") + "'");
  ASSERT_EQ(run.code, 0) << run.tail();
  ASSERT_TRUE(run.saved);
  EXPECT_EQ(run.saved->lastCompleteLevel, 15);
  EXPECT_EQ(run.saved->unlockedPieces, finished.unlockedPieces);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OutroWalkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

}  // namespace
