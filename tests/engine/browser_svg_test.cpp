// The browser build sizes SVG documents itself from the root element; it must agree with librsvg, and the
// document it hands the browser must be drawn at the raster's size.
#include "engine/media/browser_svg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/resources.h"
#include "engine/media/svg_rasterizer.h"

namespace {

struct SizeCase {
  const char* svg;
  float w, h;  // 0: no size
};

TEST(BrowserSvg, RootSizeMatchesLibrsvgOnHandWrittenCases) {
  const SizeCase cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="150" height="80"/>)", 150, 80},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="2cm"></svg>)", 96, 96 * 2 / 2.54f},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="12pt" height="3pc"/>)", 16, 48},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300,200"/>)", 300, 200},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="50%" viewBox="10 10 40 20"/>)", 40, 20},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- art -->\n"
       "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
       "<svg xmlns='http://www.w3.org/2000/svg' height='20' width='30'/>",
       30, 20},
      {R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", 0, 0},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 0 10"/>)", 0, 0},
      {R"(<svgx width="10" height="10"/>)", 0, 0},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    auto ours = eng::readSvgRootSize(c.svg);
    auto theirs = eng::SvgRasterizer::naturalSize(c.svg);
    if (c.w == 0) {
      EXPECT_FALSE(ours);
      EXPECT_FALSE(theirs);
      continue;
    }
    ASSERT_TRUE(ours);
    ASSERT_TRUE(theirs);
    EXPECT_NEAR(ours->natural.x, c.w, 0.01);
    EXPECT_NEAR(ours->natural.y, c.h, 0.01);
    EXPECT_NEAR(ours->natural.x, theirs->x, 0.01);
    EXPECT_NEAR(ours->natural.y, theirs->y, 0.01);
  }
  // A document type with an internal subset is skipped whole (librsvg is left out: libxml2 leaks its entities).
  auto subset = eng::readSvgRootSize(
      "<!DOCTYPE svg [ <!ENTITY a \"<svg width='1' height='1'>\"> ]><svg width=\"7\" height=\"8\"/>");
  ASSERT_TRUE(subset);
  EXPECT_FLOAT_EQ(subset->natural.x, 7);
}

TEST(BrowserSvg, RootSizeMatchesLibrsvgOnEveryPicture) {
  int checked = 0;
  for (const auto& root : eng::Resources::defaultRoots(MIRTHWOOD_BINARY)) {
    const auto pictures = root / "pictures";
    if (!std::filesystem::is_directory(pictures)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures)) {
      if (entry.path().extension() != ".svg") continue;
      auto text = eng::readFile(entry.path());
      ASSERT_TRUE(text);
      auto theirs = eng::SvgRasterizer::naturalSize(*text);
      auto ours = eng::readSvgRootSize(*text);
      ASSERT_EQ(static_cast<bool>(ours), static_cast<bool>(theirs)) << entry.path();
      if (!ours) continue;
      EXPECT_NEAR(ours->natural.x, theirs->x, 0.01) << entry.path();
      EXPECT_NEAR(ours->natural.y, theirs->y, 0.01) << entry.path();
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

TEST(BrowserSvg, PreparedDocumentIsDrawnAtTheRasterSize) {
  std::string error;
  // No viewBox: one is added so the drawing scales with the new width and height.
  auto p = eng::prepareSvgForBrowser(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="1.5" height="2" fill="red"><rect width="1" height="1"/></svg>)",
      100, error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->width, 150);
  EXPECT_EQ(p->height, 200);
  EXPECT_FLOAT_EQ(p->drawSize.x, 150);
  // The sized document's own size is the raster's, and it still draws the same picture (same viewBox).
  auto sized = eng::readSvgRootSize(p->document);
  ASSERT_TRUE(sized);
  EXPECT_NEAR(sized->natural.x, 150, 0.01);
  EXPECT_NEAR(sized->natural.y, 200, 0.01);
  EXPECT_TRUE(sized->hasViewBox);
  EXPECT_NE(p->document.find(R"(viewBox="0 0 1.5000 2.0000")"), std::string::npos) << p->document;
  EXPECT_NE(p->document.find(R"(fill="red"><rect)"), std::string::npos) << p->document;
  EXPECT_EQ(p->document.find(R"(width="1.5")"), std::string::npos) << p->document;
  auto raster = eng::SvgRasterizer::rasterize(p->document, 1);
  ASSERT_TRUE(raster.picture) << raster.error;
  EXPECT_EQ(raster.picture->image.width, 150);

  // A huge request is capped as the desktop caps it; nonsense is refused with the desktop's reasons.
  auto big =
      eng::prepareSvgForBrowser(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4000 1000"/>)", 2, error);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->width, eng::SvgRasterizer::kMaxSide);
  EXPECT_EQ(big->height, eng::SvgRasterizer::kMaxSide / 4);
  EXPECT_FALSE(eng::prepareSvgForBrowser(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", 1, error));
  EXPECT_EQ(error, "no usable width, height or viewBox");
  EXPECT_FALSE(eng::prepareSvgForBrowser(R"(<svg width="1" height="1"/>)", 0, error));
}

}  // namespace
