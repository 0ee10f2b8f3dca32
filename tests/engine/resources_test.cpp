/*
 * Sets up throwaway asset roots on disk and checks how a folder listing merges them. Files are
 * written under two scratch folders, the roots are pointed at those folders, and the returned
 * names are compared exactly, order included. The roots are global state, so a guard puts the
 * earlier ones back when the test ends.
 */
#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include "tests/engine/audio_test_support.h"

namespace {

using audiotest::ScratchDir;
using audiotest::writeFile;

// Takes its copy of the roots when constructed, so it must exist before setRoots is called; the
// destructor restores them even when an assertion leaves the test early.
struct RootsGuard {
  std::vector<std::filesystem::path> saved = eng::Resources::roots();
  ~RootsGuard() { eng::Resources::setRoots(saved); }
};

TEST(Resources, ListMergesRootsSortedWithoutExtension) {
  RootsGuard guard;
  ScratchDir generated, source;
  writeFile(generated.path() / "Music" / "Track02.wav", "x");
  writeFile(generated.path() / "Music" / "Track01.wav", "x");
  writeFile(source.path() / "Music" / "Track01.wav", "x");  // shadowed: listed once
  writeFile(source.path() / "Music" / "Track00.wav", "x");
  writeFile(source.path() / "Music" / "notes.txt", "x");
  writeFile(source.path() / "Music" / ".wav", "x");              // no name before the extension
  writeFile(source.path() / "Music" / "Sub" / "Deep.wav", "x");  // only the folder itself
  std::filesystem::create_directories(source.path() / "Music" / "Folder.wav");
  eng::Resources::setRoots({generated.path(), source.path()});

  EXPECT_EQ(eng::Resources::list("Music", ".wav"), (std::vector<std::string>{"Track00", "Track01", "Track02"}));
  // The trailing slash on the folder makes no difference to the result.
  EXPECT_EQ(eng::Resources::list("Music/", ".txt"), (std::vector<std::string>{"notes"}));
  EXPECT_TRUE(eng::Resources::list("Sounds", ".wav").empty()) << "a folder no root has";
  EXPECT_TRUE(eng::Resources::list("../Music", ".wav").empty()) << "paths out of the roots are refused";
  EXPECT_TRUE(eng::Resources::list("/tmp", ".wav").empty());
}

}  // namespace
