// Random play over the start screen and two levels: hundreds of random taps, drags and back presses
// never open an outside link and never leave the game where the player can do nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/script.h"
#include "engine/platform/open_url.h"
#include "engine/scene/object.h"
#include "engine/testing/harness.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/main_root.h"
#include "game/progress/game_data.h"
#include "game/scene/event_manager.h"
#include "game/scene/level.h"
#include "game/scene/level_ui.h"
#include "game/ui/level_select.h"
#include "game/ui/window_manager.h"
#include "random_input.h"
#include "test_support.h"

namespace mwtest {
namespace {

namespace fs = std::filesystem;
using Location = mw::Main::Location;

void WriteSave(const fs::path& dir, int lastCompleteLevel) {
  mw::GameData record;
  record.lastCompleteLevel = lastCompleteLevel;
  record.unlockedPieces[0] = true;
  const auto bytes = mw::SerializeGameData(record);
  std::ofstream(dir / "mirthwood102.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A stand-in for the desktop's link launcher, first on PATH: any launch leaves a file behind.
struct FakeLauncher {
  TempDir bin;
  fs::path launched = bin.path() / "launched";
  FakeLauncher() {
    const fs::path script = bin.path() / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> '" << launched.string() << "'\n";
    ::chmod(script.c_str(), 0755);
  }
  std::string path() const { return bin.path().string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : ""); }
};

struct GameRun {
  int code = -1;
  std::string output;
};

GameRun RunGame(const std::string& env, const std::string& args) {
  GameRun r;
  FILE* p = popen((env + " " + MIRTHWOOD_BINARY + " " + args + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(OutsideLinks, AScriptedHeadlessRunLogsTheLinksOfTheStartScreenAndOpensNone) {
  FakeLauncher launcher;
  TempDir data;
  WriteSave(data.path(), 3);
  const fs::path script = data.path() / "links.script";
  std::ofstream(script) << "wait 2\ntap @Main/LevelSelect/LevelSelectHud/StartMenu/DiscordButton\nwait 1\n"
                           "expect log open link: https://\n";
  const GameRun run = RunGame("PATH='" + launcher.path() + "'",
                          "--headless --size 320x180 --data-dir '" + data.path().string() + "' --script '" +
                              script.string() + "'");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_FALSE(fs::exists(launcher.launched)) << "the launcher ran: " << readBytes(launcher.launched);
}

TEST(OutsideLinks, RandomPlayOverTheStartScreenInTheExecutableOpensNoLink) {
  FakeLauncher launcher;
  TempDir data;
  WriteSave(data.path(), 3);
  const fs::path script = data.path() / "random.script";
  std::ofstream(script) << "wait 2\n" << RandomInputScript(31);
  const GameRun run = RunGame("PATH='" + launcher.path() + "'",
                          "--headless --size 320x180 --data-dir '" + data.path().string() + "' --script '" +
                              script.string() + "'");
  EXPECT_EQ(run.code, 0) << run.output.substr(0, 2000);
  EXPECT_NE(run.output.find("open link: "), std::string::npos) << "the run reached a link";
  EXPECT_FALSE(fs::exists(launcher.launched)) << "the launcher ran: " << readBytes(launcher.launched);
}

// --- random play ---

// The application root on the headless engine, on a save that has played `completed` levels, started in
// `level` (-1: the start screen), driven by a random script.
struct RandomPlay : ::testing::Test {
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

  void Start(int level) {
    WriteSave(data.path(), 9);
    eng::HarnessOptions o;
    o.dataDir = data.path();
    o.width = 320;
    o.height = 180;
    h = std::make_unique<eng::Harness>(o);
    mw::RegisterGameClasses(h->engine().registry());
    mw::ConnectGameHooks();
    mw::Main::forcedLevel = level;
    std::string error;
    ASSERT_TRUE(h->load("Main", &error)) << error;
    h->seconds(3);
  }

  void Play(uint64_t seed) {
    eng::ScriptRunner runner(h->engine());
    std::string error;
    ASSERT_TRUE(runner.load(RandomInputScript(seed), "random", error)) << error;
    const float dt = h->world().clock().fixedStep();
    // Bounded: 400 actions take well under 20 000 frames.
    for (int frame = 0; frame < 20000 && !runner.finished(); ++frame) {
      runner.beforeFrame(dt);
      h->frames(1);
    }
    EXPECT_TRUE(runner.finished());
  }

  Location location() const { return mw::Main::instance->location; }
  bool shown(const std::string& path) const {
    eng::Object* o = h->world().find(path);
    return o && o->activeInHierarchy();
  }

  // Whatever random play left behind, the player can still act: nothing stays busy, a window location
  // has its window, and in a level the options open and close (the one way out that is always there).
  void ExpectNotFrozen() {
    h->seconds(6);
    mw::Main* m = mw::Main::instance;
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->busy) << "a scene change never finished";
    mw::WindowManager* wm = mw::WindowManager::instance;
    if (location() == Location::WINDOW) {
      EXPECT_TRUE(wm->isOpen && wm->currentWindow && wm->currentWindow->object().activeInHierarchy())
          << "the location is a window, but none is open";
      h->back();
      h->seconds(2);
    }
    if (location() == Location::WINDOW) {
      h->back();  // from help or credits, back to the options first
      h->seconds(2);
    }
    if (location() == Location::GAME) {
      ASSERT_TRUE(mw::Level::instance);
      ASSERT_TRUE(mw::LevelUI::instance && mw::LevelUI::instance->levelButton);
      ASSERT_TRUE(h->tapObject(mw::LevelUI::instance->levelButton->path()));
      h->seconds(1);
      EXPECT_EQ(location(), Location::WINDOW) << "the options button answers";
      h->back();
      h->seconds(1);
      EXPECT_EQ(location(), Location::GAME) << "and the back key closes them";
    } else if (location() == Location::NONE || location() == Location::LEVEL_SELECT) {
      EXPECT_TRUE(shown("Main/LevelSelect"));
    }
  }
};

struct RandomPlayCase {
  const char* where;
  int level;
  uint64_t seed;
};

void PrintTo(const RandomPlayCase& c, std::ostream* os) { *os << c.where << ", seed " << c.seed; }

struct RandomPlayIn : RandomPlay, ::testing::WithParamInterface<RandomPlayCase> {};

TEST_P(RandomPlayIn, FourHundredRandomActionsOpenNoLinkAndLeaveAWayOn) {
  const RandomPlayCase& c = GetParam();
  Start(c.level);
  eng::UrlOpenRecorder links;  // any link that play reaches is recorded here, never launched
  Play(c.seed);
  for (const std::string& url : links.urls()) EXPECT_TRUE(h->logged("open link: " + url));
  EXPECT_FALSE(h->logged("xdg-open"));
  ExpectNotFrozen();
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomPlayIn,
                         ::testing::Values(RandomPlayCase{"StartScreen", -1, 14}, RandomPlayCase{"Level1", 1, 15},
                                           RandomPlayCase{"Level9", 9, 16}),
                         [](const auto& info) { return std::string(info.param.where); });

}  // namespace
}  // namespace mwtest
