// The framework paths the coming levels are built from, each on a small level: press buttons and removals,
// the swing and scale-down item animations, the sprite button, copies and the HUD's same-named objects,
// hints that follow a copy or switch themselves off, item-reaction hints and views kept out of hints.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "framework_fixture.h"
#include "game/hints/hints.h"
#include "game/scene/inventory_reactor.h"
#include "game/scene/sprite_button.h"
#include "game/scene/touchable.h"

namespace {

using mw::Hint;
using mw::Hints;
using mw::Touchable;

// 0 main: a bell (press button), a crate (removed with its own jump), a plank (removal without an
// animation), a lock taking Key9 with a swing, a slot taking Coin9 with a scale-down, a lamp (sprite
// button), a rope that drops out of hints once tapped, a shell with a twin in the room, doors to the room
// and the attic, and "Card9" and "Background", named like the bar's item and the bar's background.
// 1 room: the shell's twin; 2 parrot: a reactor wanting Seed9; 3 attic: a box.
const char* kLevel = R"([
  {"name": "Recorder", "components": [{"class": "EventRecorder"}]},
  {"name": "Level", "components": [{"class": "Level", "levelId": 9,
     "views": ["Views/Main", "Views/Room", "Views/Parrot", "Views/Attic"]}]},
  {"name": "Views", "children": [
    {"name": "Main", "components": [{"class": "View", "id": 0}], "children": [
      {"name": "Bell", "position": [-5, 2], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "Touchable", "touchableType": "Button", "componentId": "bell", "destroyAfterAction": false,
         "disableAfterAction": false, "buttonUnpressed": "Views/Main/Bell/Up", "buttonPressed": "Views/Main/Bell/Down",
         "listeners": ["Recorder"]}],
       "children": [{"name": "Up"}, {"name": "Down", "active": false}]},
      {"name": "Crate", "position": [-3, 2], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "JumpAnimation", "time": 0.3},
        {"class": "Touchable", "touchableType": "Remove", "componentId": "crate", "listeners": ["Recorder"]}]},
      {"name": "Plank", "position": [-1, 2], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "Touchable", "touchableType": "Remove", "componentId": "plank", "listeners": ["Recorder"]}]},
      {"name": "Lock", "position": [1, 2], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "SwingAnimation", "swingBackAngle": 90, "swingForthAngle": -30},
        {"class": "Touchable", "touchableType": "UseTarget", "itemId": "Key9", "componentId": "lock",
         "targetObject": "Views/Main/Unlocked", "listeners": ["Recorder"]}]},
      {"name": "Unlocked", "active": false},
      {"name": "Slot", "position": [3, 2], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "ScaleDownAnimation"},
        {"class": "Touchable", "touchableType": "UseTarget", "itemId": "Coin9", "componentId": "slot",
         "listeners": ["Recorder"]}]},
      {"name": "Lamp", "position": [-5, -1], "components": [{"class": "Sprite", "picture": "test/red"},
        {"class": "BoxCollider", "size": [1, 1]},
        {"class": "SpriteButton", "id": "lamp", "onSprite": "test/on", "offSprite": "test/off",
         "listeners": ["Recorder"]}]},
      {"name": "Rope", "position": [-3, -1], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "Touchable", "touchableType": "Normal", "disableHintOnTap": true, "destroyAfterAction": false,
         "disableAfterAction": false}]},
      {"name": "Shell", "position": [-1, -1], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "Touchable", "touchableType": "Normal", "checkForDuplicates": true}]},
      {"name": "Door", "position": [1, -1], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "Touchable", "touchableType": "OpenView", "viewId": 1}]},
      {"name": "Hatch", "position": [3, -1], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "Touchable", "touchableType": "OpenView", "viewId": 3}]},
      {"name": "Card9", "position": [-5, -3], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "Touchable", "touchableType": "Pickable", "itemId": "Card9"}]},
      {"name": "Background", "position": [-3, -3], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "Touchable", "touchableType": "Normal"}]}
    ]},
    {"name": "Room", "active": false, "components": [{"class": "View", "id": 1}], "children": [
      {"name": "Shell", "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "Normal", "checkForDuplicates": true}]}]},
    {"name": "Parrot", "active": false, "components": [{"class": "View", "id": 2}], "children": [
      {"name": "Bird", "components": [{"class": "BoxCollider"}, {"class": "InventoryReactor", "itemId": "Seed9",
        "eventType": "Select", "componentId": "parrot", "listeners": ["Recorder"]}]}]},
    {"name": "Attic", "active": false, "components": [{"class": "View", "id": 3}], "children": [
      {"name": "Box", "components": [{"class": "BoxCollider"}, {"class": "Touchable", "touchableType": "Normal"}]}]}
  ]}
])";

