#include "game/progress/save_load.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "game/progress/model.h"

namespace mw {
namespace fs = std::filesystem;
namespace {

fs::path& directoryRef() {
  static fs::path dir;
  return dir;
}

std::function<SavedSettings()>& settingsSourceRef() {
  static std::function<SavedSettings()> source;
  return source;
}

std::string errnoText(int err) { return std::strerror(err); }

// After a rename the folder entry itself must reach the disk too, or a crash can bring back the old file.
void syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// A save record is a few hundred bytes; anything far larger is not a save, and is never read whole.
constexpr std::size_t kMaxSaveBytes = 64 * 1024;

// Set when the file at the save path must be kept aside before a save may replace it: it could not be
// read at start (a passing fault such as its permissions) or could not be moved aside then.
std::string& pendingKeepAsideRef() {
  static std::string reason;
  return reason;
}

// Moves `from` to `to` unless `to` exists; false with errno otherwise (EEXIST when the name is taken).
bool renameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // File systems without the flag: a hard link fails on an existing name, then the old name goes.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

// The first free ".broken" name: past the highest number kept so far, so earlier kept files are never
// replaced however many there are.
std::uint64_t nextAsideNumber(const fs::path& path) {
  const std::string stem = path.filename().string() + ".broken";
  std::uint64_t next = 0;
  std::error_code ec;
  for (auto it = fs::directory_iterator(path.parent_path(), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name == stem) {
      next = std::max<std::uint64_t>(next, 1);
    } else if (name.size() > stem.size() + 1 && name.starts_with(stem + ".")) {
      std::string digits = name.substr(stem.size() + 1);
      if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
      next = std::max<std::uint64_t>(next, std::stoull(digits) + 1);
    }
  }
  return next;
}

// Moves an unreadable save out of the way so it is neither lost nor read again. False when it stays.
bool keepAside(const fs::path& path, const std::string& reason) {
  int err = 0;
  for (std::uint64_t n = nextAsideNumber(path), tries = 0; tries < 100; ++n, ++tries) {
    fs::path target = path;
    target += n == 0 ? std::string(".broken") : ".broken." + std::to_string(n);
    if (renameNoReplace(path, target)) {
      syncDirectory(path.parent_path());
      eng::log("SaveLoad: " + path.filename().string() + " could not be read (" + reason + "); kept as " +
               target.filename().string());
      return true;
    }
    err = errno;
    if (err != EEXIST) break;  // another process took the name: try the next one
  }
  eng::log("SaveLoad: " + path.filename().string() + " could not be read (" + reason + ") nor moved aside (" +
           errnoText(err) + "); it stays, and no save replaces it");
  return false;
}

enum class ReadOutcome { Read, Missing, NotAFile, Unreadable, TooLarge };

// Reads the save file without ever holding more than the size limit of it.
ReadOutcome readSave(const fs::path& path, std::string& bytes, std::string& reason) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    reason = errnoText(errno);
    return ReadOutcome::Unreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    reason = S_ISDIR(st.st_mode)   ? "a folder is there"
             : S_ISLNK(st.st_mode) ? "a symbolic link is there"
                                   : "not a plain file";
    return ReadOutcome::NotAFile;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    reason = errnoText(errno);
    return ReadOutcome::Unreadable;
  }
  bytes.assign(kMaxSaveBytes + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = errnoText(errno);
      ::close(fd);
      return ReadOutcome::Unreadable;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  if (got > kMaxSaveBytes) {
    reason = "larger than any save (over " + std::to_string(kMaxSaveBytes) + " bytes)";
    return ReadOutcome::TooLarge;
  }
  return ReadOutcome::Read;
}

// Temporary files of saves killed before their rename; a live writer's file is never this old.
void removeStaleTemporaries(const fs::path& path) {
  const std::string prefix = "." + path.filename().string() + ".";
  std::error_code ec;
  auto now = fs::file_time_type::clock::now();
  for (auto it = fs::directory_iterator(path.parent_path(), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) continue;
    std::error_code e2;
    auto when = fs::last_write_time(it->path(), e2);
    if (!e2 && now - when > std::chrono::minutes(10) && fs::is_regular_file(fs::symlink_status(it->path(), e2)))
      fs::remove(it->path(), e2);
  }
}

}  // namespace

