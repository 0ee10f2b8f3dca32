// The executable's command line.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/app/gallery.h"

namespace mw {

struct Options {
  bool headless = false;
  bool fullscreen = false;
  int width = 1280;
  int height = 720;
  std::optional<std::filesystem::path> dataDir;
  std::string language;
  uint64_t seed = 0;
  int level = -1;  // start straight in this level
  std::optional<std::filesystem::path> script;
  int frames = -1;  // headless: stop after this many frames
  std::optional<std::filesystem::path> screenshot;
  bool autoplay = false;
  bool drawEveryFrame = false;  // headless: draw every frame, not only the ones looked at
  bool checkRedraw = false;     // debug: compare each partial redraw with a full one
  bool checkScenes = false;
  // --gallery DIR: render the view gallery into DIR (what and at which sizes: --levels, --sizes).
  bool gallery = false;
  GalleryOptions galleryOptions;
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace mw
