// The save file under process faults: kills in the middle of a save, two processes on one folder, a
// folder that cannot be written and a file that cannot be opened. Each runs in forked children.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <random>

#include "engine/core/log.h"
#include "game/progress/game_data.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "tests/game/save_folder_fixture.h"
#include "tests/game/test_support.h"

namespace {
namespace fs = std::filesystem;
using mw::Model;
using mw::SaveLoad;

const fs::path kFixtures = mwtest::sharedFixtures() / "save";

// Record number k of a run of saves: the level and the fifteen pieces spell k, so a read record tells
// which save wrote it.
void setRecord(unsigned k) {
  Model::lastCompleteLevel = static_cast<int>(k % 16);
  for (int i = 0; i < 15; ++i) Model::unlockedPieces[static_cast<size_t>(i)] = (k >> (4 + i)) & 1;
}
unsigned recordNumber(const mw::GameData& d) {
  unsigned k = static_cast<unsigned>(d.lastCompleteLevel);
  for (int i = 0; i < 15; ++i) k |= unsigned(d.unlockedPieces[static_cast<size_t>(i)]) << (4 + i);
  return k;
}

int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Runs `body` in a child process without the privileges of root (as "nobody" when the tests run as
// root, since root reads and writes whatever the permissions say), after handing it `dir`. The child's
// exit code is the body's result.
int runUnprivileged(const fs::path& dir, const std::function<int()>& body) {
  if (::getuid() == 0) {
    for (auto& e : fs::recursive_directory_iterator(dir)) EXPECT_EQ(::lchown(e.path().c_str(), 65534, 65534), 0);
    EXPECT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
  }
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
    ::_exit(body());
  }
  int status = waitFor(pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

class SaveFaultsTest : public mwtest::SaveFolderTest {
 protected:
  void TearDown() override {
    ::chmod(dir.path().c_str(), 0755);  // a test may have made the folder unwritable
    SaveFolderTest::TearDown();
  }
};

// A child saves records 1, 2, 3, ... and reports each finished save on a pipe; it is killed after a
// random number of reports has been read, at whatever point of a save it has reached. The file must then
// hold the last reported record or the one after it (finished but not yet reported), never anything else.
TEST_F(SaveFaultsTest, AKillAtAnyPointOfASaveLeavesTheLastOrThePreviousRecord) {
  std::mt19937 rng(31);
  unsigned killed = 0;
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    unsigned start = 1 + static_cast<unsigned>(round) * 1000;
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      for (unsigned k = start;; ++k) {
        setRecord(k);
        if (!SaveLoad::Save()) ::_exit(3);
        if (::write(fds[1], &k, sizeof k) != sizeof k) ::_exit(4);
      }
    }
    ::close(fds[1]);
    unsigned wanted = std::uniform_int_distribution<unsigned>(0, 6)(rng), last = 0, got = 0;
    while (got < wanted && ::read(fds[0], &last, sizeof last) == sizeof last) ++got;
    ::kill(pid, SIGKILL);
    int status = waitFor(pid);
    // The child may have finished more saves than were read so far: the last report is the last one.
    for (unsigned more = 0; ::read(fds[0], &more, sizeof more) == sizeof more; ++got) last = more;
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed with " << WEXITSTATUS(status);
    ++killed;

    SaveLoad::Load();
    if (round == 0 && got == 0 && !SaveLoad::data) continue;  // killed before its first save finished
    ASSERT_TRUE(SaveLoad::data) << "the kill left a save that cannot be read";
    unsigned k = recordNumber(*SaveLoad::data);
    if (got)
      EXPECT_TRUE(k == last || k == last + 1) << "read record " << k << ", last finished " << last;
    else
      EXPECT_TRUE(k <= start) << "read record " << k << " before record " << start << " finished";
    for (auto& name : folderNames()) EXPECT_EQ(name.find(".broken"), std::string::npos) << name;
  }
  EXPECT_EQ(killed, 25u);
}

// Two game processes on one data folder save at once: every save succeeds and the file always reads.
// A shared temporary name made one process's rename find the other's file gone.
TEST_F(SaveFaultsTest, TwoProcessesSavingInOneFolderNeverFail) {
  pid_t pids[2];
  for (int p = 0; p < 2; ++p) {
    pids[p] = ::fork();
    if (pids[p] == 0) {
      for (unsigned k = 1; k <= 150; ++k) {
        setRecord(k * 2 + static_cast<unsigned>(p));
        if (!SaveLoad::Save()) ::_exit(10 + p);
      }
      ::_exit(0);
    }
  }
  for (pid_t pid : pids) {
    int status = waitFor(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed in child " << WEXITSTATUS(status);
  }
  SaveLoad::Load();
  ASSERT_TRUE(SaveLoad::data);
  EXPECT_GE(recordNumber(*SaveLoad::data), 298u);
  EXPECT_EQ(folderNames(), std::vector<std::string>{"mirthwood102.dat"}) << "no temporary file left";
}

TEST_F(SaveFaultsTest, AReadOnlyFolderMakesSaveFailWithItsReasonAndKeepsTheLastGoodFile) {
  fs::copy_file(kFixtures / "level7-muted-music.dat", savePath());
  const std::string good = mwtest::readBytes(savePath());
  int result = runUnprivileged(dir.path(), [&] {
    if (::chmod(dir.path().c_str(), 0555) != 0) return 1;
    SaveLoad::Load();
    if (!SaveLoad::data || SaveLoad::data->lastCompleteLevel != 7) return 2;
    std::vector<std::string> lines;
    int listener = eng::addLogListener([&](std::string_view l) { lines.emplace_back(l); });
    Model::lastCompleteLevel = 9;
    bool saved = SaveLoad::Save();
    eng::removeLogListener(listener);
    if (saved) return 3;
    if (lines.size() != 1 || lines[0].find("save failed") == std::string::npos ||
        lines[0].find("Permission denied") == std::string::npos)
      return 4;
    return 0;
  });
  EXPECT_EQ(result, 0) << "1 chmod, 2 load, 3 saved anyway, 4 log line";
  EXPECT_EQ(mwtest::readBytes(savePath()), good);
  EXPECT_EQ(folderNames(), std::vector<std::string>{"mirthwood102.dat"});
}

// A whole save the player may not open (its permissions changed) is not treated as damaged: it stays
// where it is while the run starts over, and the next save keeps it aside before writing.
TEST_F(SaveFaultsTest, AnIntactButUnreadableSaveIsLeftInPlaceThenKeptAsideBeforeTheNextSave) {
  fs::copy_file(kFixtures / "level7-muted-music.dat", savePath());
  const std::string good = mwtest::readBytes(savePath());
  ::chmod(savePath().c_str(), 0);
  int result = runUnprivileged(dir.path(), [&] {
    std::vector<std::string> lines;
    int listener = eng::addLogListener([&](std::string_view l) { lines.emplace_back(l); });
    SaveLoad::Load();
    if (SaveLoad::data) return 1;
    if (lines.size() != 1 ||
        lines[0].find("could not be opened (Permission denied); it is left in place") == std::string::npos)
      return 2;
    struct stat st {};
    if (::stat(savePath().c_str(), &st) != 0) return 3;  // still there, under its own name
    Model::Init();
    Model::lastCompleteLevel = 2;
    if (!SaveLoad::Save()) return 4;
    eng::removeLogListener(listener);
    return 0;
  });
  EXPECT_EQ(result, 0) << "1 read, 2 log line, 3 moved, 4 save failed";
  ::chmod((dir.path() / "mirthwood102.dat.broken").c_str(), 0644);
  EXPECT_EQ(mwtest::readBytes(dir.path() / "mirthwood102.dat.broken"), good);
  SaveLoad::Load();
  ASSERT_TRUE(SaveLoad::data);
  EXPECT_EQ(SaveLoad::data->lastCompleteLevel, 2);
}

}  // namespace
