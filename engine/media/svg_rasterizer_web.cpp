// The web build's SvgRasterizer: sizes are read from the document's root element; the drawing itself is the
// browser's, which only answers asynchronously, so it goes through PictureCache (picture_cache_web.cpp).
#include "engine/core/resources.h"
#include "engine/media/browser_svg.h"
#include "engine/media/svg_rasterizer.h"

namespace eng {

std::optional<Vec2> SvgRasterizer::naturalSize(std::string_view svgData) {
  auto size = readSvgRootSize(svgData);
  if (!size) return std::nullopt;
  return size->natural;
}

SvgResult SvgRasterizer::rasterize(std::string_view svgData, float scale) {
  SvgResult result;
  std::string error;
  if (!prepareSvgForBrowser(svgData, scale, error))
    result.error = error;
  else
    result.error = "the browser draws pictures only through the picture cache";
  return result;
}

SvgResult SvgRasterizer::rasterizeFile(const std::filesystem::path& path, float scale) {
  SvgResult result;
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(path, ec);
  if (ec) {
    result.error = "cannot read the file";
    return result;
  }
  if (bytes > kMaxFileBytes) {
    result.error = "file too large";
    return result;
  }
  auto data = readFile(path);
  if (!data) {
    result.error = "cannot read the file";
    return result;
  }
  return rasterize(*data, scale);
}

}  // namespace eng
