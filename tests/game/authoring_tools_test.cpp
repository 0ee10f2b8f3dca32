// The authoring tools' own logic on a small scene under the framework HUD: which touch areas the HUD
// covers, and what the F2 overlay says about the point under the pointer.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/sdl_renderer.h"
#include "game/app/authoring_overlay.h"
#include "game/scene/hud_clearance.h"
#include "tests/game/framework_fixture.h"

namespace mwtest {
namespace {

// The bar's background spans screen x 1126-1246 (world x 4.86-6.06) and screen y 90-630.
const char* kRoom = R"([
  {"name": "Room", "children": [
    {"name": "Free", "components": [{"class": "BoxCollider", "size": [0.5, 0.5]},
      {"class": "Touchable", "touchableType": "Normal", "componentId": "freeLamp"}]},
    {"name": "UnderBar", "position": [5.46, 0], "components": [{"class": "BoxCollider", "size": [0.5, 0.5]}]},
    {"name": "Disabled", "position": [5.46, 1], "components": [
      {"class": "BoxCollider", "enabled": false, "size": [0.5, 0.5]}]},
    {"name": "Hidden", "active": false, "position": [5.46, -1], "components": [{"class": "BoxCollider"}]},
    {"name": "Outside", "position": [7, 0], "components": [{"class": "CircleCollider", "radius": 0.3}]},
    {"name": "EdgeUnderBar", "position": [4.9, 2], "components": [
      {"class": "PolygonCollider", "points": [[-0.2, -0.2], [0.3, -0.2], [0.3, 0.3]]}]}]}
])";

struct AuthoringToolsTest : FrameworkTest {
  void SetUp() override { ASSERT_TRUE(Load(kRoom, false)); }
};

TEST_F(AuthoringToolsTest, OnlyLiveTouchAreasWhoseCentreIsCoveredOrOffScreenAreReported) {
  auto covers = mw::FindHudCovers(h.world(), *find("Room"));
  ASSERT_EQ(covers.size(), 3u);
  EXPECT_EQ(covers[0].object, "Room/UnderBar");
  EXPECT_EQ(covers[0].hudElement, "HUD/Inventory/Slot2") << "the topmost picture there";
  EXPECT_FALSE(covers[0].offScreen);
  EXPECT_NEAR(covers[0].screenPoint.x, 1186, 0.5f);
  EXPECT_EQ(covers[1].object, "Room/Outside");
  EXPECT_TRUE(covers[1].offScreen);
  EXPECT_TRUE(covers[1].hudElement.empty());
  // The centre of the bounds (4.95, 2.05) counts, not the shape's corner nearest the bar.
  EXPECT_EQ(covers[2].object, "Room/EdgeUnderBar");

  // Moved clear of the bar, it is no longer reported; the bar hidden, nothing under it is.
  find("Room/UnderBar")->setLocalPosition({3, 0, 0});
  covers = mw::FindHudCovers(h.world(), *find("Room"));
  ASSERT_EQ(covers.size(), 2u);
  find("HUD/Inventory/Background")->setActive(false);
  covers = mw::FindHudCovers(h.world(), *find("Room"));
  ASSERT_EQ(covers.size(), 1u);
  EXPECT_TRUE(covers[0].offScreen);
}

TEST_F(AuthoringToolsTest, TheOverlayTogglesWithF2AndNamesWhatIsUnderThePointer) {
  mw::AuthoringOverlay overlay(h.engine());
  EXPECT_FALSE(overlay.visible()) << "off by default";
  auto press = [&](int key) {
    h.world().input().functionKey(key);
    h.frames(1);
  };
  press(3);
  EXPECT_FALSE(overlay.visible()) << "other keys do nothing";
  press(2);
  EXPECT_TRUE(overlay.visible());
  h.frames(1);
  EXPECT_TRUE(overlay.visible()) << "a key counts in the frame it went down only";

  EXPECT_EQ(overlay.Describe(screenOf({0, 0})), (std::vector<std::string>{"Room/Free", "ids: freeLamp (Touchable)"}));
  EXPECT_EQ(overlay.Describe(screenOf({5.46f, 0})),
            (std::vector<std::string>{"Room/UnderBar", "ids: none", "HUD: HUD/Inventory/Background"}));
  EXPECT_TRUE(overlay.Describe(screenOf({5.46f, 1})).size() == 1) << "a disabled collider takes no touch";
  EXPECT_TRUE(overlay.Describe(screenOf({-3, -3})).empty());

  // Drawn over the frame: the outline of the free lamp's box shows in the overlay's green.
  h.world().input().pointerMove(screenOf({-3, -3}));
  h.frames(1);
  auto pixels = h.engine().renderer().readPixels();
  ASSERT_TRUE(pixels);
  const eng::Vec2 edge = screenOf({-0.25f, 0});
  const uint8_t* px = pixels->pixels.data() + (static_cast<int>(edge.y) * pixels->width + static_cast<int>(edge.x)) * 4;
  EXPECT_GT(px[1], 180);
  EXPECT_LT(px[0], 120);

  press(2);
  EXPECT_FALSE(overlay.visible());
  h.frames(1);
  pixels = h.engine().renderer().readPixels();
  px = pixels->pixels.data() + (static_cast<int>(edge.y) * pixels->width + static_cast<int>(edge.x)) * 4;
  EXPECT_FALSE(px[1] > 180 && px[0] < 120) << "hidden, it draws nothing";
}

}  // namespace
}  // namespace mwtest
