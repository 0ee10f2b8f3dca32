// Characters, item reactors, press buttons, the item animations and the scene utilities.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/input/collider.h"
#include "framework_fixture.h"
#include "game/scene/break_animation.h"
#include "game/scene/button2d.h"
#include "game/scene/character.h"
#include "game/scene/inventory_reactor.h"
#include "game/scene/touchable.h"

namespace {

// Main is the open view and Parrot starts hidden, so Bird's reactor sleeps until view 1 opens.
// Chest takes Card9 and shows Open once used. Vase breaks into copies of the one template A,
// listed six times, whose parent Shards is inactive so that the template itself is not seen.
// Recorder hears the events of Sailor, Chest and Bird.
const char* kLevel = R"([
  {"name": "Recorder", "components": [{"class": "EventRecorder"}]},
  {"name": "Level", "components": [{"class": "Level", "levelId": 9, "views": ["Views/Main", "Views/Parrot"]}]},
  {"name": "Views", "children": [
    {"name": "Main", "components": [{"class": "View", "id": 0}], "children": [
      {"name": "Sailor", "position": [-4, 0], "components": [{"class": "BoxCollider"},
        {"class": "Character", "componentId": "sailor", "listeners": ["Recorder"]}]},
      {"name": "Bell", "position": [-2, 0], "components": [{"class": "BoxCollider"}, {"class": "Button2D"}]},
      {"name": "Chest", "position": [0, 0], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "UseTarget", "itemId": "Card9", "targetObject": "Views/Main/Open",
         "listeners": ["Recorder"]}, {"class": "DefaultAnimation"}]},
      {"name": "Open", "active": false},
      {"name": "Vase", "position": [2, 0], "components": [{"class": "BreakAnimation", "fragments": [
        "Views/Main/Shards/A", "Views/Main/Shards/A", "Views/Main/Shards/A", "Views/Main/Shards/A",
        "Views/Main/Shards/A", "Views/Main/Shards/A"]}]},
      {"name": "Shards", "active": false, "children": [{"name": "A", "components": [{"class": "JumpAnimation"}]}]}]},
    {"name": "Parrot", "active": false, "components": [{"class": "View", "id": 1}], "children": [
      {"name": "Bird", "components": [{"class": "InventoryReactor", "itemId": "Card9", "eventType": "Select",
        "listeners": ["Recorder"]}]}]}
  ]}
])";

// A failed ASSERT in SetUp skips the test body, so the tests can use the scene's objects without
// checking the load again.
struct SmallComponentsTest : mwtest::FrameworkTest {
  void SetUp() override { ASSERT_TRUE(Load(kLevel)); }
};

TEST_F(SmallComponentsTest, ACharacterWithoutTextStillReportsItsAction) {
  auto* sailor = get<mw::Character>("Views/Main/Sailor");
  EXPECT_FALSE(sailor->hasHint) << "never proposed by hints";
  tap("Views/Main/Sailor");
  // Heard events read as sender, event and argument. Sailor reports under its componentId, while
  // Chest and Bird have none and go by object name.
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"sailor:Action:0"}));
  sailor->SetState(2);
  // The text key is the id followed by the state, here "sailor" and 2. The first tap had no text
  // and this one has, yet each adds exactly one event.
  mw::Language::textItems["sailor2"] = "Ahoy";
  tap("Views/Main/Sailor");
  EXPECT_EQ(recorder()->heard.size(), 2u);
}

TEST_F(SmallComponentsTest, AnItemReactorReactsToItsEventAndAtOnceWhenItAppearsWithItsItemSelected) {
  give("Card9");
  give("Hose9");
  tapItem("Hose9");
  tapItem("Card9");  // the reactor's view is hidden: it does not listen
  EXPECT_TRUE(recorder()->heard.empty());
  // Card9 is selected; opening the parrot's view wakes the reactor, which reacts at once.
  level()->OpenView(1);
  ASSERT_EQ(level()->currentViewId, 1) << "no item popup in this level";
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"Bird:Action:0"}));
  // Card9 is already selected, so one of these two taps takes the selection away and the other
  // brings it back. Just the latter is a Select event, which makes two in all.
  tapItem("Card9");
  tapItem("Card9");
  EXPECT_EQ(recorder()->heard.size(), 2u);
}

TEST_F(SmallComponentsTest, Button2DIsPressedWhileHeld) {
  auto* bell = get<mw::Button2D>("Views/Main/Bell");
  h.world().input().pointerMove(screenOf({-2, 0}));
  h.world().input().pointerDown(screenOf({-2, 0}));
  // A frame runs after each pointer change, so the button has dealt with it before its state is
  // read.
  h.frames(1);
  EXPECT_TRUE(bell->pressed);
  h.world().input().pointerUp(screenOf({-2, 0}));
  h.frames(1);
  EXPECT_FALSE(bell->pressed);
}

