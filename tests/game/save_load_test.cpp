/*
 * Runs SaveLoad against a real folder on disk and checks what lands there, what is read back and
 * what is logged. Progress travels from Model through Save into the file, and back through Load
 * into SaveLoad::data, from which Model::Init fills Model again; a test that looks at Model after
 * a Load therefore calls Init first. SaveLoad and Model hold static state, so each step inside a
 * test builds on the ones before it. File contents are compared byte by byte with stored fixtures,
 * which pins the format as well as the values.
 */
#include "game/progress/save_load.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include "game/progress/model.h"
#include "tests/game/save_folder_fixture.h"
#include "tests/game/test_support.h"

namespace {
namespace fs = std::filesystem;
using mw::Model;
using mw::SaveLoad;

const fs::path kFixtures = mwtest::sharedFixtures() / "save";

class SaveLoadTest : public mwtest::SaveFolderTest {
 protected:
  // Replaces any save already in place, so a test may call it after an earlier Save; without
  // overwrite_existing, copy_file would throw there.
  void installFixture(const char* name) {
    fs::copy_file(kFixtures / name, savePath(), fs::copy_options::overwrite_existing);
  }
};

TEST_F(SaveLoadTest, SavesWhereTheFolderSaysAndReadsBackTheSameRecord) {
  // The folder does not exist yet, so this Save also has to create it.
  fs::path sub = dir.path() / "not-yet-created";
  SaveLoad::SetDirectory(sub);
  EXPECT_EQ(SaveLoad::SavePath(), sub / "mirthwood102.dat");
  Model::lastCompleteLevel = 6;
  Model::unlockedPieces[14] = true;
  // The three values come back in the same order below as muteSound, muteMusic and enableHaptics;
  // true, false, false tells the first one from the other two.
  SaveLoad::SetSettingsSource([] { return mw::SavedSettings{true, false, false}; });
  ASSERT_TRUE(SaveLoad::Save());

  // Emptied so that the values checked below can come from the file alone and not from memory.
  SaveLoad::data.reset();
  SaveLoad::Load();
  ASSERT_TRUE(SaveLoad::data);
  EXPECT_TRUE(SaveLoad::data->muteSound);
  EXPECT_FALSE(SaveLoad::data->muteMusic);
  EXPECT_FALSE(SaveLoad::data->enableHaptics);
  EXPECT_EQ(SaveLoad::data->lastCompleteLevel, 6);
  Model::Init();
  EXPECT_FALSE(Model::firstRun);
  EXPECT_EQ(Model::lastCompleteLevel, 6);
  EXPECT_TRUE(Model::unlockedPieces[0] && Model::unlockedPieces[14]);
  // Piece 0 is unlocked although the test set just piece 14, so the count is 2, and it also shows
  // that no other flag was switched on by the trip through the file.
  EXPECT_EQ(std::count(Model::unlockedPieces.begin(), Model::unlockedPieces.end(), true), 2);
  EXPECT_EQ(fs::directory_iterator(sub)->path().filename(), "mirthwood102.dat") << "no temporary file left behind";
}

TEST_F(SaveLoadTest, WithoutASettingsSourceTheLoadedSettingsAreKeptOrTheFirstRunDefaultsUsed) {
  ASSERT_TRUE(SaveLoad::Save());
  // Nothing has been loaded here, so Save writes the defaults. Comparing whole files means that a
  // change to the layout or to a default fails here even if Load could still read the result.
  EXPECT_EQ(mwtest::readBytes(savePath()), mwtest::readBytes(kFixtures / "fresh-defaults.dat"));

  installFixture("level7-muted-music.dat");
  SaveLoad::Load();
  // Save takes the progress from Model, so Init has to bring the loaded record there first;
  // otherwise the next Save would write back the old progress and the bytes would differ.
  Model::Init();
  ASSERT_TRUE(SaveLoad::Save());
  EXPECT_EQ(mwtest::readBytes(savePath()), mwtest::readBytes(kFixtures / "level7-muted-music.dat"));
}

TEST_F(SaveLoadTest, AFileThatCannotBeReadIsKeptAsideAndTheGameStartsAsOnAFirstRun) {
  std::string good = mwtest::readBytes(kFixtures / "all-pieces-no-haptics.dat");
  std::string unknownRecord = good;
  // The explicit length 5 matters: the literal contains zero bytes, and a string built without it
  // would end after the second byte. Inserting at size() - 1 keeps the file's original last byte
  // last, so the foreign record sits inside an otherwise whole file.
  unknownRecord.insert(unknownRecord.size() - 1, std::string("\x20\x01\x00\x00\x00", 5));
  struct Case {
    const char* what;
    std::string bytes;
  };
  // In the garbage case the literal is split after \x7f because a hex escape takes in every hex
  // digit that follows, and the E of ELF is one.
  const Case cases[] = {
      {"truncated", good.substr(0, 150)},
      {"garbage",
       "\x7f"
       "ELF this is not a save file at all"},
      {"unknown record type", unknownRecord},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    mwtest::writeBytes(savePath(), c.bytes);
    // A new recorder for each case, so the count of exactly one line below covers this Load alone.
    mwtest::LogRecorder log;
    SaveLoad::Load();
    EXPECT_FALSE(SaveLoad::data);
    Model::Init();
    EXPECT_TRUE(Model::firstRun);
    EXPECT_EQ(Model::lastCompleteLevel, 0);

    // The cases share one folder and the kept files pile up: the first gets the bare .broken name,
    // the second .broken.1 and the third .broken.2.
    std::string aside = n == 0 ? "mirthwood102.dat.broken" : "mirthwood102.dat.broken." + std::to_string(n);
    EXPECT_FALSE(fs::exists(savePath()));
    EXPECT_EQ(mwtest::readBytes(dir.path() / aside), c.bytes) << "kept, not deleted";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("kept as " + aside), std::string::npos) << log.lines[0];
    ++n;
  }
  // The next save starts a new file; the broken ones stay.
  ASSERT_TRUE(SaveLoad::Save());
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"mirthwood102.dat", "mirthwood102.dat.broken",
                                                     "mirthwood102.dat.broken.1", "mirthwood102.dat.broken.2"}));
}

