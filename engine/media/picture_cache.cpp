#include "engine/media/picture_cache.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {

std::string PictureCache::resourcePath(std::string_view picturePath) {
  std::string p(picturePath);
  if (p.size() >= 4 && p.compare(p.size() - 4, 4, ".svg") == 0) p.resize(p.size() - 4);
  if (p.rfind("pictures/", 0) != 0) p = "pictures/" + p;
  return p;
}

bool PictureCache::exists(std::string_view picturePath) {
  return Resources::find(resourcePath(picturePath), {".svg"}).has_value();
}

std::shared_ptr<const Picture> PictureCache::get(std::string_view picturePath, float scale) {
  const std::string path = resourcePath(picturePath);
  if (failed_.count(path)) return nullptr;
  const long scaleKey = std::isfinite(scale) ? std::lround(static_cast<double>(scale) * 1000.0) : 0;
  const Key key{path, scaleKey};
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;

  if (scaleKey <= 0) {
    log("Picture " + path + " asked for at a scale that is not positive");
    return nullptr;
  }
  auto file = Resources::find(path, {".svg"});
  if (!file) {
    failed_.insert(path);
    log("Picture not found: " + path);
    return nullptr;
  }
  SvgResult r = SvgRasterizer::rasterizeFile(*file, static_cast<float>(scaleKey) / 1000.0f);
  if (!r.picture) {
    failed_.insert(path);
    log("Picture " + path + " could not be drawn: " + r.error);
    return nullptr;
  }
  auto pic = std::make_shared<const Picture>(std::move(*r.picture));
  pictures_.emplace(key, pic);
  return pic;
}

void PictureCache::clear() {
  pictures_.clear();
  failed_.clear();
}

}  // namespace eng
