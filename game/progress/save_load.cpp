#include "game/progress/save_load.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/progress/model.h"

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define MW_HAVE_FSYNC 1
#endif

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

std::FILE* openForWrite(const fs::path& p) {
#ifdef _WIN32
  return _wfopen(p.c_str(), L"wb");
#else
  return std::fopen(p.c_str(), "wb");
#endif
}

// Writes the whole file and makes sure it reached the disk before it may replace the old save.
bool writeFileDurably(const fs::path& p, const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::FILE* f = openForWrite(p);
  if (!f) {
    error = errnoText(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  int err = errno;
#ifdef MW_HAVE_FSYNC
  if (ok && ::fsync(::fileno(f)) != 0) {
    ok = false;
    err = errno;
  }
#endif
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) error = errnoText(err);
  return ok;
}

// After a rename the folder entry itself must reach the disk too, or a crash can bring back the old file.
void syncDirectory(const fs::path& dir) {
#ifdef MW_HAVE_FSYNC
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#endif
}

// Moves an unreadable save out of the way so it is neither lost nor read again.
void keepAside(const fs::path& path, const std::string& reason) {
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    fs::path target = path;
    target += n == 0 ? std::string(".broken") : ".broken." + std::to_string(n);
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    fs::rename(path, target, ec);
    if (!ec) {
      eng::log("SaveLoad: " + path.filename().string() + " could not be read (" + reason + "); kept as " +
               target.filename().string() + ", starting as a first run");
      return;
    }
    break;
  }
  eng::log("SaveLoad: " + path.filename().string() + " could not be read (" + reason +
           ") nor moved aside (" + (ec ? ec.message() : std::string("no free name")) + "), starting as a first run");
}

}  // namespace

void SaveLoad::SetDirectory(fs::path directory) { directoryRef() = std::move(directory); }
const fs::path& SaveLoad::Directory() { return directoryRef(); }
fs::path SaveLoad::SavePath() { return Directory() / ("mirthwood" + saveVersion + ".dat"); }
void SaveLoad::SetSettingsSource(std::function<SavedSettings()> source) { settingsSourceRef() = std::move(source); }

void SaveLoad::Load() {
  data.reset();
  if (Directory().empty()) {
    eng::log("SaveLoad: no data folder set, starting as a first run");
    return;
  }
  fs::path path = SavePath();
  std::error_code ec;
  auto status = fs::symlink_status(path, ec);
  if (!fs::exists(status)) return;  // first run

  std::optional<std::string> bytes = fs::is_regular_file(fs::status(path, ec)) ? eng::readFile(path) : std::nullopt;
  if (!bytes) {
    keepAside(path, "not a readable file");
    return;
  }
  auto read = DeserializeGameData(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
  if (auto* err = std::get_if<GameDataReadError>(&read)) {
    keepAside(path, err->message);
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
  fs::path temp = path;
  temp += ".tmp";
  std::error_code ec;
  fs::create_directories(Directory(), ec);  // a fresh install may not have the folder yet

  std::string error;
  auto removeTemp = [&] {
    if (fs::is_regular_file(fs::symlink_status(temp, ec))) fs::remove(temp, ec);
  };
  if (!writeFileDurably(temp, SerializeGameData(record), error)) {
    removeTemp();
    eng::log("SaveLoad: save failed: " + temp.string() + ": " + error);
    return false;
  }
  fs::rename(temp, path, ec);
  if (ec) {
    std::string message = ec.message();
    removeTemp();
    eng::log("SaveLoad: save failed: " + path.string() + ": " + message);
    return false;
  }
  syncDirectory(Directory());
  return true;
}

}  // namespace mw
