// The view gallery: every view of every level (popups and puzzles are views too), the start screen, the
// level list and each window, rendered headless at each screen size into one folder, with an HTML page
// that shows them side by side with each view's level, id and class and flags the touch areas the HUD
// covers. Level authors run it after every change (scripts/gallery.sh).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mw {

struct GallerySize {
  int width = 0;
  int height = 0;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

struct GalleryOptions {
  std::filesystem::path outDir;
  bool menus = true;      // the start screen, the level list and the windows
  bool allLevels = true;  // every level scene there is; otherwise only `levels`
  std::vector<int> levels;
  std::vector<GallerySize> sizes;
  std::string language = "English";
  uint64_t seed = 1;
};

// 16:9, 4:3 and 19.5:9: one size of each screen class.
std::vector<GallerySize> DefaultGallerySizes();

// "1280x720,1024x768"; false with `error` on a bad entry.
bool ParseGallerySizes(const std::string& text, std::vector<GallerySize>& out, std::string& error);
// "menus,1,9" (levels 0 to 16, and "menus" for the screens outside the levels); false with `error`.
bool ParseGalleryContents(const std::string& text, GalleryOptions& out, std::string& error);

// Renders the gallery (one process per size where the platform allows) and writes index.html into
// outDir; 0 when every picture was written, 1 otherwise.
int RunGallery(const GalleryOptions& options, const std::string& exePath);

}  // namespace mw