TEST_F(SaveLoadTest, AFolderInPlaceOfTheSaveFileIsLeftAloneAndNeverSavedOver) {
  // This makes the save path itself a folder with something in it, so the later check can tell
  // whether its contents survived.
  fs::create_directories(savePath() / "inner");
  mwtest::LogRecorder log;
  SaveLoad::Load();
  EXPECT_FALSE(SaveLoad::data);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("is not a save file (a folder is there); starting as a first run"), std::string::npos)
      << log.lines[0];
  EXPECT_FALSE(SaveLoad::Save());
  EXPECT_TRUE(fs::is_directory(savePath() / "inner"));
  // A single name in the listing shows that the folder was not moved to a .broken name either, and
  // that the refused Save left no temporary file.
  EXPECT_EQ(folderNames(), std::vector<std::string>{"mirthwood102.dat"});
}

// Every damaged file is kept under a name of its own, however many were kept before: the numbering goes
// on past the highest kept number instead of giving up and letting the next save replace the file.
TEST_F(SaveLoadTest, DamagedFilesAreKeptAsideUnderNewNamesEvenWhenManyExist) {
  mwtest::writeBytes(dir.path() / "mirthwood102.dat.broken", "kept 0");
  for (int n = 1; n <= 999; ++n)
    mwtest::writeBytes(dir.path() / ("mirthwood102.dat.broken." + std::to_string(n)), "kept");
  // The gap from 1000 to 1499 is deliberate: a search for the first free number would pick 1000,
  // while counting on from the highest gives 1501 in the first round and 1502 in the second.
  mwtest::writeBytes(dir.path() / "mirthwood102.dat.broken.1500", "kept 1500");
  for (int round = 0; round < 2; ++round) {
    mwtest::writeBytes(savePath(), "damaged " + std::to_string(round));
    mwtest::LogRecorder log;
    SaveLoad::Load();
    ASSERT_EQ(log.lines.size(), 1u);
    std::string kept = "mirthwood102.dat.broken." + std::to_string(1501 + round);
    EXPECT_NE(log.lines[0].find("kept as " + kept), std::string::npos) << log.lines[0];
    EXPECT_EQ(mwtest::readBytes(dir.path() / kept), "damaged " + std::to_string(round));
    // Puts a good save back in the freed place; the next round then damages that one.
    ASSERT_TRUE(SaveLoad::Save());
  }
  EXPECT_EQ(mwtest::readBytes(dir.path() / "mirthwood102.dat.broken"), "kept 0");
  EXPECT_EQ(mwtest::readBytes(dir.path() / "mirthwood102.dat.broken.999"), "kept");
  EXPECT_EQ(mwtest::readBytes(dir.path() / "mirthwood102.dat.broken.1500"), "kept 1500");
}

