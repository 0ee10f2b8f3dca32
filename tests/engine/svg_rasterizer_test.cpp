/*
 * Turns SVG documents into pixel images at a given scale and checks their size, colours and
 * failure results, then checks the cache that shares those images in memory and on disk. The
 * rasterizer tests call static functions and keep no state between them. The cache tests depend on
 * process-wide asset roots and a process-wide disk cache folder, so they set these before the
 * first lookup and put them back at the end.
 */
#include "engine/media/svg_rasterizer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/media/picture_cache.h"

namespace {

const std::string kData = MIRTHWOOD_TEST_DATA;

// Collects log lines while alive.
struct LogCapture {
  // Declared before id, so the vector exists when the listener is registered. The listener holds
  // this, so the object must stay where it was built.
  std::vector<std::string> lines;
  int id;
  LogCapture() : id(eng::addLogListener([this](std::string_view l) { lines.emplace_back(l); })) {}
  ~LogCapture() { eng::removeLogListener(id); }
};

// Points the asset roots at the test data for one test.
struct TestRoots {
  // Initialised before the constructor body runs, so it holds the roots as they were before the
  // switch.
  std::vector<std::filesystem::path> saved = eng::Resources::roots();
  TestRoots() { eng::Resources::setRoots({kData}); }
  ~TestRoots() { eng::Resources::setRoots(saved); }
};

}  // namespace

TEST(SvgRasterizer, SizeAndColoursAtTwoScales) {
  for (float scale : {1.0f, 2.5f}) {
    SCOPED_TRACE(scale);
    auto r = eng::SvgRasterizer::rasterizeFile(kData + "/pictures/media/squares.svg", scale);
    ASSERT_TRUE(r.picture) << r.error;
    const eng::Picture& p = *r.picture;
    EXPECT_EQ(p.naturalSize, (eng::Vec2{100, 80}));
    EXPECT_FLOAT_EQ(p.scale, scale);
    EXPECT_EQ(p.image.width, static_cast<int>(100 * scale));
    EXPECT_EQ(p.image.height, static_cast<int>(80 * scale));
    // Takes coordinates in SVG units and scales them, so the same checks serve both scales: at
    // 2.5, unit (55, 10) reads pixel (137, 25).
    auto at = [&](float ux, float uy) { return p.image.pixel(int(ux * scale), int(uy * scale)); };
    EXPECT_EQ(at(10, 10), (eng::Rgba8{255, 0, 0, 255})) << "inside the red square";
    EXPECT_EQ(at(40, 45), (eng::Rgba8{255, 0, 0, 255})) << "top row first: the square is at the top";
    EXPECT_EQ(at(10, 70).a, 0) << "below the square is clear";
    EXPECT_EQ(at(55, 10).a, 0) << "between the squares is clear";
    // Straight alpha: half-covered blue keeps full blue, not cairo's premultiplied half.
    const eng::Rgba8 blue = at(80, 20);
    EXPECT_NEAR(blue.a, 128, 1);
    EXPECT_EQ(blue.r, 0);
    // Leaves a little room for rounding when the colour is divided back by alpha; a premultiplied
    // value would be near 128.
    EXPECT_GE(blue.b, 253);
  }
}

TEST(SvgRasterizer, NaturalSizeRule) {
  struct Case {
    const char* svg;
    bool ok;
    eng::Vec2 size;
  };
  // Absolute width and height win over the viewBox, with 1in counting as 96 pixels. Percentages
  // have nothing to refer to, so the viewBox size is used, and its origin does not count: "10 10
  // 400 300" gives 400 by 300. With neither, or with a zero side, there is no size.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"/>)", true, {30, 20}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="2in" viewBox="0 0 5 5"/>)", true, {96, 192}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 10 400 300"/>)", true, {400, 300}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="50%" viewBox="0 0 64 32"/>)", true, {64, 32}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", false, {}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="10"/>)", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg);
    auto size = eng::SvgRasterizer::naturalSize(c.svg);
    ASSERT_EQ(size.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(*size, c.size);
    }
  }
}

TEST(SvgRasterizer, FractionalSizesRoundUpAndHugeRequestsAreCapped) {
  auto r = eng::SvgRasterizer::rasterize(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10.2" height="3"/>)", 1);
  ASSERT_TRUE(r.picture);
  // 10.2 goes up to 11 so the partly covered last column is kept, while a whole 3 stays 3.
  EXPECT_EQ(r.picture->image.width, 11);
  EXPECT_EQ(r.picture->image.height, 3);

  // Asks for 200000 by 100000 pixels. The longer side is cut to kMaxSide and the other follows in
  // the same 2:1 ratio; the picture reports the scale really used, not the 2 that was asked for.
  auto big = eng::SvgRasterizer::rasterize(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="50000"><rect width="100000" height="50000" fill="#00ff00"/></svg>)",
      2);
  ASSERT_TRUE(big.picture) << big.error;
  EXPECT_EQ(big.picture->image.width, eng::SvgRasterizer::kMaxSide);
  EXPECT_EQ(big.picture->image.height, eng::SvgRasterizer::kMaxSide / 2);
  EXPECT_NEAR(big.picture->scale, eng::SvgRasterizer::kMaxSide / 100000.0f, 1e-6f);
  EXPECT_EQ(big.picture->image.pixel(eng::SvgRasterizer::kMaxSide - 1, eng::SvgRasterizer::kMaxSide / 2 - 1),
            (eng::Rgba8{0, 255, 0, 255}))
      << "drawn to the last pixel";

  // A zero scale, an empty document and text that is not XML each give a result without a picture.
  EXPECT_FALSE(
      eng::SvgRasterizer::rasterize(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)", 0).picture);
  EXPECT_FALSE(eng::SvgRasterizer::rasterize("", 1).picture);
  EXPECT_FALSE(eng::SvgRasterizer::rasterize("not xml at all", 1).picture);
}

