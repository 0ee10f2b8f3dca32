// Rasterising cost of one scene: every picture its document names, at the density the renderer uses
// for a screen of the given height (pictures for the closest camera zoom, half-height 2.71).
//   scene_bench SCENE [SCREEN_HEIGHT]
#include <chrono>
#include <cstdio>
#include <set>
#include <string>

#include "engine/core/resources.h"
#include "engine/media/picture_cache.h"
#include "engine/scene/fields.h"

namespace {
// Searches the whole document depth first, whatever the nesting. The set keeps one copy of a name
// that many objects share. Empty names are skipped, and a matching key whose value is not a string
// is still searched for nested names.
void collect(const eng::Json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    for (auto& [k, v] : j.items()) {
      if ((k == "picture" || k == "fadeOutTexture") && v.is_string() && !v.get<std::string>().empty())
        out.insert(v.get<std::string>());
      collect(v, out);
    }
  } else if (j.is_array()) {
    for (auto& v : j) collect(v, out);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scene_bench SCENE [SCREEN_HEIGHT]\n");
    return 2;
  }
  int height = argc > 2 ? std::atoi(argv[2]) : 720;
  eng::Resources::setRoots(eng::Resources::defaultRoots(argv[0]));
  auto text = eng::Resources::readText(std::string("scenes/") + argv[1], {".json"});
  if (!text) {
    std::fprintf(stderr, "no scene %s\n", argv[1]);
    return 1;
  }
  std::set<std::string> pictures;
  collect(eng::Json::parse(*text), pictures);
  // The view is 2 * 2.71 = 5.42 units high, so 720 rows give 720 / 5.42 / 100, about 1.33, and
  // 1080 rows about 1.99.
  float scale = height / (2 * 2.71f) / 100.0f;
  eng::PictureCache cache;
  // Started after the scene is read and parsed, so only the picture lookups are timed. The time
  // spent on pictures that turn out missing is included.
  auto t0 = std::chrono::steady_clock::now();
  size_t pixels = 0, missing = 0;
  for (auto& p : pictures) {
    auto pic = cache.get(p, scale);
    if (pic)
      pixels += static_cast<size_t>(pic->image.width) * pic->image.height;
    else
      ++missing;
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%s: %zu pictures (%zu missing), %.1f Mpixels at %.2f px/unit, %.0f ms\n", argv[1], pictures.size(),
              missing, pixels / 1e6, scale, ms);
  return 0;
}
