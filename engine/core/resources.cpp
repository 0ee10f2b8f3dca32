/*
 * Resolves resource paths against one ordered, process-wide list of root folders. The list is
 * empty until setRoots is called, usually with the result of defaultRoots, and lookups before that
 * find nothing. find and list both pass their path through isSafeRelativePath before touching the
 * disk, and readText gets the same check through find. The list has no lock, so it must not be
 * replaced while another thread searches it.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;
namespace {
std::vector<fs::path>& rootList() {
  // Created on first use, so it is ready even for code that runs during static initialisation.
  static std::vector<fs::path> r;
  return r;
}
}  // namespace

void Resources::setRoots(std::vector<fs::path> roots) { rootList() = std::move(roots); }
const std::vector<fs::path>& Resources::roots() { return rootList(); }

std::vector<fs::path> Resources::defaultRoots(const fs::path& exePath) {
  std::vector<fs::path> candidates;
  std::error_code ec;
  // Resolves symbolic links, so a link to the program still leads to the folder that really holds
  // it.
  fs::path exe = fs::weakly_canonical(exePath, ec);
  fs::path dir = exe.parent_path();
  // Build tree: the binary sits in the build folder, next to generated/; sources are compiled in.
  candidates.push_back(dir / "generated");
  candidates.push_back(MIRTHWOOD_GENERATED_ASSETS);
  candidates.push_back(MIRTHWOOD_SOURCE_ASSETS);
  // Installed tree: PREFIX/bin/mirthwood and PREFIX/share/mirthwood/assets.
  candidates.push_back(dir.parent_path() / "share" / "mirthwood" / "assets");
  candidates.push_back(dir / "assets");
  std::vector<fs::path> out;
  for (auto& c : candidates) {
    if (!fs::is_directory(c, ec)) continue;
    // Candidates can name the same folder in different ways; the canonical form makes them compare
    // equal, and the first one keeps its place in the search order.
    fs::path canon = fs::weakly_canonical(c, ec);
    bool dup = false;
    for (auto& o : out) dup |= o == canon;
    if (!dup) out.push_back(canon);
  }
  return out;
}

bool Resources::isSafeRelativePath(std::string_view relPath) {
  if (relPath.empty() || relPath.front() == '/' || relPath.find('\\') != std::string_view::npos ||
      relPath.find('\0') != std::string_view::npos)
    return false;
  // Compares whole path parts: "a..b" is accepted, while "a/../b" is refused even though it would
  // stay inside the root.
  for (auto& part : fs::path(std::string(relPath))) {
    if (part == "..") return false;
  }
  return true;
}

std::optional<fs::path> Resources::find(std::string_view relPath, std::initializer_list<std::string_view> extensions) {
  if (!isSafeRelativePath(relPath)) return std::nullopt;
  std::error_code ec;
  for (auto& root : roots()) {
    if (extensions.size() == 0) {
      fs::path p = root / std::string(relPath);
      if (fs::is_regular_file(p, ec)) return p;
      continue;
    }
    // Every extension is tried in one root before the next root is looked at. With {"", ".txt"},
    // "x.txt" in the first root beats a plain "x" in the second.
    for (auto ext : extensions) {
      fs::path p = root / (std::string(relPath) + std::string(ext));
      if (fs::is_regular_file(p, ec)) return p;
    }
  }
  return std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  if (!isSafeRelativePath(folder)) return names;
  std::error_code ec;
  for (auto& root : roots()) {
    fs::path dir = root / std::string(folder);
    if (!fs::is_directory(dir, ec)) continue;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::string file = it->path().filename().string();
      // A file named just ".wav" is skipped too, since cutting the extension would leave an empty
      // name.
      if (file.size() <= extension.size() || !file.ends_with(extension)) continue;
      names.push_back(file.substr(0, file.size() - extension.size()));
    }
  }
  // unique only drops neighbouring duplicates, so the sort has to come first.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<std::string> Resources::readText(std::string_view relPath,
                                               std::initializer_list<std::string_view> extensions) {
  auto p = find(relPath, extensions);
  if (!p) return std::nullopt;
  return readFile(*p);
}

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  // An empty file sets the fail bit on ss, not the bad bit on in, so it comes back as an empty
  // string and not as nullopt.
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

}  // namespace eng
