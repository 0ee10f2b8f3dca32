#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/resources.h"

#ifdef __EMSCRIPTEN__
// The page keeps the data folder in IndexedDB (web/shell.html mounts it); this flushes it there.
extern "C" void mw_sync_data();
#endif

namespace eng {
namespace fs = std::filesystem;

namespace {

std::unique_ptr<DataFolder>& appFolder() {
  static std::unique_ptr<DataFolder> folder;
  return folder;
}

// Writes all of `data`, retrying short writes and interrupted calls.
bool writeAll(int fd, std::string_view data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; failure here is not fatal (the data is already on disk).
void syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {}

fs::path DataFolder::defaultRoot() {
#ifdef __EMSCRIPTEN__
  // In a browser: the folder the page mounts from IndexedDB.
  return "/data";
#endif
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "mirthwood";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "mirthwood";
  // No home at all (a bare service account): keep data beside the working directory rather than fail.
  return fs::current_path() / ".mirthwood";
}

DataFolder& DataFolder::app() {
  auto& folder = appFolder();
  if (!folder) folder = std::make_unique<DataFolder>(defaultRoot());
  return *folder;
}

void DataFolder::setAppRoot(fs::path root) { appFolder() = std::make_unique<DataFolder>(std::move(root)); }

bool DataFolder::ensureExists() {
  std::error_code ec;
  if (fs::is_directory(root_, ec)) return true;
  fs::create_directories(root_, ec);
  if (!ec && fs::is_directory(root_, ec)) return true;
  if (!failureLogged_) {
    failureLogged_ = true;
    log("DataFolder: cannot create " + root_.string() + ": " + (ec ? ec.message() : "not a folder"));
  }
  return false;
}

bool DataFolder::isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::optional<fs::path> DataFolder::file(std::string_view name) const {
  if (!isPlainFileName(name)) return std::nullopt;
  return root_ / fs::path(std::string(name));
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
  auto path = file(name);
  if (!path) return std::nullopt;
  return readFile(*path);
}

bool DataFolder::exists(std::string_view name) const {
  auto path = file(name);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

bool DataFolder::writeAtomic(std::string_view name, std::string_view contents) {
  auto path = file(name);
  if (!path || !ensureExists()) return false;
  return writeFileAtomic(*path, contents);
}

bool DataFolder::append(std::string_view name, std::string_view contents) {
  auto path = file(name);
  if (!path || !ensureExists()) return false;
  int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, contents);
  ok = (::close(fd) == 0) && ok;
  return ok;
}

bool DataFolder::remove(std::string_view name) {
  auto path = file(name);
  std::error_code ec;
  const bool removed = path && fs::remove(*path, ec);
#ifdef __EMSCRIPTEN__
  if (removed) mw_sync_data();
#endif
  return removed;
}

bool writeFileAtomic(const fs::path& target, std::string_view contents, std::string* error) {
  auto failed = [&](const std::string& what, int err) {
    std::string text = what + ": " + std::strerror(err);
    if (error)
      *error = text;
    else
      log("writeFileAtomic: " + target.string() + ": " + text);
    return false;
  };
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  // mkstemp gives a fresh name in the same folder, so the rename stays on one file system and two
  // processes writing the same file never share a temporary file.
  std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return failed("cannot create a temporary file", errno);
  ::fchmod(fd, 0644);
  int err = 0;
  if (!writeAll(fd, contents) || ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(tmpl.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmpl.c_str());
    return failed("cannot write", err);
  }
  syncDirectory(dir);
#ifdef __EMSCRIPTEN__
  // The renamed file reaches the browser's database whole, or the old one stays there.
  mw_sync_data();
#endif
  return true;
}

}  // namespace eng