struct FrameworkPathsTest : mwtest::FrameworkTest {
  void SetUp() override {
    ASSERT_TRUE(Load(kLevel));
    Hints::Init();
  }
  void press(eng::Vec2 at) {
    h.world().input().pointerMove(screenOf(at));
    h.world().input().pointerDown(screenOf(at));
    h.frames(1);
  }
  void release(eng::Vec2 at) {
    h.world().input().pointerUp(screenOf(at));
    h.frames(1);
  }
  bool shown(const std::string& path) const { return find(path) && find(path)->activeSelf(); }
  // The bar's flying copy of a used item: the one item object under the bar that is switched off.
  eng::Object* flyingCopy() const {
    for (auto* i : h.world().findComponents<mw::InventoryItem>(true))
      if (i->object().parent() == &inv()->object() && !i->isEnabled && !i->object().isDestroyPending())
        return &i->object();
    return nullptr;
  }
  std::shared_ptr<Hint> candidate(const std::string& name, int viewId) {
    Hints::UpdateHintsList();
    for (auto& hint : Hints::availableHints)
      if (hint->name == name && hint->viewId == viewId) return hint;
    return nullptr;
  }
};

TEST_F(FrameworkPathsTest, AButtonShowsItsPressedPictureWhileHeldAndCanBePressedAgain) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    press({-5, 2});
    EXPECT_TRUE(shown("Views/Main/Bell/Down"));
    EXPECT_FALSE(shown("Views/Main/Bell/Up"));
    EXPECT_EQ(recorder()->heard.back(), "bell:Action:0");
    release({-5, 2});
    EXPECT_TRUE(shown("Views/Main/Bell/Up"));
    EXPECT_FALSE(shown("Views/Main/Bell/Down"));
    EXPECT_EQ(recorder()->heard.back(), "bell:ActionComplete:0") << "the release completes the press";
  }
  EXPECT_EQ(recorder()->heard.size(), 4u);
  EXPECT_TRUE(find("Views/Main/Bell")) << "with both flags off the button stays";
}

TEST_F(FrameworkPathsTest, ARemovalCompletesWhenItsAnimationEndsAndWithoutOneLeavesTheObjectSwitchedOff) {
  tap("Views/Main/Crate");
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"crate:Action:0"})) << "not complete before the jump";
  EXPECT_FALSE(get<Touchable>("Views/Main/Crate")->isEnabled);
  h.seconds(0.8f);
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"crate:Action:0", "crate:ActionComplete:0"}));
  EXPECT_FALSE(find("Views/Main/Crate")) << "gone once its jump ended";

  // Without an animation nothing completes the removal: reported, switched off, still there.
  recorder()->heard.clear();
  tap("Views/Main/Plank");
  h.seconds(1);
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"plank:Action:0"}));
  ASSERT_TRUE(find("Views/Main/Plank"));
  EXPECT_FALSE(get<Touchable>("Views/Main/Plank")->isEnabled);
  tap("Views/Main/Plank");
  EXPECT_EQ(recorder()->heard.size(), 1u) << "a second tap does nothing";
}

TEST_F(FrameworkPathsTest, ASwungItemFliesToTheLockTurnsBackAndForthAndAlwaysGoes) {
  give("Key9");
  tapItem("Key9");
  tap("Views/Main/Lock");
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"lock:Action:\"Key9\""}));
  eng::Object* copy = flyingCopy();
  ASSERT_TRUE(copy);
  eng::Weak<eng::Object> flying(copy);
  // Moving for 0.3 s, then back to 90 degrees in 0.15 s, then forth to -30 in 0.15 s; the effect waits.
  std::vector<float> turns;
  for (int frame = 0; frame < 60 && flying; ++frame) {
    turns.push_back(copy->localRotation());
    if (frame < 30) {
      EXPECT_FALSE(shown("Views/Main/Unlocked")) << frame;
    }
    h.frames(1);
  }
  ASSERT_GT(turns.size(), 30u);
  EXPECT_NEAR(turns[10], 0, 0.01f) << "no turn while it flies";
  EXPECT_NEAR(*std::max_element(turns.begin(), turns.end()), 90, 1);
  EXPECT_LT(turns.back(), 20) << "on its way forth to -30 when it goes";
  EXPECT_GE(turns.back(), -30);
  EXPECT_FALSE(flying) << "the swung copy goes whatever it was asked";
  EXPECT_TRUE(shown("Views/Main/Unlocked"));
  EXPECT_EQ(recorder()->heard.back(), "lock:ActionComplete:0");
}

TEST_F(FrameworkPathsTest, AScaledDownItemAppearsTwiceItsSizeAtTheSlotAndShrinksIn) {
  give("Coin9");
  tapItem("Coin9");
  tap("Views/Main/Slot");
  eng::Object* copy = flyingCopy();
  ASSERT_TRUE(copy);
  eng::Weak<eng::Object> flying(copy);
  EXPECT_EQ(copy->localScale(), (eng::Vec3{2, 2, 2}));
  h.seconds(0.2f);
  const float midScale = copy->localScale().x;
  EXPECT_GT(midScale, 1.05f);
  EXPECT_LT(midScale, 1.95f);
  EXPECT_EQ(recorder()->count("slot:ActionComplete"), 0u);
  h.seconds(0.25f);
  EXPECT_EQ(recorder()->count("slot:ActionComplete"), 1u) << "complete when the scale ends, 0.4 s after the tap";
  EXPECT_FALSE(flying) << "the used copy is destroyed";
}