TEST(PictureCache, SharesRastersPerPathAndScale) {
  TestRoots roots;
  eng::PictureCache cache;
  auto a = cache.get("media/squares", 1);
  ASSERT_TRUE(a);
  // Compares pointers, so the short name and the full path must lead to one shared raster, not
  // merely to equal pixels.
  EXPECT_EQ(a, cache.get("pictures/media/squares.svg", 1)) << "same picture, same raster";
  auto b = cache.get("media/squares", 2);
  ASSERT_TRUE(b);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->image.width, 200);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_TRUE(eng::PictureCache::exists("media/squares"));
  EXPECT_FALSE(eng::PictureCache::exists("media/nothing"));
}

TEST(PictureCache, MissingAndBrokenPicturesLogOnceAndCarryOn) {
  TestRoots roots;
  struct Case {
    const char* path;
    const char* logged;
  };
  for (const Case& c : {Case{"media/nothing", "pictures/media/nothing"}, Case{"media/broken", "pictures/media/broken"},
                        Case{"../outside", "pictures/../outside"}}) {
    SCOPED_TRACE(c.path);
    // A new cache for each case, so no remembered failure carries over and the count of log lines
    // starts from nothing.
    eng::PictureCache cache;
    LogCapture log;
    EXPECT_EQ(cache.get(c.path, 1), nullptr);
    EXPECT_EQ(cache.get(c.path, 1), nullptr);
    // Another scale of a failed picture must not log again either, so the report is once per path,
    // not per path and scale.
    EXPECT_EQ(cache.get(c.path, 2), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];
    EXPECT_EQ(log.lines[0].find('\n'), std::string::npos);
    EXPECT_TRUE(cache.get("media/squares", 1)) << "other pictures still load";
  }
}

namespace {

// Rasters kept on disk between runs: a later cache reads the same pixels back; an entry that is damaged
// (cut short, bytes changed) is ignored and drawn again; a changed document never reads an old raster.
TEST(PictureCache, DiskEntriesAreReusedAndDamagedOnesRebuilt) {
  namespace fs = std::filesystem;
  // The process id keeps runs that overlap apart, and the folder is emptied in case an earlier
  // process left one with the same name.
  const fs::path root = fs::temp_directory_path() / ("mirthwood-raster-cache-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "pictures");
  auto writeSvg = [&](const char* fill) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // any cache reads it.
    std::ofstream(root / "pictures" / "box.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill=")"
        << fill << R"("/></svg>)";
  };
  writeSvg("#ff0000");
  std::vector<fs::path> saved = eng::Resources::roots();
  eng::Resources::setRoots({root});
  eng::PictureCache::setDiskCache(root / "cache");
  // Iterating a folder that does not exist throws, so call this only after a cache has written its
  // first entry.
  auto entries = [&] {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(root / "cache")) out.push_back(e.path());
    return out;
  };

  std::vector<std::uint8_t> first;
  {
    // Each cache lives in its own block: the next one starts with empty memory and has to turn to
    // the disk.
    eng::PictureCache cache;
    auto pic = cache.get("box", 2);
    ASSERT_TRUE(pic);
    first = pic->image.pixels;
  }
  ASSERT_EQ(entries().size(), 1u);
  const fs::path entry = entries()[0];
  // The intact length, used both to place the damage and to tell that the entry was restored.
  const auto size = fs::file_size(entry);
  {
    eng::PictureCache cache;
    auto pic = cache.get("box", 2);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->image.pixels, first) << "read back as drawn";
  }
  // The second round damages the entry that the first round caused to be rewritten, so the order
  // relies on that repair.
  for (int damage = 0; damage < 2; ++damage) {
    SCOPED_TRACE(damage ? "bytes changed" : "cut short");
    if (damage == 0) {
      fs::resize_file(entry, size - 100);
    } else {
      // Opening for both reading and writing keeps the existing content. Overwriting one byte
      // leaves the length unchanged, so only a check of the content can notice it.
      std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(static_cast<std::streamoff>(size) - 50);
      f.put('\x7f');
    }
    {
      eng::PictureCache cache;
      auto pic = cache.get("box", 2);
      ASSERT_TRUE(pic);
      EXPECT_EQ(pic->image.pixels, first);
    }  // entries are written on a thread of the cache's; it finishes them as it goes
    EXPECT_EQ(fs::file_size(entry), size) << "the entry is written again";
  }
  writeSvg("#00ff00");
  {
    eng::PictureCache cache;
    auto pic = cache.get("box", 2);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->image.pixel(5, 5), (eng::Rgba8{0, 255, 0, 255})) << "a changed picture is drawn anew";
  }
  // Path and scale are the same as before, so the second entry comes from the changed document;
  // the old entry stays beside it.
  EXPECT_EQ(entries().size(), 2u);
  // Both settings outlive this test, so they are reset before the folder they point to is deleted.
  eng::PictureCache::setDiskCache(std::nullopt);
  eng::Resources::setRoots(saved);
  fs::remove_all(root);
}

}  // namespace