TEST_F(SmallComponentsTest, AUsedItemFliesToItsTargetAndTheEffectShowsOnArrival) {
  give("Card9");
  tapItem("Card9");
  tap("Views/Main/Chest");
  // -1 means that no slot holds the item.
  EXPECT_EQ(inv()->GetSlotPositionOfType("Card9"), -1) << "the bar's item went at once";
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"Chest:Action:\"Card9\""}));
  // The Action event is sent at once, but the visible effect and ActionComplete wait for the
  // flight, so listeners must not take Action as a sign that Open is showing.
  EXPECT_FALSE(find("Views/Main/Open")->activeSelf()) << "not before the item arrives";
  // The flying copy is the only item object left under the bar.
  mw::InventoryItem* copy = nullptr;
  // Told apart by its parent: the flying copy hangs directly under the inventory object.
  for (auto* i : h.world().findComponents<mw::InventoryItem>(true))
    if (i->object().parent() == &inv()->object()) copy = i;
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->isEnabled);
  // The weak handle becomes empty when the object is destroyed. The plain copy pointer dangles
  // after the wait below and must not be used there.
  eng::Weak<eng::Object> flying(&copy->object());
  h.seconds(0.35f);
  EXPECT_TRUE(find("Views/Main/Open")->activeSelf());
  EXPECT_EQ(recorder()->heard.back(), "Chest:ActionComplete:0");
  EXPECT_FALSE(flying);
  // The chest removes itself after its action, as the scene does not set destroyAfterAction to
  // false.
  EXPECT_FALSE(find("Views/Main/Chest"));
}

TEST_F(SmallComponentsTest, ABrokenObjectThrowsFourToSevenFragmentsThatFallAway) {
  // The number of fragments is random, so several rounds are played. Earlier fragments stay as
  // children of the vase for now, which is why each round counts the difference.
  for (int round = 0; round < 6; ++round) {
    eng::Object* vase = find("Views/Main/Vase");
    size_t before = vase->childCount();
    vase->getComponent<mw::BreakAnimation>()->Play();
    size_t n = vase->childCount() - before;
    EXPECT_GE(n, 4u);
    EXPECT_LE(n, 7u);
  }
  // Child 0 comes from the first round. Its local position is measured from the vase, so below -3
  // means three units under the place where it broke.
  eng::Object* shard = find("Views/Main/Vase")->child(0);
  h.seconds(1.0f);
  EXPECT_LT(shard->localPosition().y, -3.0f) << "fell out of the picture";
}

TEST_F(SmallComponentsTest, WorldToCanvasPositionMapsTheViewCornersToTheScreenCorners) {
  const eng::Canvas* canvas = get<eng::Canvas>("HUD");
  // The view is 12.8 by 7.2 world units around the origin and the canvas 1280 wide, so a world
  // unit is 100 canvas units and the lower left corner maps to (0, 0).
  eng::Vec2 low = mw::Utils::WorldToCanvasPosition({-6.4f, -3.6f, 0}, canvas);
  eng::Vec2 high = mw::Utils::WorldToCanvasPosition({6.4f, 3.6f, 0}, canvas);
  EXPECT_NEAR(low.x, 0, 1e-3f);
  EXPECT_NEAR(low.y, 0, 1e-3f);
  EXPECT_NEAR(high.x, 1280, 1e-2f);
  EXPECT_NEAR(high.y, 1280.0f * 720 / 1280, 1e-2f);
  // And the HUD position of the bar's first slot is where a finger taps it.
  eng::Vec2 slot = mw::Utils::HudPosition(inv()->slots[0]->object());
  // (640, 360) is the centre of the canvas; the slot sits 546 to the right of it and 200 above.
  EXPECT_NEAR(slot.x, 640 + 546, 0.5f);
  EXPECT_NEAR(slot.y, 360 + 200, 0.5f);
}

TEST(UtilsTest, SegmentIntersection) {
  struct Case {
    eng::Vec2 p1, p2, p3, p4;
    bool meets;
  };
  // Shared end points count as meeting. In the third case the lines cross at (2, 0), but the first
  // segment ends at x = 1. Parallel segments give false even when they overlap, so a caller that
  // cares about overlap has to test for it separately.
  const Case cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},    // crossing
      {{0, 0}, {1, 1}, {1, 1}, {2, 0}, true},    // touching end points
      {{0, 0}, {1, 0}, {2, 1}, {2, -1}, false},  // would cross beyond the first segment's end
      {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},   // collinear and overlapping: parallel
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false},   // parallel
  };
  for (const auto& c : cases)
    EXPECT_EQ(mw::Utils::FasterLineSegmentIntersection(c.p1, c.p2, c.p3, c.p4), c.meets)
        << c.p1.x << "," << c.p1.y << " " << c.p3.x << "," << c.p3.y;
  // Each colour channel is halved, 0.8 to 0.4 for example, and alpha becomes 1 whatever it was.
  // The result is a darker colour of the same hue, not a grey one.
  EXPECT_EQ(mw::Utils::DesaturateColor({0.8f, 0.4f, 1, 0.3f}), (eng::Color{0.4f, 0.2f, 0.5f, 1}));
  // 1.6e12 milliseconds falls in 2020. A clock in seconds, or one counting from system start,
  // would stay far below it.
  EXPECT_GT(mw::Utils::Now(), 1.6e12) << "milliseconds since 1970";
}

}  // namespace
