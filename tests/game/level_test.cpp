// The level controller: navigation, item popups, cut scenes, completion, the popup snapshot, and the
// hint display (arrow, retiring, focus, puzzle skipping), on a small level driven by taps.
#include <gtest/gtest.h>

#include "engine/input/collider.h"
#include "engine/media/image.h"
#include "engine/render/sprite.h"
#include "framework_fixture.h"
#include "game/hints/hints.h"
#include "game/scene/puzzle.h"
#include "game/scene/touchable.h"

namespace {

using mw::EventManager;
using mw::Hint;
using mw::Level;

// Views: 0 main (a red wall, doors to 1 and 4), 1 room (door to 2), 2 closet (the key, with a
// "Location" child), 3 card popup with a snapshot renderer, 4 puzzle, 5 disabled, 6 hose popup that
// stays open on deselect, 7 a view whose snapshot renderer does not show the snapshot.
const char* kLevel = R"([
  {"name": "Level", "components": [{"class": "Level", "levelId": 9, "views": ["Views/Main", "Views/Room",
     "Views/Closet", "Views/CardPopup", "Views/Lock", "Views/Off", "Views/HosePopup", "Views/Plain"]}]},
  {"name": "Views", "children": [
    {"name": "Main", "components": [{"class": "View", "id": 0}], "children": [
      {"name": "Wall", "position": [0, 0, 10], "components": [{"class": "Sprite", "picture": "test/red", "size": [20, 10]}]},
      {"name": "DoorRoom", "position": [-3, 0], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "OpenView", "viewId": 1}]},
      {"name": "DoorLock", "position": [3, 0], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "OpenView", "viewId": 4}]}]},
    {"name": "Room", "active": false, "components": [{"class": "View", "id": 1}], "children": [
      {"name": "DoorCloset", "position": [0, 1], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "OpenView", "viewId": 2}]}]},
    {"name": "Closet", "active": false, "components": [{"class": "View", "id": 2, "parentId": 1}], "children": [
      {"name": "Key", "position": [1, -1], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "Normal", "destroyAfterAction": false, "disableAfterAction": false}],
       "children": [{"name": "Location", "position": [0, 0.5]}]},
      {"name": "Coin", "position": [-2, -1], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "Normal", "destroyAfterAction": false, "disableAfterAction": false}]}]},
    {"name": "CardPopup", "active": false, "components": [{"class": "View", "id": 3, "isPopup": true,
        "inventoryItemId": "Card9", "screenshot": "Views/CardPopup/Shot", "screenshotBackground": true}], "children": [
      {"name": "Shot", "position": [0, 0, 20], "scale": 2.7, "components": [{"class": "Sprite"}]},
      {"name": "Cover", "components": [{"class": "FilledMesh", "color": [0, 0, 1, 1],
        "points": [[-1, -1], [1, -1], [1, 1], [-1, 1]]}]}]},
    {"name": "Lock", "active": false, "components": [{"class": "Puzzle", "id": 4,
        "objects": ["Views/Lock/Pin", null]}], "children": [
      {"name": "Pin", "components": [{"class": "BoxCollider"}]}]},
    {"name": "Off", "active": false, "components": [{"class": "View", "id": 5, "isEnabled": false}]},
    {"name": "HosePopup", "active": false, "components": [{"class": "View", "id": 6, "isPopup": true,
        "inventoryItemId": "Hose9", "closeOnItemDeselect": false}]},
    {"name": "Plain", "active": false, "components": [{"class": "View", "id": 7,
        "screenshot": "Views/Plain/Shot"}], "children": [{"name": "Shot", "components": [{"class": "Sprite"}]}]}
  ]}
])";

// Writes each level event as its name and its data, for example "OpenView 1". The order in the
// list shows which step came first.
struct LevelLog {
  static inline std::vector<std::string> events;
  static void On(EventManager::LevelEventType t, Level*, const mw::Value& data) {
    events.push_back(std::string(EventManager::NameOf(t)) + " " + data.ToString());
  }
};

