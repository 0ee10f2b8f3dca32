// The application root (the Main scene) on a headless engine, as the player meets it: a data folder whose
// save has played some levels, started on the start screen or straight into a level. Home of the checks
// that the player always has a way on, and of seeded random play (eng::RandomPlayer) over the real game.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/script.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/testing/harness.h"
#include "engine/testing/random_play.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/main_root.h"
#include "game/progress/game_data.h"
#include "game/scene/event_manager.h"
#include "game/scene/level.h"
#include "game/scene/level_ui.h"
#include "game/ui/level_select.h"
#include "game/ui/window_manager.h"
#include "tests/game/test_support.h"

namespace mwtest {

// A save that has completed levels up to `lastCompleteLevel`; with `firstPiece`, the first map piece too.
inline void WriteSave(const std::filesystem::path& dir, int lastCompleteLevel, bool firstPiece = true) {
  mw::GameData record;
  record.lastCompleteLevel = lastCompleteLevel;
  record.unlockedPieces[0] = firstPiece;
  const auto bytes = mw::SerializeGameData(record);
  std::ofstream(dir / "mirthwood102.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct GameRootOptions {
  int level = -1;              // -1: the start screen
  int lastCompleteLevel = 15;  // what the save has played; -1: Start writes none (the test's own, or none at all)
  bool firstPiece = true;      // whether the save holds the first map piece
  int width = 320;
  int height = 180;
  bool drawEveryFrame = false;
  float settle = 2.5f;  // seconds for the fade and the load
};

class GameRootTest : public ::testing::Test {
 public:
  using Location = mw::Main::Location;

  TempDir data;
  std::unique_ptr<eng::Harness> h;

  void SetUp() override { ResetStatics(); }
  void TearDown() override {
    h.reset();
    ResetStatics();
  }
  static void ResetStatics() {
    mw::EventManager::Clear();
    mw::Main::instance = nullptr;
    mw::Main::forcedLevel = -1;
    mw::Game::instance = nullptr;
    mw::Game::levelDone = false;
    mw::LevelSelect::instance = nullptr;
    mw::WindowManager::instance = nullptr;
  }

  void Start(const GameRootOptions& o) {
    if (o.lastCompleteLevel >= 0) WriteSave(data.path(), o.lastCompleteLevel, o.firstPiece);
    eng::HarnessOptions ho;
    ho.dataDir = data.path();
    ho.width = o.width;
    ho.height = o.height;
    ho.drawEveryFrame = o.drawEveryFrame;
    h = std::make_unique<eng::Harness>(ho);
    mw::RegisterGameClasses(h->engine().registry());
    mw::ConnectGameHooks();
    mw::Main::forcedLevel = o.level;
    std::string error;
    ASSERT_TRUE(h->load("Main", &error)) << error;
    h->seconds(o.settle);
  }
  // Straight into `level` on a save that has played every level.
  void StartIn(int level) { Start({.level = level}); }

  Location location() const { return mw::Main::instance->location; }
  mw::Level* level() const { return mw::Level::instance; }
  mw::WindowManager* windows() const { return mw::WindowManager::instance; }
  bool shown(const std::string& path) const {
    eng::Object* o = h->world().find(path);
    return o && o->activeInHierarchy();
  }
  bool waitFor(const std::function<bool()>& done, float maxSeconds = 5) {
    for (int i = 0; i < maxSeconds * 60 && !done(); ++i) h->frames(1);
    return done();
  }

  // Plays one seeded random action and its pause (at most 200 frames), and returns it as script lines.
  // `eachFrame` runs after every frame.
  std::string PlayRandomAction(eng::RandomPlayer& player, const std::function<void()>& eachFrame = {}) {
    const std::string lines = player.next();
    eng::ScriptRunner runner(h->engine());
    std::string error;
    EXPECT_TRUE(runner.load(lines, "random", error)) << error;
    const float dt = h->world().clock().fixedStep();
    for (int f = 0; f < 200 && !runner.finished(); ++f) {
      runner.beforeFrame(dt);
      h->frames(1);
      if (eachFrame) eachFrame();
    }
    EXPECT_FALSE(runner.failure()) << *runner.failure() << " in\n" << lines;
    return lines;
  }
  // `actions` seeded random actions; returns them as a script that replays them.
  std::string PlayRandomly(uint64_t seed, int actions) {
    eng::RandomPlayer player(h->engine(), seed);
    std::string script;
    for (int i = 0; i < actions && !HasFatalFailure(); ++i) script += PlayRandomAction(player);
    return script;
  }

  // Whatever came before, the player can still act: no scene change is left running, a window location
  // has its window (the back key closes it, up to three deep), in a level the options button opens the
  // options and the back key closes them, and on the menus the level list shows and offers something to
  // touch.
  void ExpectAWayOn() {
    h->seconds(6);
    mw::Main* m = mw::Main::instance;
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->busy) << "a scene change never finished";
    mw::WindowManager* wm = windows();
    for (int i = 0; i < 3 && location() == Location::WINDOW; ++i) {
      EXPECT_TRUE(wm->isOpen && wm->currentWindow && wm->currentWindow->object().activeInHierarchy())
          << "the location is a window, but none is open";
      h->back();
      h->seconds(2);
    }
    if (location() == Location::GAME) {
      ASSERT_TRUE(level());
      ASSERT_TRUE(mw::LevelUI::instance && mw::LevelUI::instance->levelButton);
      ASSERT_TRUE(h->tapObject(mw::LevelUI::instance->levelButton->path()));
      h->seconds(1);
      EXPECT_EQ(location(), Location::WINDOW) << "the options button answers";
      h->back();
      h->seconds(1);
      EXPECT_EQ(location(), Location::GAME) << "and the back key closes them";
      return;
    }
    if (location() == Location::NONE || location() == Location::LEVEL_SELECT) {
      EXPECT_TRUE(shown("Main/LevelSelect"));
    }
    EXPECT_FALSE(eng::RandomPlayer::targets(h->engine()).empty()) << "the start screen or level list offers a way on";
  }
};

}  // namespace mwtest
