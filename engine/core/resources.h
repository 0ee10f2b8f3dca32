// Finds shipped data by resource path ("Sounds/UIClick", "Language/English") under the asset roots.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Resources {
 public:
  // Roots are searched in order; the first that holds the file wins.
  static void setRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& roots();

  // The roots for an executable at `exePath`: generated assets of the build tree, the source assets,
  // and share/mirthwood/assets of an installed tree, keeping only those that exist.
  static std::vector<std::filesystem::path> defaultRoots(const std::filesystem::path& exePath);

  // Finds `relPath` as given, or with one of `extensions` appended (".wav", ".txt", ...). A path that is
  // absolute or climbs out of the roots ("..") is refused, so data from outside can never name other files.
  static std::optional<std::filesystem::path> find(std::string_view relPath,
                                                   std::initializer_list<std::string_view> extensions = {});
  static std::optional<std::string> readText(std::string_view relPath,
                                             std::initializer_list<std::string_view> extensions = {"", ".txt"});
  static bool isSafeRelativePath(std::string_view relPath);

  // Names (without `extension`) of the files directly in `folder` that end in `extension` (".wav"),
  // across every root, each name once, sorted. An unsafe folder path gives an empty list.
  static std::vector<std::string> list(std::string_view folder, std::string_view extension);
};

std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace eng