// Counts every puzzle event it hears, whatever its type, so a test should subscribe just before
// the call it wants to measure and unsubscribe afterwards.
struct PuzzleLog {
  static inline int completes = 0;
  static void On(EventManager::PuzzleEventType, mw::Puzzle*, const mw::Value&) { ++completes; }
};

struct LevelTest : mwtest::FrameworkTest {
  void SetUp() override {
    ASSERT_TRUE(Load(kLevel));
    // The log is static, so this drops what an earlier test left as well as anything recorded
    // before the test body begins.
    LevelLog::events.clear();
    EventManager::OnLevelEvent.Subscribe<&LevelLog::On>();
  }
  // Views are found by position; this works because the ids in the level above run in the same
  // order as its views list.
  mw::View* view(int id) { return level()->views[id]; }
  // Makes a touch hint by hand, without the hint engine. The viewId must be the view that holds
  // the component, as the level opens that view and leads the arrow to it. The score stays 0,
  // which shows up in the logged text further down.
  std::shared_ptr<Hint> touchHint(const std::string& path, int viewId) {
    auto h = std::make_shared<Hint>();
    h->hintType = Hint::HintType::Touch;
    h->viewId = viewId;
    h->component = get<mw::BaseComponent>(path);
    h->name = find(path)->name();
    return h;
  }
};

TEST_F(LevelTest, StartsInTheFirstViewWithComponentsSwitchedOnAfterTheOpeningText) {
  EXPECT_EQ(level()->currentViewId, 0);
  EXPECT_TRUE(find("Views/Main")->activeSelf());
  EXPECT_FALSE(find("Views/Room")->activeSelf());
  EXPECT_EQ(view(2)->hintParentId, 1) << "resolved from parentId";
  EXPECT_TRUE(get<mw::Touchable>("Views/Main/DoorRoom")->isActive);
}

// The three refused ids are the view already open, a disabled view and one that does not exist.
// None of them may close the current view or fire an event.
TEST_F(LevelTest, OpenViewRefusesTheCurrentADisabledViewAndAnythingAfterCompletion) {
  level()->OpenView(0);
  level()->OpenView(5);
  level()->OpenView(42);
  EXPECT_TRUE(LevelLog::events.empty());
  EXPECT_EQ(level()->currentViewId, 0);

  tap("Views/Main/DoorRoom");
  // The old view closes before the new one opens, so a listener hears CloseView first.
  EXPECT_EQ(LevelLog::events, (std::vector<std::string>{"CloseView 0", "OpenView 1"}));
  EXPECT_TRUE(view(1)->wasOpened);
  EXPECT_FALSE(find("Views/Main")->activeSelf());

  level()->LevelComplete();
  // Completing a second time must do no harm.
  level()->LevelComplete();
  EXPECT_TRUE(level()->IsComplete());
  level()->OpenView(0);
  EXPECT_EQ(level()->currentViewId, 1) << "no view opens after completion";
}

// The door's target is disabled, so navigation is refused without a level event. The touch itself
// still counts: the listener hears Enter, and the door remains usable for when the view is enabled
// later.
TEST_F(LevelTest, OpenViewTouchableToADisabledViewStillReportsEnter) {
  auto* door = get<mw::Touchable>("Views/Main/DoorRoom");
  eng::Object* listener = h.world().createObject("Listener");
  auto* rec = listener->addComponent<mwtest::EventRecorder>();
  door->listeners = {listener};
  // Loading has already initialised the door, so it is initialised again to take up the listener
  // that was just added.
  door->Init();
  level()->EnableView(1, false);
  tap("Views/Main/DoorRoom");
  EXPECT_EQ(level()->currentViewId, 0);
  EXPECT_TRUE(LevelLog::events.empty());
  EXPECT_EQ(rec->heard, (std::vector<std::string>{"DoorRoom:Enter:0"}));
  EXPECT_TRUE(door->isEnabled) << "doors stay";
}

