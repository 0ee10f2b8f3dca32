// The executable's command line, script errors and the scene checker, run as a player or CI would.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/media/image.h"
#include "test_support.h"

namespace {

using Outcome = mwtest::CommandRun;

Outcome run(const std::string& args) { return mwtest::RunBinary(args); }

std::filesystem::path tempDir(const std::string& name) {
  // The process id keeps test programs running at the same time out of each other's files. Within
  // one process the caller's name has to be unique.
  auto d = std::filesystem::temp_directory_path() / ("mirthwood-exe-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(d);
  return d;
}

TEST(Executable, OptionsAndUsage) {
  Outcome help = run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
  struct Case {
    const char* args;
    // The cases cover an unknown option, malformed and well-formed but unacceptable sizes, a
    // number out of range, and an option whose value is missing.
    const char* says;
  } bad[] = {{"--bogus", "unknown option '--bogus'"},
             {"--size 12", "--size needs WxH"},
             {"--size 720x1280", "is portrait: the game is played in landscape"},
             {"--level 40", "--level needs 0 to 16"},
             {"--seed", "--seed needs a whole number"}};
  for (auto& c : bad) {
    Outcome r = run(c.args);
    // Exit code 2 means the command line or script could not be understood; a script that ran and
    // failed an expectation gives 1.
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("usage:"), std::string::npos);
  }
}

TEST(Executable, ScriptErrorsNameTheirLine) {
  auto dir = tempDir("script");
  std::ofstream(dir / "bad.txt") << "# a walkthrough\nwait 0.5\ntap 10\n";
  Outcome r = run("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "bad.txt").string());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("bad.txt:3: 'tap' needs X Y or @path"), std::string::npos) << r.output;
  std::filesystem::remove_all(dir);
}

TEST(Executable, HeadlessScreenshotAndFailedExpectation) {
  auto dir = tempDir("shot");
  std::ofstream(dir / "s.txt") << "wait 0.1\nscreenshot " << (dir / "a.png").string() << "\nexpect log no-such-line\n";
  Outcome r =
      run("--headless --size 320x200 --data-dir " + (dir / "data").string() + " --script " + (dir / "s.txt").string());
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("s.txt:3: no log line containing 'no-such-line'"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));
  std::filesystem::remove_all(dir);
}

// Headless runs draw only the frames someone looks at; what is looked at must not depend on that: the
// fade and everything else that moves keep moving on undrawn frames.
TEST(Executable, AScreenshotIsTheSameWhetherOrNotEveryFrameWasDrawn) {
  auto dir = tempDir("lazy");
  std::optional<eng::Image> shots[2];
  for (int drawAll = 0; drawAll < 2; ++drawAll) {
    auto png = dir / ("shot" + std::to_string(drawAll) + ".png");
    // Seed, size and frame count are the same in both runs, and each has its own data directory so
    // the second can't start from what the first saved.
    Outcome r = run("--headless --size 320x180 --seed 5 --level 0 --frames 80 --data-dir " +
                    (dir / ("data" + std::to_string(drawAll))).string() + " --screenshot " + png.string() +
                    (drawAll ? " --draw-every-frame" : ""));
    ASSERT_EQ(r.code, 0) << r.output;
    shots[drawAll] = eng::readPng(png);
    // Stops here if the file could not be read, since both images are dereferenced after the loop.
    ASSERT_TRUE(shots[drawAll]) << png;
  }
  EXPECT_TRUE(shots[0]->pixels == shots[1]->pixels);
  // Mid-fade, so a fade that only moved while drawn would show here.
  eng::Rgba8 centre = shots[0]->pixel(160, 90);
  // Two black pictures would also be equal, so the centre of the 320 by 180 frame must show
  // something.
  EXPECT_GT(centre.r + centre.g + centre.b, 0);
  std::filesystem::remove_all(dir);
}

TEST(Executable, TheIntroPlaysOnlyAtTheFirstLaunchEvenWhenSkipped) {
  auto dir = tempDir("intro");
  // Both launches share this directory, and nothing else carries over from one process to the
  // next.
  const std::string data = " --data-dir " + (dir / "data").string();
  std::ofstream(dir / "first.txt") << "wait 2\nexpect active @Intro\ntap @IntroHUD/Skip\nwait 3\n"
                                      "expect active @Main/LevelSelect\nquit\n";
  std::ofstream(dir / "second.txt") << "wait 3\nexpect missing @Intro\nexpect active @Main/LevelSelect\nquit\n";
  Outcome first = run("--headless --size 320x180" + data + " --script " + (dir / "first.txt").string());
  EXPECT_EQ(first.code, 0) << first.output;
  Outcome second = run("--headless --size 320x180" + data + " --script " + (dir / "second.txt").string());
  EXPECT_EQ(second.code, 0) << second.output;
  std::filesystem::remove_all(dir);
}

TEST(Executable, EverySceneDocumentChecksClean) {
  Outcome r = run("--check-scenes");
  EXPECT_EQ(r.code, 0) << r.output;
  // Exit code 0 alone would also fit a run that checked nothing, so the report has to appear too.
  EXPECT_NE(r.output.find("checked"), std::string::npos) << r.output;
}

}  // namespace
