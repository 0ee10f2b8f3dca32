// Every built level can be completed by the autoplay, which only follows the hint engine (and skips
// puzzles through the hints window) and, under the tutorial, what the tutorial points at, from a fresh
// data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class Autoplay : public ::testing::TestWithParam<int> {};

TEST_P(Autoplay, CompletesTheLevelFromAFreshDataFolder) {
  int level = GetParam();
  auto dir = std::filesystem::temp_directory_path() /
             ("mirthwood-autoplay-" + std::to_string(level) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::string cmd = std::string(MIRTHWOOD_BINARY) + " --headless --size 640x360 --seed 7 --data-dir " + dir.string() +
                    " --level " + std::to_string(level) + " --autoplay 2>&1";
  std::string output;
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_TRUE(p);
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
  int status = pclose(p);
  ASSERT_TRUE(WIFEXITED(status));
  std::string lastLines = output.size() > 3000 ? output.substr(output.size() - 3000) : output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << lastLines;
  EXPECT_NE(output.find("autoplay: level complete"), std::string::npos) << lastLines;
  std::ifstream in(dir / "analytics.jsonl");
  std::stringstream events;
  events << in.rdbuf();
  EXPECT_NE(events.str().find("\"LevelComplete_" + std::to_string(level) + "\""), std::string::npos);
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(BuiltLevels, Autoplay, ::testing::Values(1, 2, 3, 4, 9), [](const auto& info) {
  return "Level" + std::to_string(info.param);
});

}  // namespace
