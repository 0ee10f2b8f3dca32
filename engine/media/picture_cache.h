// Rasterised pictures by (resource path, scale), so every sprite showing the same art shares one raster.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/media/svg_rasterizer.h"

namespace eng {

class PictureCache {
 public:
  // `picturePath` names an SVG under the assets' pictures folder, with or without that folder and the
  // extension: "Level1/key", "pictures/Level1/key" and "pictures/Level1/key.svg" are the same picture.
  // A missing or unreadable picture yields nullptr and one log line naming it (once per path, whatever the
  // scale); the game carries on without it.
  std::shared_ptr<const Picture> get(std::string_view picturePath, float scale);

  // Draws every picture of the list that is not cached yet, on several threads at once (librsvg and cairo
  // draw independent documents in parallel), so a scene's pictures are ready before its first frame.
  // Failures are remembered and logged as get() would.
  void prefetch(const std::vector<std::pair<std::string, float>>& pictures);

  // Whether a picture exists, without drawing it.
  static bool exists(std::string_view picturePath);

  void clear();
  std::size_t size() const { return pictures_.size(); }

  // "Level1/key" -> "pictures/Level1/key" (no extension), the form used as the cache key.
  static std::string resourcePath(std::string_view picturePath);

 private:
  // Scale is held in thousandths so that 1.0 and 1.0000001 share an entry.
  using Key = std::pair<std::string, long>;
  std::map<Key, std::shared_ptr<const Picture>> pictures_;
  std::set<std::string> failed_;
};

}  // namespace eng
