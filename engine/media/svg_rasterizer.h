// Turns SVG art into pixels with librsvg and cairo.
//
// Picture units: a picture's natural size is its SVG width and height converted to CSS pixels at 96 dpi
// (so width="150" is 150 units and "1in" is 96). When width or height is missing or a percentage, the
// viewBox's width and height are the size. A document with neither has no size and is refused.
// The game draws 100 picture units per world unit and rasterises at a scale in pixels per picture unit
// chosen from the screen's pixel density.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/media/image.h"

namespace eng {

struct Picture {
  Image image;       // straight RGBA; width = ceil(naturalSize.x * scale), likewise height
  Vec2 naturalSize;  // in picture units
  float scale = 1;   // pixels per picture unit actually used (lower than asked when the cap applied)
};

struct SvgResult {
  std::optional<Picture> picture;
  std::string error;  // why there is no picture
};

class SvgRasterizer {
 public:
  // Largest raster side; a bigger request is rasterised at a lower scale so a bad file or a wild scale
  // never asks for a giant allocation, and the one huge picture (the island map) stays quick to draw:
  // 4096 px took about 2.5 s of start-up, 2560 px about 0.6 s.
  static constexpr int kMaxSide = 2560;
  // Larger SVG files are refused unread.
  static constexpr std::uintmax_t kMaxFileBytes = 32u << 20;

  // The document is parsed without a base location, so it cannot pull in other files.
  static SvgResult rasterize(std::string_view svgData, float scale);
  static SvgResult rasterizeFile(const std::filesystem::path& path, float scale);
  // The natural size alone, without drawing.
  static std::optional<Vec2> naturalSize(std::string_view svgData);
};

}  // namespace eng
