#include <gtest/gtest.h>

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

}  // namespace