// From the closet the way back is 2, 1, 0. GoBack is announced after the views have switched, and
// in the main view it is announced although nothing closes or opens.
TEST_F(LevelTest, GoBackFollowsParentsAndFromTheMainViewReopensNothing) {
  level()->OpenView(1);
  level()->OpenView(2);
  LevelLog::events.clear();
  level()->GoBack();
  EXPECT_EQ(level()->currentViewId, 1);
  EXPECT_EQ(LevelLog::events, (std::vector<std::string>{"CloseView 2", "OpenView 1", "GoBack 0"}));
  level()->GoBack();
  EXPECT_EQ(level()->currentViewId, 0);
  LevelLog::events.clear();
  level()->GoBack();
  EXPECT_EQ(level()->currentViewId, 0);
  EXPECT_EQ(LevelLog::events, (std::vector<std::string>{"GoBack 0"}));
}

// An item popup remembers the room underneath it. The test starts from room 1 and not from the
// main view, so a popup that fell back to view 0 would be noticed.
TEST_F(LevelTest, SelectingAnItemOpensItsPopupOverTheRoomAndDeselectingClosesIt) {
  give("Card9");
  give("Hose9");
  level()->OpenView(1);
  tapItem("Card9");
  EXPECT_EQ(level()->currentViewId, 3);
  EXPECT_EQ(view(3)->parentId, 1) << "returns to the room it was opened from";

  // Selecting the item of the popup on screen changes nothing.
  LevelLog::events.clear();
  inv()->SelectItem(inv()->GetItemOfType("Card9"));
  EXPECT_TRUE(LevelLog::events.empty());
  EXPECT_EQ(view(3)->parentId, 1);

  // A popup opened from a popup returns to the room underneath.
  inv()->SelectItem(inv()->GetItemOfType("Hose9"));
  EXPECT_EQ(level()->currentViewId, 6);
  EXPECT_EQ(view(6)->parentId, 1);
  // This popup stays open when its item is put down.
  inv()->DeselectItem();
  EXPECT_EQ(level()->currentViewId, 6);

  level()->GoBack();
  EXPECT_EQ(level()->currentViewId, 1);
  tapItem("Card9");
  ASSERT_EQ(level()->currentViewId, 3);
  tapItem("Card9");  // pressing the selected item deselects it and the popup closes
  EXPECT_EQ(inv()->GetSelectedItemType(), "none");
  EXPECT_EQ(level()->currentViewId, 1);
  // Going back from an item popup puts the item down.
  tapItem("Card9");
  ASSERT_EQ(level()->currentViewId, 3);
  level()->GoBack();
  EXPECT_EQ(inv()->GetSelectedItemType(), "none");
  EXPECT_EQ(level()->currentViewId, 1);
}

// The cut scene is started on view 0, which is already open. During it both a tap on a door and a
// direct OpenView are ignored, and afterwards the same tap works.
TEST_F(LevelTest, ACutSceneBlocksNavigationAndTapsForItsLength) {
  level()->StartCutScene(1.0f, 0);
  EXPECT_EQ(level()->currentViewId, 0) << "a cut scene on the current view keeps it";
  EXPECT_TRUE(level()->inCutScene);
  tap("Views/Main/DoorRoom");
  level()->OpenView(4);
  EXPECT_EQ(level()->currentViewId, 0);
  // The two waits bracket the length of 1 s: still running at 0.9 s, over at 1.1 s.
  h.seconds(0.9f);
  EXPECT_TRUE(level()->inCutScene);
  h.seconds(0.2f);
  EXPECT_FALSE(level()->inCutScene);
  // The single event shows that the current view was neither closed nor reopened, and that the
  // refused attempts left no trace.
  EXPECT_EQ(LevelLog::events, (std::vector<std::string>{"EndCutscene 0"}));
  tap("Views/Main/DoorRoom");
  EXPECT_EQ(level()->currentViewId, 1);
}