void SaveLoad::SetDirectory(fs::path directory) { directoryRef() = std::move(directory); }
const fs::path& SaveLoad::Directory() { return directoryRef(); }
fs::path SaveLoad::SavePath() { return Directory() / ("mirthwood" + saveVersion + ".dat"); }
void SaveLoad::SetSettingsSource(std::function<SavedSettings()> source) { settingsSourceRef() = std::move(source); }

void SaveLoad::Load() {
  data.reset();
  pendingKeepAsideRef().clear();
  if (Directory().empty()) {
    eng::log("SaveLoad: no data folder set, starting as a first run");
    return;
  }
  fs::path path = SavePath();
  removeStaleTemporaries(path);
  std::string bytes, reason;
  switch (readSave(path, bytes, reason)) {
    case ReadOutcome::Missing:
      return;  // first run
    case ReadOutcome::NotAFile:
      eng::log("SaveLoad: " + path.string() + " is not a save file (" + reason +
               "); starting as a first run and leaving it as it is");
      return;
    case ReadOutcome::Unreadable:
      // Permissions or a passing I/O fault: the file may be whole, so it stays where it is.
      eng::log("SaveLoad: " + path.string() + " could not be opened (" + reason +
               "); it is left in place and progress starts over for this run; it is kept aside before the next save");
      pendingKeepAsideRef() = "could not be opened at start: " + reason;
      return;
    case ReadOutcome::TooLarge:
      if (!keepAside(path, reason)) pendingKeepAsideRef() = reason;
      return;
    case ReadOutcome::Read:
      break;
  }
  auto read = DeserializeGameData(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (auto* err = std::get_if<GameDataReadError>(&read)) {
    if (!keepAside(path, err->message)) pendingKeepAsideRef() = err->message;
    return;
  }
  data = std::get<GameData>(read);
}

bool SaveLoad::Save() {
  SavedSettings settings;
  if (settingsSourceRef()) {
    settings = settingsSourceRef()();
  } else if (data) {
    settings = {data->muteSound, data->muteMusic, data->enableHaptics};
  }
  GameData record;
  record.muteSound = settings.muteSound;
  record.muteMusic = settings.muteMusic;
  record.enableHaptics = settings.enableHaptics;
  record.lastCompleteLevel = Model::lastCompleteLevel;
  record.unlockedPieces = Model::unlockedPieces;
  data = record;

  if (Directory().empty()) {
    eng::log("SaveLoad: save failed: no data folder set");
    return false;
  }
  fs::path path = SavePath();
  std::error_code ec;
  fs::create_directories(Directory(), ec);  // a fresh install may not have the folder yet

  struct stat st {};
  bool present = ::lstat(path.c_str(), &st) == 0;
  if (present && !S_ISREG(st.st_mode)) {
    eng::log("SaveLoad: save failed: " + path.string() + " is not a save file, and nothing is saved over it");
    return false;
  }
  if (!pendingKeepAsideRef().empty()) {
    std::string reason = pendingKeepAsideRef();
    if (present && !keepAside(path, reason)) {
      eng::log("SaveLoad: save failed: the earlier save could not be kept aside");
      return false;
    }
    pendingKeepAsideRef().clear();
  }
  // A temporary name of its own (mkstemp) per write, so two processes on one folder never share one.
  std::string error;
  std::vector<std::uint8_t> bytes = SerializeGameData(record);
  if (!eng::writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                            &error)) {
    eng::log("SaveLoad: save failed: " + path.string() + ": " + error);
    return false;
  }
  return true;
}

}  // namespace mw
