// The browser draws SVG pictures in the web build: the document is handed over sized to its raster, and the
// pixels come back later (PictureCache on the web). What both sides must agree on lives here.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace eng {

struct SvgRootSize {
  Vec2 natural;             // picture units (CSS pixels), as SvgRasterizer::naturalSize
  bool hasViewBox = false;  // without one, the browser needs one to scale the drawing
};

// Reads the size from the root element alone: width and height in CSS units at 96 dpi, else the viewBox.
std::optional<SvgRootSize> readSvgRootSize(std::string_view svg);

struct BrowserSvg {
  std::string document;  // the root element sized to the raster (and given a viewBox when it had none)
  int width = 0;         // raster size in pixels: ceil(natural * scale), capped as on the desktop
  int height = 0;
  Vec2 drawSize;  // natural * scale, the drawing's exact extent within the raster
  Vec2 natural;
  float scale = 1;  // the scale used (lower than asked when the size cap applied)
};

// The document rewritten for the browser to draw at `scale`; nullopt with `error` for a document that
// has no usable size (what the desktop rasteriser refuses too).
std::optional<BrowserSvg> prepareSvgForBrowser(std::string_view svg, float scale, std::string& error);

}  // namespace eng