// A process killed before its rename leaves its temporary file; old ones go at the next start, while a
// fresh one may belong to another game process that is writing right now.
TEST_F(SaveLoadTest, TemporaryFilesOfKilledSavesAreRemovedOnceTheyAreOld) {
  mwtest::writeBytes(dir.path() / ".mirthwood102.dat.Ab12Cd", "killed an hour ago");
  mwtest::writeBytes(dir.path() / ".mirthwood102.dat.Xy34Zw", "being written now");
  mwtest::writeBytes(dir.path() / ".other.dat.Ab12Cd", "not ours");
  fs::last_write_time(dir.path() / ".mirthwood102.dat.Ab12Cd",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  // Aged like the first file, so nothing but its different name can protect it from the clean-up.
  fs::last_write_time(dir.path() / ".other.dat.Ab12Cd", fs::file_time_type::clock::now() - std::chrono::hours(1));
  SaveLoad::Load();
  EXPECT_EQ(folderNames(), (std::vector<std::string>{".mirthwood102.dat.Xy34Zw", ".other.dat.Ab12Cd"}));
}

TEST_F(SaveLoadTest, AFileFarLargerThanASaveIsNotReadWholeAndIsKeptAside) {
  // A valid record followed by a long run of zeros: the reader stops at its size limit.
  std::string bytes = mwtest::readBytes(kFixtures / "level7-muted-music.dat") + std::string(8 << 20, '\0');
  mwtest::writeBytes(savePath(), bytes);
  mwtest::LogRecorder log;
  SaveLoad::Load();
  EXPECT_FALSE(SaveLoad::data);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("larger than any save"), std::string::npos) << log.lines[0];
  // Comparing the full size shows that the file was moved aside uncut, without reading it all
  // back.
  EXPECT_EQ(fs::file_size(dir.path() / "mirthwood102.dat.broken"), bytes.size());
}

TEST_F(SaveLoadTest, NoFileMeansAFirstRunAndDeletingTheFileBringsItBack) {
  mwtest::LogRecorder log;
  SaveLoad::Load();
  EXPECT_FALSE(SaveLoad::data);
  EXPECT_TRUE(log.lines.empty()) << "a first run is not an error";

  installFixture("level7-muted-music.dat");
  SaveLoad::Load();
  Model::Init();
  EXPECT_FALSE(Model::firstRun);

  fs::remove(savePath());
  // Load has to clear the data of the earlier load when the file is gone; if it stayed, Init would
  // bring the old progress back and firstRun would be false.
  SaveLoad::Load();
  Model::Init();
  EXPECT_TRUE(Model::firstRun);
  EXPECT_EQ(Model::lastCompleteLevel, 0);
  EXPECT_EQ(std::count(Model::unlockedPieces.begin(), Model::unlockedPieces.end(), true), 1);
}

// Root may write anywhere, so the failures are made in ways permissions cannot bypass.
TEST_F(SaveLoadTest, AFailedWriteLeavesTheOldSaveWhole) {
  installFixture("level7-muted-music.dat");
  const std::string old = mwtest::readBytes(savePath());
  Model::lastCompleteLevel = 12;

  {  // the disk fills up in the middle of the write
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write fails with an error that Save can handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // The soft limit alone is lowered, so it can be raised again without privileges. A save must
    // be longer than 100 bytes for the write to break off in the middle.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = SaveLoad::Save();
    // The limit and the signal handler are restored before any check, because the limit holds for
    // every file this process writes, including a redirected test report.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_EQ(mwtest::readBytes(savePath()), old);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"mirthwood102.dat"}) << "the partial file is removed";
  }
  // Model still holds level 12, so the same Save now succeeds, which shows that the failure came
  // from the limit and left nothing blocking the next attempt.
  EXPECT_TRUE(SaveLoad::Save());
  SaveLoad::Load();
  EXPECT_EQ(SaveLoad::data->lastCompleteLevel, 12);
}

TEST_F(SaveLoadTest, WithoutADataFolderNothingIsReadOrWritten) {
  // An empty path stands for having no data folder; Load and Save must then both give up, with two
  // log lines in all.
  SaveLoad::SetDirectory({});
  mwtest::LogRecorder log;
  SaveLoad::Load();
  EXPECT_FALSE(SaveLoad::data);
  EXPECT_FALSE(SaveLoad::Save());
  EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
