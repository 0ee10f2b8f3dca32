// Every input that once made a fuzzer fail (a crash, a hang, a sanitizer report, a broken check) runs
// here through the same entry point, under the test build's sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "fuzz/fuzz_targets.h"

namespace {
namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryKeptInputRunsCleanThroughItsReader) {
  const fs::path root = MIRTHWOOD_FUZZ_REGRESSIONS;
  ASSERT_TRUE(fs::is_directory(root)) << root;
  eng::setLogToStderr(false);
  size_t ran = 0;
  for (auto& dir : fs::directory_iterator(root)) {
    const fuzz::Target* target = fuzz::findTarget(dir.path().filename().string());
    ASSERT_TRUE(target) << "no fuzz target named " << dir.path().filename();
    std::vector<fs::path> inputs;
    for (auto& f : fs::directory_iterator(dir.path())) inputs.push_back(f.path());
    std::sort(inputs.begin(), inputs.end());
    for (auto& input : inputs) {
      SCOPED_TRACE(input.string());
      auto bytes = eng::readFile(input);
      ASSERT_TRUE(bytes);
      target->run(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
      ++ran;
    }
  }
  eng::setLogToStderr(true);
  EXPECT_GT(ran, 0u);
}

}  // namespace
