// Times the media layer on representative art: a full-screen painted background, an item picture, and
// text with best fit. Prints the median and fastest of several runs in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/svg_rasterizer.h"
#include "engine/media/text_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Collects one sample per run and sorts them, so the fastest is the first entry and the median the
// middle one. With 10 runs the median is ms[5], the upper of the two middle values. runs must be
// at least 1, or there is no sample to index.
void timeIt(const char* what, int runs, const std::function<void()>& fn) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    auto t0 = Clock::now();
    fn();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-48s median %8.2f ms   fastest %8.2f ms   (%d runs)\n", what, ms[ms.size() / 2], ms.front(), runs);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path pngDir;
  // The bound i + 1 < argc leaves room for the value, so a trailing --png is ignored. If the
  // option appears twice, the last one wins.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--png") == 0) pngDir = argv[i + 1];

  const std::filesystem::path dir = MIRTHWOOD_BENCH_PICTURES;
  const std::filesystem::path background = dir / "background.svg", item = dir / "key.svg";
  // Holds the result of the latest raster run, so what a PNG shows depends on where its write
  // stands among the timings.
  eng::Picture last;
  auto raster = [&](const std::filesystem::path& p, float scale) {
    auto r = eng::SvgRasterizer::rasterizeFile(p, scale);
    // A failed load ends the program with status 1, so no timing is printed for a picture that was
    // not drawn.
    if (!r.picture) {
      std::fprintf(stderr, "media_bench: %s: %s\n", p.c_str(), r.error.c_str());
      std::exit(1);
    }
    last = std::move(*r.picture);
  };

  timeIt("background 1920x1080 (scale 1)", 10, [&] { raster(background, 1.0f); });
  // Must come before the next timing replaces the scale 1 background.
  if (!pngDir.empty()) eng::writePng(last.image, pngDir / "bench_background.png");
  timeIt("background 2560x1440 (scale 1.333)", 5, [&] { raster(background, 2560.0f / 1920.0f); });
  timeIt("background 1280x720 (scale 0.667)", 10, [&] { raster(background, 1280.0f / 1920.0f); });
  timeIt("item 150x150 (scale 1)", 50, [&] { raster(item, 1.0f); });
  timeIt("item 300x300 (scale 2)", 50, [&] { raster(item, 2.0f); });
  if (!pngDir.empty()) eng::writePng(last.image, pngDir / "bench_item.png");

  std::unique_ptr<eng::FontLibrary> fonts;
  // Each run builds a new library before the assignment destroys the previous one, so the second
  // and third runs also time that destruction. The last library stays in fonts for the text
  // renderer, which needs it.
  timeIt("font library start-up (English)", 3, [&] { fonts = std::make_unique<eng::FontLibrary>("English"); });
  eng::TextRenderer text(*fonts);
  eng::TextStyle style;
  style.bestFit = {true, 18, 40};
  const std::string story =
      "The old lighthouse keeper left a note on the table: the lamp will not light until the three "
      "brass gears are back in their places. One of them, he wrote, is hidden where the gulls sleep.";
  eng::Image img;
  timeIt("story text 700x180, best fit 18..40", 20, [&] { img = text.render(style, story, 700, 180); });
  // The style object carries over, so this and the size also apply to the Japanese text below.
  style.bestFit.enabled = false;
  style.size = 28;
  timeIt("button label, fixed size", 50, [&] { img = text.render(style, "PLAY", 0, 0); });
  style.fontIndex = 2;
  timeIt("Japanese story 700x180, size 28", 20, [&] {
    img = text.render(style,
                      "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所でニ"
                      "ャーニャー泣いていた事だけは記憶している。",
                      700, 180);
  });
  return 0;
}
