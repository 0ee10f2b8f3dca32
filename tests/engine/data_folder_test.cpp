/*
 * Tests eng::DataFolder on real directories: where the default root lands, when the folder is
 * created, how writes replace or extend files, which names are refused and how an unusable folder
 * fails. Tests that touch the disk work inside their own TempDir. The application root is shared
 * by the process, so the test that changes it sets the default again at its end.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/engine/platform_test_support.h"

namespace fs = std::filesystem;

namespace {

// Directory iteration has no fixed order, so the names are sorted to be compared with literal
// lists. Subfolders are listed but not entered.
std::vector<std::string> listFolder(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(DataFolder, DefaultRootFollowsXdgThenHome) {
  struct Case {
    // nullopt stands for an unset variable, kept apart from an empty one; both must fall back to
    // HOME.
    std::optional<std::string> xdg, home;
    std::string expected;
  } cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/mirthwood"},
      {std::nullopt, "/home/ann", "/home/ann/.local/share/mirthwood"},
      {"", "/home/ann", "/home/ann/.local/share/mirthwood"},
      {"relative/dir", "/home/ann", "/home/ann/.local/share/mirthwood"},  // relative values are invalid
  };
  for (const auto& c : cases) {
    test::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    test::ScopedEnv home("HOME", c.home);
    EXPECT_EQ(eng::DataFolder::defaultRoot(), fs::path(c.expected)) << c.xdg.value_or("(unset)");
  }
}

TEST(DataFolder, OverrideIsCreatedWithParentsOnFirstUse) {
  test::TempDir tmp;
  fs::path root = tmp.path() / "a" / "b" / "data";
  eng::DataFolder::setAppRoot(root);
  eng::DataFolder& folder = eng::DataFolder::app();
  EXPECT_EQ(folder.root(), root);
  EXPECT_FALSE(fs::exists(root)) << "nothing is created before it is needed";
  ASSERT_TRUE(folder.writeAtomic("save.json", "{}"));
  EXPECT_TRUE(fs::is_directory(root));
  EXPECT_EQ(folder.read("save.json"), "{}");
  // Compares addresses: app() must hand out the same object each time.
  EXPECT_EQ(&eng::DataFolder::app(), &folder);
  // Without this, later tests in the same process would still have an application root inside this
  // test's folder.
  eng::DataFolder::setAppRoot(eng::DataFolder::defaultRoot());
}

TEST(DataFolder, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
  test::TempDir tmp;
  eng::DataFolder folder(tmp.path());
  ASSERT_TRUE(folder.writeAtomic("save.json", std::string(5000, 'o')));
  ASSERT_TRUE(folder.writeAtomic("save.json", "new"));
  EXPECT_EQ(folder.read("save.json"), "new") << "a shorter write must not keep the old tail";
  // Listing the whole folder catches a leftover temporary file whatever its name.
  EXPECT_EQ(listFolder(tmp.path()), std::vector<std::string>{"save.json"});

  // A failed rename (the target is a folder) reports failure and cleans its temporary file up.
  fs::create_directory(tmp.path() / "blocked");
  EXPECT_FALSE(folder.writeAtomic("blocked", "x"));
  EXPECT_EQ(listFolder(tmp.path()), (std::vector<std::string>{"blocked", "save.json"}));

  // The first append has to create the file, the second to keep what is there.
  ASSERT_TRUE(folder.append("log.jsonl", "a\n"));
  ASSERT_TRUE(folder.append("log.jsonl", "b\n"));
  EXPECT_EQ(folder.read("log.jsonl"), "a\nb\n");
}

TEST(DataFolder, RefusesNamesThatLeaveTheFolder) {
  test::TempDir tmp;
  eng::DataFolder folder(tmp.path() / "data");
  // The backslash name is refused although Linux allows that character in a file name.
  for (std::string_view bad : {"", ".", "..", "../escape", "sub/file", "/etc/passwd", "a\\b"}) {
    EXPECT_FALSE(folder.file(bad)) << bad;
    EXPECT_FALSE(folder.writeAtomic(bad, "x")) << bad;
  }
  // From tmp/data, "../escape" would land here, beside the data folder.
  EXPECT_FALSE(fs::exists(tmp.path() / "escape"));
  EXPECT_TRUE(folder.file("save.json"));
}

TEST(DataFolder, UnusableFolderFailsQuietlyAndLogsOnce) {
  test::TempDir tmp;
  std::ofstream(tmp.path() / "plainfile") << "x";
  // A folder below a regular file can never be created, even by root.
  eng::DataFolder folder(tmp.path() / "plainfile" / "data");
  test::LogCapture log;
  EXPECT_FALSE(folder.ensureExists());
  EXPECT_FALSE(folder.writeAtomic("save.json", "{}"));
  EXPECT_FALSE(folder.append("log", "x"));
  EXPECT_FALSE(folder.read("save.json"));
  // Four calls failed above, yet they share one log line.
  EXPECT_EQ(log.lines().size(), 1u);
}