TEST_F(FrameworkPathsTest, ASpriteButtonShowsWhatTheLevelSetsAndIgnoresTaps) {
  auto* lamp = get<mw::SpriteButton>("Views/Main/Lamp");
  auto* sprite = find("Views/Main/Lamp")->getComponent<eng::Sprite>();
  tap("Views/Main/Lamp");
  EXPECT_TRUE(recorder()->heard.empty());
  EXPECT_EQ(sprite->picture, "test/red") << "a tap changes nothing";
  lamp->SetState();
  EXPECT_EQ(sprite->picture, "test/on");
  lamp->SetState(false);
  EXPECT_EQ(sprite->picture, "test/off");
}

TEST_F(FrameworkPathsTest, KillingCopiesSparesTheBarsSameNamedObjects) {
  // A pickable named like its item: the new bar item of that name stays.
  tap("Views/Main/Card9");
  h.seconds(1.5f);
  ASSERT_TRUE(inv()->GetItemOfType("Card9"));
  EXPECT_FALSE(inv()->GetItemOfType("Card9")->object().isDestroyPending());
  EXPECT_FALSE(find("Views/Main/Card9"));
  // A level object named like the bar's background: the bar keeps its background.
  get<Touchable>("Views/Main/Background")->Kill(true, true);
  h.frames(1);
  EXPECT_FALSE(find("Views/Main/Background"));
  EXPECT_TRUE(find("HUD/Inventory/Background"));
  // Copies in the level's other views still go with the original.
  get<Touchable>("Views/Main/Shell")->Kill(true, true);
  h.frames(1);
  EXPECT_EQ(countNamed("Shell"), 0u);
}

TEST_F(FrameworkPathsTest, AHintOnACopyFollowsThePlayerToTheTwinInTheViewOnScreen) {
  auto main = candidate("Shell", 0);
  ASSERT_TRUE(main);
  level()->ActivateHint(main);
  ASSERT_EQ(level()->hint, main);
  level()->OpenView(1);
  ASSERT_EQ(level()->currentViewId, 1);
  ASSERT_TRUE(level()->hint);
  EXPECT_EQ(level()->hint->viewId, 1) << "the twin in the room took the hint over";
  EXPECT_EQ(level()->hint->component.get(), get<mw::BaseComponent>("Views/Room/Shell"));
  EXPECT_EQ(level()->HintArrowTarget(), find("Views/Room/Shell"));
}

TEST_F(FrameworkPathsTest, AComponentThatDropsOutOfHintsOnTapDoesSoOnlyUnderAHint) {
  auto* rope = get<Touchable>("Views/Main/Rope");
  tap("Views/Main/Rope");
  EXPECT_TRUE(rope->hintEnabled) << "no hint was active";
  level()->ActivateHint(candidate("Bell", 0));
  ASSERT_TRUE(level()->hint);
  tap("Views/Main/Rope");
  EXPECT_FALSE(rope->hintEnabled);
  EXPECT_FALSE(candidate("Rope", 0)) << "the engine stops proposing it";
}

TEST_F(FrameworkPathsTest, AnItemReactionHintOpensTheViewDeselectsTheItemAndRetiresOnTheReaction) {
  EXPECT_FALSE(candidate("Bird", 2)) << "nothing to give without the seed";
  give("Seed9");
  tapItem("Seed9");
  ASSERT_EQ(inv()->GetSelectedItemType(), "Seed9");
  auto hint = candidate("Bird", 2);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->hintType, Hint::HintType::InventoryReaction);
  EXPECT_EQ(hint->item1, "Seed9");
  level()->ActivateHint(hint);
  EXPECT_EQ(level()->currentViewId, 2) << "brought to the reactor";
  EXPECT_EQ(inv()->GetSelectedItemType(), "none") << "the player starts from the highlighted item";
  EXPECT_EQ(level()->HintArrowTarget(), find("Views/Parrot/Bird"));
  // Selecting the seed in front of the parrot is the reaction, and it retires the hint.
  tapItem("Seed9");
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"parrot:Action:0"}));
  EXPECT_FALSE(level()->hint);
}

TEST_F(FrameworkPathsTest, AViewKeptOutOfHintsGetsNoDoorHintUntilLetBackIn) {
  ASSERT_TRUE(candidate("Hatch", 0));
  level()->EnableViewHint(3, false);
  EXPECT_FALSE(level()->views[3]->hintEnabled);
  EXPECT_FALSE(candidate("Hatch", 0)) << "no door hint into the attic";
  EXPECT_TRUE(candidate("Box", 3)) << "what is inside still counts";
  level()->EnableViewHint(3);
  EXPECT_TRUE(candidate("Hatch", 0));
}

}  // namespace