// The picture has to be taken while the old view is still visible. The main view is red and the
// popup's cover is blue, so the colour of one pixel tells which of them was caught.
TEST_F(LevelTest, ThePopupSnapshotShowsTheScreenBeforeTheSwitch) {
  give("Card9");
  tapItem("Card9");
  ASSERT_EQ(level()->currentViewId, 3);
  ASSERT_TRUE(Level::screenShot);
  EXPECT_EQ(Level::screenShot->width, 540);
  EXPECT_EQ(Level::screenShot->height, 250);
  // The red wall of the main view, not the popup's blue cover.
  EXPECT_EQ(Level::screenShot->pixel(270, 125), (eng::Rgba8{255, 0, 0, 255}));
  auto* shot = get<eng::Sprite>("Views/CardPopup/Shot");
  EXPECT_EQ(shot->image(), Level::screenShot);
  EXPECT_EQ(shot->color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
  // At 100 pixels per unit, 540 by 250 pixels make 5.4 by 2.5 units. The object's scale of 2.7
  // then enlarges that to 14.58 by 6.75.
  EXPECT_EQ(shot->size, (eng::Vec2{5.4f, 2.5f}));
}

// View 7 names a snapshot renderer but lacks screenshotBackground. The picture is still taken and
// kept in the level, while the sprite stays empty.
TEST_F(LevelTest, ASnapshotRendererThatDoesNotShowItStillCausesASnapshot) {
  level()->OpenView(7);
  EXPECT_TRUE(Level::screenShot);
  EXPECT_FALSE(get<eng::Sprite>("Views/Plain/Shot")->image());
}

// Switching components off lasts until the view closes; closing it switches them on again, so a
// view is not found dead on the next visit.
TEST_F(LevelTest, ClosingAViewReactivatesItsComponentsAndFocusIsolatesOne) {
  level()->OpenView(2);
  auto* key = get<mw::Touchable>("Views/Closet/Key");
  auto* coin = get<mw::Touchable>("Views/Closet/Coin");
  level()->ActivateComponents(false);
  EXPECT_FALSE(key->isActive);
  level()->OpenView(1);
  EXPECT_TRUE(key->isActive) << "closing the closet reactivated it";
  level()->OpenView(2);
  level()->FocusOnComponent(key);
  EXPECT_TRUE(key->isActive);
  EXPECT_FALSE(coin->isActive);
  // The door belongs to the room and not to the closet, so no component of the closet matches the
  // focus and each is switched off.
  view(2)->FocusOn(get<mw::Touchable>("Views/Room/DoorCloset"));
  EXPECT_FALSE(key->isActive) << "focus on a component of another view leaves none";
  // Unfocus brings back both, including the key that the mismatched focus had switched off.
  level()->Unfocus();
  EXPECT_TRUE(key->isActive);
  EXPECT_TRUE(coin->isActive);
}

// The arrow points at the next step from the current view: in the main view the door to the room,
// in the room the door to the closet, and in the closet the hinted object. There it prefers a
// child named Location to the object itself.
TEST_F(LevelTest, HintArrowLeadsThroughTwoDoorsToTheLocationChild) {
  level()->ActivateHint(touchHint("Views/Closet/Key", 2));
  // ActivateHint opens the hint's view at once for a Touch hint.
  EXPECT_EQ(level()->currentViewId, 2);
  EXPECT_EQ(level()->HintArrowTarget(), find("Views/Closet/Key/Location"));
  level()->GoBack();
  EXPECT_EQ(level()->HintArrowTarget(), find("Views/Room/DoorCloset"));
  level()->GoBack();
  EXPECT_EQ(level()->HintArrowTarget(), find("Views/Main/DoorRoom"));
  tap("Views/Main/DoorRoom");
  EXPECT_EQ(level()->HintArrowTarget(), find("Views/Room/DoorCloset"));
  tap("Views/Room/DoorCloset");
  EXPECT_EQ(level()->HintArrowTarget(), find("Views/Closet/Key/Location"));
  // Acting on it retires the hint.
  tap("Views/Closet/Key");
  EXPECT_EQ(level()->hint, nullptr);
  EXPECT_EQ(level()->HintArrowTarget(), nullptr);
}

// Covers three ends of a hint: a second one is refused while the first is active, a door hint
// retires once the door's view has been opened, and no arrow is shown when the way leads back to a
// parent view.
TEST_F(LevelTest, AHintInTheParentViewShowsNoArrowAndASecondHintIsRefused) {
  level()->ActivateHint(touchHint("Views/Room/DoorCloset", 1));
  ASSERT_EQ(level()->currentViewId, 1);
  h.clearLogs();
  level()->ActivateHint(touchHint("Views/Closet/Key", 2));
  EXPECT_TRUE(h.logged("There already is an active hint! Touch, name: DoorCloset, score: 0"));
  // The refused hint must not replace the active one.
  EXPECT_EQ(level()->hint->name, "DoorCloset");
  // Opening the closet acts on the door hint: the door's view has been opened.
  tap("Views/Room/DoorCloset");
  EXPECT_EQ(level()->hint, nullptr);

  level()->ActivateHint(touchHint("Views/Room/DoorCloset", 1));
  // Already opened: retired as soon as it is checked.
  EXPECT_EQ(level()->hint, nullptr);
  level()->ActivateHint(touchHint("Views/Main/DoorLock", 0));
  // The hinted door is in the main view, and the room was entered from there, so going back is
  // enough.
  level()->OpenView(1);
  EXPECT_EQ(level()->HintArrowTarget(), nullptr) << "the way back needs no arrow";
}

// The hint survives a cut scene as long as its view can still be reached from where the scene
// ends. The puzzle has no door to the closet, so keeping the hint there would leave it active with
// nothing to point at.
TEST_F(LevelTest, ACutSceneAwayFromTheHintedViewRetiresAHintNoArrowCanReach) {
  // A cut scene on the hinted view itself keeps the hint and its arrow.
  level()->ActivateHint(touchHint("Views/Closet/Key", 2));
  level()->StartCutScene(0.5f, 2);
  h.seconds(0.6f);
  ASSERT_NE(level()->hint, nullptr);
  EXPECT_EQ(level()->HintArrowTarget(), find("Views/Closet/Key/Location"));
  // One on the puzzle, which has no way to the closet: the hint goes and the hint button is back.
  level()->StartCutScene(0.5f, 4);
  h.seconds(0.6f);
  EXPECT_EQ(level()->currentViewId, 4);
  EXPECT_EQ(level()->hint, nullptr);
  EXPECT_EQ(level()->HintArrowTarget(), nullptr);
}

// The hint stays as long as both items are held. Opening view 1 with both in the bar keeps it;
// opening view 0 after Snorkel5 is gone retires it and stops the pulse of the remaining item.
TEST_F(LevelTest, ACombineHintRetiresWhenOneOfItsItemsIsUsedUp) {
  give("Mask5");
  give("Snorkel5");
  auto hint = std::make_shared<Hint>();
  hint->hintType = Hint::HintType::CombineItems;
  hint->item1 = "Mask5";
  hint->item2 = "Snorkel5";
  level()->ActivateHint(hint);
  EXPECT_TRUE(inv()->GetItemOfType("Mask5")->active) << "both items pulse";
  EXPECT_TRUE(inv()->GetItemOfType("Snorkel5")->active);
  level()->OpenView(1);
  EXPECT_EQ(level()->hint, hint);
  inv()->RemoveItemOfType("Snorkel5");
  level()->OpenView(0);
  EXPECT_EQ(level()->hint, nullptr);
  EXPECT_FALSE(inv()->GetItemOfType("Mask5")->active);
}

// SkipPuzzle returns whether there was something to skip: false in an ordinary view or on a solved
// puzzle, true on an unsolved one.
TEST_F(LevelTest, SkippingAPuzzleOnlyWhileItIsUnsolved) {
  EXPECT_FALSE(level()->SkipPuzzle()) << "the main view is no puzzle";
  tap("Views/Main/DoorLock");
  auto* lock = get<mw::Puzzle>("Views/Lock");
  ASSERT_EQ(level()->currentView, lock);
  EXPECT_TRUE(level()->SkipPuzzle());
  // The counter is reset and subscribed after the skip, so that it measures nothing but the
  // OnComplete call below.
  PuzzleLog::completes = 0;
  EventManager::OnPuzzleEvent.Subscribe<&PuzzleLog::On>();
  lock->OnComplete();
  EXPECT_EQ(PuzzleLog::completes, 1);
  // Pin is in the puzzle's objects list, which also holds a null entry; freezing the parts has to
  // step over that one.
  EXPECT_FALSE(find("Views/Lock/Pin")->getComponent<eng::Collider>()->enabled()) << "the parts are frozen";
  EXPECT_FALSE(level()->SkipPuzzle()) << "a completed puzzle cannot be skipped";
  EXPECT_EQ(PuzzleLog::completes, 1);
  EventManager::OnPuzzleEvent.Unsubscribe<&PuzzleLog::On>();

  // With no view open, the level's own puzzle can be skipped once.
  level()->CloseView();
  level()->canSkipLevelPuzzle = true;
  EXPECT_TRUE(level()->SkipPuzzle());
  EXPECT_FALSE(level()->SkipPuzzle());
}

// With shaking off, Explode must start no tween and leave the scale at 1. With it on, the scale
// jumps to 1.7 before a frame has run and is back at 1, with the position at 0, after the 0.5 s.
TEST_F(LevelTest, ExplodeDoesNothingWhenShakingIsOff) {
  level()->shakeAllowed = false;
  level()->Explode();
  EXPECT_FALSE(h.world().tweens().isTweening(&find("Level")->getComponent<Level>()->object()));
  EXPECT_EQ(find("Level")->localScale(), (eng::Vec3{1, 1, 1}));
  level()->shakeAllowed = true;
  level()->Explode(0.5f, 1.7f);
  EXPECT_NEAR(find("Level")->localScale().x, 1.7f, 1e-5f);
  h.seconds(0.6f);
  EXPECT_NEAR(find("Level")->localScale().x, 1.0f, 1e-5f);
  EXPECT_NEAR(find("Level")->localPosition().x, 0.0f, 1e-5f) << "the shake returns to rest";
}

// Without a renderer for the world the snapshot fails; the popup opens all the same.
TEST(LevelSnapshot, AFailedSnapshotIsLoggedAndNavigationGoesOn) {
  // The recorder is made first so that it also hears what is logged while the world is built.
  mwtest::LogRecorder logs;
  // The world and the loader both refer to the registry, so it is declared before them and
  // destroyed after them.
  eng::ClassRegistry registry;
  eng::registerEngineClasses(registry);
  mw::RegisterFrameworkClasses(registry);
  eng::World world;
  world.setRegistry(&registry);
  eng::SceneLoader loader(registry);
  eng::ValidationReport report("Bare.json");
  auto scene = loader.buildFromJson(world, "Bare", eng::Json::parse(R"({"objects": [
    {"name": "Level", "components": [{"class": "Level", "views": ["Main", "Popup"]}]},
    {"name": "Main", "components": [{"class": "View", "id": 0}]},
    {"name": "Popup", "active": false, "components": [{"class": "View", "id": 1, "isPopup": true,
      "screenshot": "Popup/Shot", "screenshotBackground": true}], "children": [{"name": "Shot", "components": [{"class": "Sprite"}]}]}
  ]})"),
                                    report);
  ASSERT_TRUE(scene) << report.joined();
  mw::EventManager::Clear();
  // The snapshot is static, and one left by an earlier test would make the check for none fail
  // below.
  mw::Level::screenShot.reset();
  world.installScene(std::move(scene));
  world.step(1 / 60.0f);
  ASSERT_TRUE(Level::instance);
  Level::instance->OpenView(1);
  EXPECT_EQ(Level::instance->currentViewId, 1);
  EXPECT_FALSE(Level::screenShot);
  bool logged = false;
  // Searching backwards from position 0 can match at the start of the line and nowhere else, so
  // this tests for a prefix.
  for (auto& l : logs.lines) logged |= l.rfind("TakeScreenshot:", 0) == 0;
  EXPECT_TRUE(logged);
}

}  // namespace
