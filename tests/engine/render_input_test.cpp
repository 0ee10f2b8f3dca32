#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/app/script.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/input/collider.h"
#include "engine/media/image.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"

namespace {

struct TouchProbe : eng::Component {
  int downs = 0, ups = 0;
  void onTouchDown() override { ++downs; }
  void onTouchUp() override { ++ups; }
};

struct RenderInputTest : ::testing::Test {
  eng::Harness h{{1280, 720, 1, {}, {MIRTHWOOD_TEST_DATA}}};
  void SetUp() override {
    h.engine().registry().add<TouchProbe>("TouchProbe");
    std::string error;
    ASSERT_TRUE(h.load("RenderCheck", &error)) << error;
    h.frames(1);
  }
  TouchProbe* probe(const char* name) { return h.world().find(name)->getComponent<TouchProbe>(); }
};

TEST_F(RenderInputTest, HeadlessFrameShowsSpriteHudAndBackground) {
  auto img = h.engine().renderer().readPixels();
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, 1280);
  // The red sprite is one world unit wide at x -2: screen 390..490.
  EXPECT_EQ(img->pixel(440, 360), (eng::Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(img->pixel(395, 320), (eng::Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(img->pixel(380, 360), (eng::Rgba8{0, 0, 0, 255})) << "outside the sprite";
  // The HUD image anchored to the top-left corner, its centre 50 units in from both edges.
  EXPECT_EQ(img->pixel(50, 50), (eng::Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(img->pixel(110, 50), (eng::Rgba8{0, 0, 0, 255}));
  // The screenshot writes the same pixels.
  auto file = h.dataDir() / "shot.png";
  std::filesystem::create_directories(h.dataDir());
  ASSERT_TRUE(h.engine().screenshot(file));
  auto back = eng::readPng(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixel(440, 360), (eng::Rgba8{255, 0, 0, 255}));
}

// A see-through polyline (the reference wave of a monitor) is one even band: its joints are neither darker
// than its segments (drawn twice) nor notched on their outer side.
TEST_F(RenderInputTest, ASeeThroughLineKeepsOneShadeAcrossItsJoints) {
  eng::Object* o = h.world().createObject("Zig");
  o->setPosition({0, -2.5f, 0});
  auto* line = o->addComponent<eng::LineRenderer>();
  line->points = {{-3, 0}, {-1, 1}, {1, 0}, {3, 1}};
  line->width = 0.3f;
  line->color = eng::Color{1, 1, 1, 0.5f};
  h.frames(1);
  auto img = h.engine().renderer().readPixels();
  ASSERT_TRUE(img);
  // World (x, y) is pixel (640 + 100x, 360 - 100y).
  auto at = [&](float x, float y) {
    return img->pixel(640 + static_cast<int>(std::lround(100 * x)),
                      360 - static_cast<int>(std::lround(100 * (y - 2.5f))));
  };
  const eng::Rgba8 mid = at(-2, 0.5f);
  EXPECT_GT(mid.r, 100);
  EXPECT_LT(mid.r, 160) << "half of white over black";
  for (auto [x, y] : {std::pair{-1.0f, 1.0f}, {1.0f, 0.0f}, {-1.0f, 0.9f}, {1.0f, 0.1f}})
    EXPECT_EQ(at(x, y).r, mid.r) << "at the joint (" << x << ", " << y << ")";
  // Just outside the turn's outer corner the band still covers (a mitre, not two overlapping boxes).
  EXPECT_EQ(at(-1, 1.14f).r, mid.r);
  EXPECT_EQ(at(1, -0.14f).r, mid.r);
}

TEST_F(RenderInputTest, TouchGoesToTopmostLiveColliderAndUpToTheSameOne) {
  // Both colliders cover (2, 0); the front one has the higher sorting order.
  h.tap({840, 360});
  EXPECT_EQ(probe("Front")->downs, 1);
  EXPECT_EQ(probe("Front")->ups, 1);
  EXPECT_EQ(probe("Back")->downs, 0);

  // A disabled collider is skipped: the touch falls through to the one behind.
  h.world().find("Front")->getComponent<eng::Collider>()->setEnabled(false);
  h.tap({840, 360});
  EXPECT_EQ(probe("Back")->downs, 1);
  EXPECT_EQ(probe("Front")->downs, 1);

  // Release away from the collider still goes to the component the touch went down on.
  h.world().find("Front")->getComponent<eng::Collider>()->setEnabled(true);
  h.drag({840, 360}, {100, 600}, 0.2f);
  EXPECT_EQ(probe("Front")->downs, 2);
  EXPECT_EQ(probe("Front")->ups, 2);

  // Outside the small circle but inside the box.
  h.tap({840 + 80, 360 + 80});
  EXPECT_EQ(probe("Back")->downs, 2);
}

TEST_F(RenderInputTest, HudElementsAreHitTestedButDoNotStopWorldTouches) {
  // The blue HUD square covers the world colliders at screen (900, 360), right of the circle.
  eng::Vec2 p{900, 360};
  h.world().input().pointerMove(p);
  h.frames(1);
  EXPECT_TRUE(h.world().input().pointerOverHud(h.world()));
  h.tap(p);
  EXPECT_EQ(probe("Back")->downs, 1) << "components decide themselves whether the HUD blocks them";

  int clicks = 0;
  auto* button = h.world().find("Hud/Corner")->getComponent<eng::HudButton>();
  button->addListener([&] { ++clicks; });
  h.tap({50, 50});
  EXPECT_EQ(clicks, 1);
  h.drag({50, 50}, {400, 400}, 0.1f);
  EXPECT_EQ(clicks, 1) << "released elsewhere: no click";
  button->interactable = false;
  h.tap({50, 50});
  EXPECT_EQ(clicks, 1);
  h.world().input().pointerMove({640, 600});
  h.frames(1);
  EXPECT_FALSE(h.world().input().pointerOverHud(h.world()));
}

}  // namespace

namespace {

// On a headless surface only the areas whose drawing changed are drawn again. With the check on, every
// such frame is compared with a full redraw: moving, turning, growing, fading and appearing pictures
// and HUD images must leave no pixel behind, and a still frame must draw nothing at all.
TEST(PartialRedraw, MatchesAFullRedrawPixelForPixel) {
  eng::HarnessOptions o{1280, 720, 1, {}, {MIRTHWOOD_TEST_DATA}};
  o.drawEveryFrame = true;
  o.checkRedraw = true;
  eng::Harness h(o);
  h.engine().registry().add<TouchProbe>("TouchProbe");
  std::string error;
  ASSERT_TRUE(h.load("RenderCheck", &error)) << error;
  auto& renderer = h.engine().renderer();
  eng::Object* red = h.world().find("Red");
  eng::Object* copy = h.world().createObject("Copy");
  copy->addComponent<eng::Sprite>()->picture = "test/red";
  copy->setLocalPosition({3, 1, 0});
  eng::Object* corner = h.world().find("Hud/Corner");
  h.frames(2);
  ASSERT_GT(renderer.lastFrameTimes().commands, 3);
  EXPECT_EQ(renderer.lastFrameTimes().redrawn, 0) << "nothing moved";

  int partial = 0;
  for (int i = 0; i < 90; ++i) {
    red->setLocalPosition({-2 + 0.013f * i, 0.007f * i, 0});
    copy->setLocalRotation(2.5f * i);
    copy->setLocalScale({1 + 0.01f * i, 1 + 0.01f * i, 1});
    corner->setLocalPosition({50 + 0.5f * i, -50, 0});
    corner->getComponent<eng::HudImage>()->color.a = 1 - i / 120.0f;
    if (i == 45) copy->setActive(false);
    if (i == 60) copy->setActive(true);
    h.frames(1);
    auto& t = renderer.lastFrameTimes();
    partial += t.redrawn > 0 && t.redrawnShare < 0.1;
  }
  EXPECT_GT(partial, 60) << "most frames redraw only what changed";
  EXPECT_EQ(renderer.redrawMismatches(), 0u);
  EXPECT_FALSE(h.logged("redraw check:"));
}

// A screen-sized opaque wall with a hole (test/wall, the hole at 540..740 × 260..460): what it hides is
// not drawn, so moving it redraws nothing; what shows through the hole, a copy stretched across wall and
// hole among it, is drawn there as a full redraw would draw it, while both the wall and the picture move.
TEST(HiddenDrawing, CostsNothingAndWhatShowsThroughAHoleMatchesAFullRedraw) {
  eng::HarnessOptions o{1280, 720, 1, {}, {MIRTHWOOD_TEST_DATA}};
  o.drawEveryFrame = true;
  o.checkRedraw = true;
  eng::Harness h(o);
  h.engine().registry().add<TouchProbe>("TouchProbe");
  std::string error;
  ASSERT_TRUE(h.load("RenderCheck", &error)) << error;
  auto& renderer = h.engine().renderer();
  eng::Object* hidden = h.world().find("Red");
  eng::Object* stretched = h.world().createObject("Stretched");
  stretched->addComponent<eng::Sprite>()->picture = "test/red";
  stretched->setLocalScale({3, 2.2f, 1});  // 300 × 220 pixels from a 300 × 300 raster: a scaled copy
  eng::Object* wall = h.world().createObject("Wall");
  wall->addComponent<eng::Sprite>()->picture = "test/wall";
  wall->setSortingOrder(10);
  h.frames(2);
  auto img = renderer.readPixels();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->pixel(640, 360), (eng::Rgba8{255, 0, 0, 255})) << "through the hole";
  EXPECT_EQ(img->pixel(545, 265), (eng::Rgba8{255, 0, 0, 255})) << "the stretched copy's corner in the hole";
  EXPECT_EQ(img->pixel(440, 360), (eng::Rgba8{0, 0, 255, 255})) << "the hidden sprite";
  EXPECT_EQ(img->pixel(500, 360), (eng::Rgba8{0, 0, 255, 255})) << "the stretched copy under the wall";

  for (int i = 1; i <= 20; ++i) {
    hidden->setLocalPosition({-2 - 0.05f * i, 0.03f * i, 0});
    h.frames(1);
    EXPECT_EQ(renderer.lastFrameTimes().redrawn, 0) << "frame " << i << ": only hidden drawing moved";
  }
  for (int i = 1; i <= 40; ++i) {
    stretched->setLocalPosition({0.013f * i, -0.007f * i, 0});
    wall->setLocalPosition({i % 2 ? 0.05f : 0.0f, i % 3 ? 0.0f : -0.04f, 0});
    h.frames(1);
  }
  EXPECT_EQ(renderer.redrawMismatches(), 0u);
  EXPECT_FALSE(h.logged("redraw check:"));
}

// Text typed a letter a frame makes a texture of its whole box each frame; those no longer shown are let
// go, so the textures stay within a few boxes' worth however long the text.
TEST(TextTextures, TypedTextKeepsFewBoxesOfTextures) {
  eng::HarnessOptions o{1280, 720, 1, {}, {MIRTHWOOD_TEST_DATA}};
  o.drawEveryFrame = true;
  eng::Harness h(o);
  h.engine().registry().add<TouchProbe>("TouchProbe");
  std::string error;
  ASSERT_TRUE(h.load("RenderCheck", &error)) << error;
  eng::Object* box = h.world().createObject("Typed", h.world().find("Hud"));
  box->addComponent<eng::HudRect>()->sizeDelta = {900, 300};
  auto* text = box->addComponent<eng::HudText>();
  auto& renderer = h.engine().renderer();
  h.frames(1);
  const size_t before = renderer.textureBytes();
  const std::string line = "The submarine has sunk and the water is rising; find a way out before it is too late.";
  for (size_t i = 1; i <= line.size(); ++i) {
    text->text = line.substr(0, i);
    h.frames(1);
  }
  const size_t boxBytes = 900 * 300 * 4;
  EXPECT_GT(renderer.textureBytes(), before) << "the text is shown";
  EXPECT_LT(renderer.textureBytes() - before, 6 * boxBytes);
}

}  // namespace

namespace {

// A picture whose left half is red and right half blue, so a mirrored copy shows blue on the left.
eng::Image halves(int w, int h) {
  eng::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, x < w / 2 ? eng::Rgba8{255, 0, 0, 255} : eng::Rgba8{0, 0, 255, 255});
  return img;
}

}  // namespace

// Mirrored rectangles cut by the screen's edges (a speech bubble flipped to face the other speaker on a
// portrait screen) made SDL's triangle fill read outside the texture; the sizes are cases that did.
TEST(RendererTest, MirroredQuadsCutByTheScreenEdgesDrawMirrored) {
  eng::Harness h{{720, 1280, 1, {}, {MIRTHWOOD_TEST_DATA}}};
  auto& r = h.engine().renderer();
  struct Case {
    int texW, texH;
    float left, right, top, bottom;  // screen x of the texture's left and right edge, y of its top and bottom
    float alpha;
  } cases[] = {
      {1183, 346, 772.941f, -1048.83f, -297.895f, 943.105f, 0.6f},
      {111, 246, 675.882f, -1609.73f, 927.368f, 1889.28f, 1.0f},
      {95, 549, 1465.88f, 628.728f, 467.368f, 1783.82f, 0.7f},
      {900, 300, 600, -300, 100, 400, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + " to " + std::to_string(c.right));
    eng::Image img = halves(c.texW, c.texH);
    // Drawn as an overlay, in front of everything else of the frame.
    int overlay = r.addOverlay(0, [&](eng::RenderContext& ctx, int, int) {
      eng::TextureRef tex = ctx.image(&c, img, 1);
      ASSERT_TRUE(tex);
      eng::Vec2 q[4] = {{c.left, c.top}, {c.right, c.top}, {c.right, c.bottom}, {c.left, c.bottom}};
      ctx.fillPolygon({{0, 0}, {720, 0}, {720, 1280}, {0, 1280}}, eng::Color{0, 0, 0, 1});
      ctx.drawQuad(tex, q, eng::Color{1, 1, 1, c.alpha});
    });
    h.frames(1);
    auto shot = r.readPixels();
    r.removeOverlay(overlay);
    ASSERT_TRUE(shot);
    // Across the visible part, a point shows red where it maps to the texture's left half, blue elsewhere.
    int y = static_cast<int>(std::clamp((std::max(c.top, 0.0f) + std::min(c.bottom, 1280.0f)) / 2, 0.0f, 1279.0f));
    for (int x = 5; x < 720; x += 10) {
      float u = (c.left - static_cast<float>(x)) / (c.left - c.right);
      if (u < 0.02f || u > 0.98f || std::fabs(u - 0.5f) < 0.02f) continue;
      eng::Rgba8 p = shot->pixel(x, y);
      bool red = p.r > 100 && p.b == 0, blue = p.b > 100 && p.r == 0;
      EXPECT_TRUE(u < 0.5f ? red : blue) << "x " << x << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b);
    }
  }
}

TEST_F(RenderInputTest, AScriptDragsFromAnObjectByAnOffsetInWorldUnits) {
  eng::ScriptRunner script(h.engine());
  std::string error;
  ASSERT_TRUE(script.load("drag @Front -1 0.5 0.2\n", "offset.script", error)) << error;
  EXPECT_FALSE(script.load("drag @Front -1 0.2\n", "bad.script", error)) << "an offset needs both axes";
  ASSERT_TRUE(script.load("drag @Front -1 0.5 0.2\n", "offset.script", error)) << error;
  for (int i = 0; i < 30 && script.beforeFrame(1 / 60.0f); ++i) h.frames(1);
  EXPECT_FALSE(script.failure()) << *script.failure();
  // Front sits at (2, 0), 100 pixels a unit: one unit left and half a unit up is pixel (740, 310).
  eng::Vec2 end = h.world().input().pointerPosition();
  EXPECT_NEAR(end.x, 740, 0.5f);
  EXPECT_NEAR(end.y, 310, 0.5f);
  EXPECT_EQ(probe("Front")->downs, 1);
}
