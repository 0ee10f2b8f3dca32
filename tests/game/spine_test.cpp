// The application root and the game controller on a minimal root scene: first navigation, scene changes
// behind the fade, the back key while busy, resuming a hidden level, and what follows a completed level.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/resources.h"
#include "engine/testing/harness.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/main_root.h"
#include "game/progress/game_data.h"
#include "game/progress/model.h"
#include "game/scene/event_manager.h"
#include "game/scene/level.h"
#include "game/scene/view.h"

namespace {

using mw::Main;

// Each test calls start itself, because the save and the root scene differ from test to test.
struct SpineTest : ::testing::Test {
  std::unique_ptr<eng::Harness> h;

  // Everything the application root reads at start-up must be in place before load: the registered
  // classes, the save file and the static forcedLevel. An empty save writes no file, which stands
  // for a fresh install.
  void start(std::optional<mw::GameData> save, const char* rootScene = "Main") {
    // Event subscriptions are static, so those of an earlier test are dropped before the new scene
    // loads.
    mw::EventManager::Clear();
    h = std::make_unique<eng::Harness>(
        eng::HarnessOptions{1280, 720, 1, {}, {std::string(MIRTHWOOD_TEST_DATA) + "/spine"}});
    mw::RegisterGameClasses(h->engine().registry());
    if (save) {
      std::filesystem::create_directories(h->dataDir());
      auto bytes = mw::SerializeGameData(*save);
      std::ofstream(h->dataDir() / "mirthwood102.dat", std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Main::forcedLevel = -1;
    ASSERT_TRUE(h->load(rootScene));
  }
  ~SpineTest() override {
    // Cleared after the harness is gone, so nothing its objects registered remains for the next
    // test.
    h.reset();
    mw::EventManager::Clear();
  }
  static mw::GameData saveAt(int level) {
    mw::GameData d;
    d.lastCompleteLevel = level;
    d.unlockedPieces[0] = true;
    return d;
  }
  std::string scene() const {
    auto* s = h->world().activeScene();
    return s ? s->name() : "";
  }
};

TEST_F(SpineTest, AFreshInstallGoesToTheIntroEvenWithAStartingLevel) {
  start(std::nullopt, "MainStartingLevel5");
  ASSERT_EQ(Main::instance->startingLevel, 5);
  // Without a save, the intro wins over the starting level 5 set in the scene.
  EXPECT_TRUE(h->logged("GotoLevel 0"));
  EXPECT_TRUE(Main::instance->busy);
  h->seconds(1.1f);
  EXPECT_EQ(scene(), "Level0");
  EXPECT_EQ(Main::instance->location, Main::Location::INTRO);
  EXPECT_FALSE(mw::Game::instance->object().activeSelf()) << "no HUD during cutscenes";
}

TEST_F(SpineTest, WithASaveTheStartingLevelOpensAtOnce) {
  start(saveAt(3), "MainStartingLevel5");
  EXPECT_TRUE(h->logged("GotoLevel 5"));
}

TEST_F(SpineTest, WithASaveTheStartScreenFadesInFromBlack) {
  start(saveAt(3));
  EXPECT_EQ(Main::instance->location, Main::Location::NONE);
  EXPECT_FALSE(h->logged("GotoLevel"));
  float a0 = Main::instance->alpha();
  h->seconds(0.5f);
  EXPECT_EQ(a0, 1.0f);
  // The black cover fades by 0.8 per second: 0.6 after half a second, and gone after 1.25 s. At
  // 1.5 s it must be exactly 0, not negative.
  EXPECT_NEAR(Main::instance->alpha(), 1.0f - 0.8f * 0.5f, 0.03f);
  h->seconds(1.0f);
  EXPECT_EQ(Main::instance->alpha(), 0.0f);
}

TEST_F(SpineTest, TheBackKeyDoesNothingWhileASceneChangeIsUnderWay) {
  start(saveAt(3));
  mw::Game::instance->GotoLevel(2);
  // Ten frames are too few to finish the change, so the back key arrives in the middle of it.
  h->frames(10);
  ASSERT_TRUE(Main::instance->busy);
  h->back();
  EXPECT_EQ(Main::instance->location, Main::Location::NONE);
  h->seconds(1.0f);
  EXPECT_EQ(scene(), "Level2");
  EXPECT_EQ(Main::instance->location, Main::Location::GAME);
  EXPECT_FALSE(Main::instance->busy);
  EXPECT_TRUE(mw::Game::instance->object().activeSelf()) << "the HUD shows in story levels";
}

TEST_F(SpineTest, ALevelLeftForTheMenusResumesAsItWasAndPlayLoadsAFreshCopy) {
  start(saveAt(3));
  mw::Game::instance->GotoLevel(2);
  h->seconds(1.2f);
  mw::Level* first = mw::Level::instance;
  ASSERT_TRUE(first);
  // View 1 marks this copy: a resumed level still shows it, while a freshly loaded one starts at
  // view 0.
  first->OpenView(1);
  mw::Game::instance->FromGameToLevelSelect(false);
  EXPECT_NE(Main::instance->location, Main::Location::LEVEL_SELECT) << "the level holds still a moment first";
  h->seconds(mw::Level::COMPLETE_PAUSE + 1.0f);
  EXPECT_EQ(Main::instance->location, Main::Location::LEVEL_SELECT);
  EXPECT_FALSE(first->object().activeSelf()) << "hidden, not destroyed";
  Main::instance->BackToGame();
  h->frames(1);
  EXPECT_EQ(Main::instance->location, Main::Location::GAME);
  EXPECT_EQ(mw::Level::instance, first);
  EXPECT_EQ(first->currentViewId, 1) << "the same view, state intact";
  h->back();
  EXPECT_EQ(first->currentViewId, 0) << "the back key acts on the level again";

  // A weak reference tells whether the old object was destroyed; the raw pointer first must not be
  // used after the next GotoLevel.
  eng::Weak<eng::Object> old(&first->object());
  mw::Game::instance->GotoLevel(2);
  h->seconds(1.2f);
  EXPECT_FALSE(old) << "the hidden copy is discarded";
  ASSERT_TRUE(mw::Level::instance);
  EXPECT_EQ(mw::Level::instance->currentViewId, 0);
}

TEST_F(SpineTest, WhatFollowsACompletedLevel) {
  start(saveAt(13));
  auto complete = [&](int level) {
    mw::Game::instance->GotoLevel(level);
    // Waits until the scene change is over, so Level::instance is the requested level and not the
    // one before.
    h->seconds(1.2f);
    mw::Level::instance->LevelComplete();
    h->frames(1);
  };
  // The file's write time shows whether a save happened without reading its contents.
  auto saved = [&] { return std::filesystem::last_write_time(h->dataDir() / "mirthwood102.dat"); };
  auto before = saved();
  complete(14);
  EXPECT_EQ(mw::Model::lastCompleteLevel, 14);
  auto after = saved();
  EXPECT_NE(before, after) << "a new highest level is saved";
  EXPECT_NE(Main::instance->location, Main::Location::LEVEL_SELECT) << "the level holds still a moment first";
  h->seconds(mw::Level::COMPLETE_PAUSE + 1.0f);
  EXPECT_EQ(Main::instance->location, Main::Location::LEVEL_SELECT);
  // Level 14 is already the highest completed, so finishing it again must leave the file
  // untouched.
  complete(14);
  EXPECT_EQ(saved(), after) << "a replay saves nothing";

  // Drops earlier lines, so the GotoLevel 16 found below must come from completing level 15.
  h->clearLogs();
  complete(15);
  // The pause alone is enough here, because the outro starts without a stop at the level list.
  h->seconds(mw::Level::COMPLETE_PAUSE);
  EXPECT_TRUE(h->logged("GotoLevel 16")) << "the outro follows the last level directly";
  h->seconds(1.2f);
  EXPECT_EQ(scene(), "Level16");
  EXPECT_EQ(Main::instance->location, Main::Location::OUTRO);
  EXPECT_FALSE(mw::Game::instance->object().activeSelf());
}

}  // namespace
