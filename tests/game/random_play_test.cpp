// Random play over the start screen and two levels: hundreds of seeded random taps, drags, turns and back
// presses never open an outside link and never leave the game where the player can do nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/open_url.h"
#include "game_root_fixture.h"
#include "test_support.h"

namespace mwtest {
namespace {

namespace fs = std::filesystem;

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
  const GameRun run =
      RunGame("PATH='" + launcher.path() + "'",
              "--headless --size 320x180 --data-dir '" + data.path().string() + "' --script '" + script.string() + "'");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_FALSE(fs::exists(launcher.launched)) << "the launcher ran: " << readBytes(launcher.launched);
}

// Random play in the game's own process, then the same actions in the executable: the links it reaches
// are logged, never launched.
TEST_F(GameRootTest, RandomPlayOverTheStartScreenInTheExecutableOpensNoLink) {
  Start({.lastCompleteLevel = 3, .settle = 2});
  std::string actions;
  {
    eng::UrlOpenRecorder links;
    actions = PlayRandomly(31, 400);
    EXPECT_FALSE(links.urls().empty()) << "the play reaches a link";
  }
  FakeLauncher launcher;
  TempDir run;
  WriteSave(run.path(), 3);
  const fs::path script = run.path() / "random.script";
  std::ofstream(script) << "wait 2\n" << actions;
  const GameRun r =
      RunGame("PATH='" + launcher.path() + "'", "--headless --size 320x180 --lang English --seed 1 --data-dir '" +
                                                    run.path().string() + "' --script '" + script.string() + "'");
  EXPECT_EQ(r.code, 0) << r.output.substr(0, 2000);
  EXPECT_NE(r.output.find("open link: "), std::string::npos) << "the run reached a link";
  EXPECT_FALSE(fs::exists(launcher.launched)) << "the launcher ran: " << readBytes(launcher.launched);
}

// --- random play ---

struct RandomPlayCase {
  const char* where;
  int level;
  uint64_t seed;
};

void PrintTo(const RandomPlayCase& c, std::ostream* os) { *os << c.where << ", seed " << c.seed; }

struct RandomPlayIn : GameRootTest, ::testing::WithParamInterface<RandomPlayCase> {};

TEST_P(RandomPlayIn, FourHundredRandomActionsOpenNoLinkAndLeaveAWayOn) {
  const RandomPlayCase& c = GetParam();
  Start({.level = c.level, .lastCompleteLevel = 9, .settle = 3});
  eng::UrlOpenRecorder links;  // any link that play reaches is recorded here, never launched
  PlayRandomly(c.seed, 400);
  for (const std::string& url : links.urls()) EXPECT_TRUE(h->logged("open link: " + url));
  EXPECT_FALSE(h->logged("xdg-open"));
  ExpectAWayOn();
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomPlayIn,
                         ::testing::Values(RandomPlayCase{"StartScreen", -1, 14}, RandomPlayCase{"Level1", 1, 15},
                                           RandomPlayCase{"Level9", 9, 16}),
                         [](const auto& info) { return std::string(info.param.where); });

}  // namespace
}  // namespace mwtest
