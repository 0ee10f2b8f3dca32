// The game's persistent data folder (saves, analytics log): $XDG_DATA_HOME/mirthwood, else
// ~/.local/share/mirthwood, or a folder given on the command line (--data-dir).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  // The platform location, from the environment. Relative XDG_DATA_HOME values are ignored, as the
  // base-directory convention asks.
  static std::filesystem::path defaultRoot();

  // The folder the running game uses: the default root unless setAppRoot was called (--data-dir).
  static DataFolder& app();
  static void setAppRoot(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // Creates the folder (with parents) if it is missing. False when it cannot be created; the first
  // failure is logged.
  bool ensureExists();

  // The path of a file in the folder. Names are single plain file names: anything with a separator,
  // "." or ".." is refused, so a name from data can never point outside the folder.
  std::optional<std::filesystem::path> file(std::string_view name) const;
  static bool isPlainFileName(std::string_view name);

  std::optional<std::string> read(std::string_view name) const;
  bool exists(std::string_view name) const;

  // Replaces the file as a whole (see writeFileAtomic); creates the folder first.
  bool writeAtomic(std::string_view name, std::string_view contents);
  // Appends to the file in one write; creates folder and file first.
  bool append(std::string_view name, std::string_view contents);
  bool remove(std::string_view name);

 private:
  std::filesystem::path root_;
  bool failureLogged_ = false;
};

// Writes `contents` to a temporary file beside `target`, flushes it to disk and renames it over the
// target, so a crash or power loss leaves either the old file or the new one, never a torn one. The
// temporary file is removed on failure. The reason for a failure goes to `error` when given, else to the log.
bool writeFileAtomic(const std::filesystem::path& target, std::string_view contents, std::string* error = nullptr);

}  // namespace eng
