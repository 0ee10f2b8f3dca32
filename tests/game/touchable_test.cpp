// The component base and the one-tap component, driven by taps on a small level.
#include "game/scene/touchable.h"

#include <gtest/gtest.h>

#include "engine/input/collider.h"
#include "engine/render/sprite.h"
#include "framework_fixture.h"

namespace {

using mw::BaseComponent;
using mw::Touchable;
using Evt = mw::BaseComponent::ComponentEventType;

// One main view with a box of things to tap, a recorder listening to all of them, and three other
// views holding same-named copies of "Shell".
const char* kLevel = R"([
  {"name": "Recorder", "components": [{"class": "EventRecorder"}]},
  {"name": "Level", "components": [{"class": "Level", "levelId": 9,
     "views": ["Views/Main", "Views/A", "Views/B", "Views/C"]}]},
  {"name": "Views", "children": [
    {"name": "Main", "components": [{"class": "View", "id": 0}], "children": [
      {"name": "Card", "position": [-4, 2], "components": [{"class": "Sprite", "picture": "test/red"},
        {"class": "Touchable", "touchableType": "Pickable", "itemId": "Card9", "listeners": ["Recorder"]}]},
      {"name": "Hose", "position": [-2, 2], "components": [{"class": "Sprite", "picture": "test/red"},
        {"class": "Touchable", "touchableType": "Pickable", "itemId": "Hose9", "fade": true, "listeners": ["Recorder"]}]},
      {"name": "Lock", "position": [0, 2], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "Touchable", "touchableType": "UseTarget", "itemId": "Card9", "additionalIds": ["Wrench9", "Disk19"],
         "componentId": "lock", "listeners": ["Recorder"]}]},
      {"name": "Shell", "position": [2, 2], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "Touchable", "touchableType": "Normal", "destroyAfterAction": false, "disableAfterAction": false,
         "listeners": ["Recorder"]}]},
      {"name": "Dial", "position": [-4, -1], "components": [{"class": "BoxCollider", "size": [1, 1]},
        {"class": "BaseComponent", "value": 42, "componentId": "", "listeners": ["Recorder", "Views/Main/Dial"]}]}
    ]},
    {"name": "A", "active": false, "components": [{"class": "View", "id": 1}],
     "children": [{"name": "Shell", "components": [{"class": "BoxCollider"}, {"class": "Touchable", "touchableType": "Normal"}]}]},
    {"name": "B", "active": false, "components": [{"class": "View", "id": 2}],
     "children": [{"name": "Shell", "components": [{"class": "BoxCollider"}, {"class": "Touchable", "touchableType": "Normal"}]}]},
    {"name": "C", "active": false, "components": [{"class": "View", "id": 3}],
     "children": [{"name": "Shell", "components": [{"class": "BoxCollider"}, {"class": "Touchable", "touchableType": "Normal"}]}]}
  ]}
])";

// Subscribe takes the handler as a template argument, so On is static and has no instance to write
// to; the log has to be static as well. It outlives a single test, so a test that reads it clears
// it first.
struct MapLog {
  static inline std::vector<std::string> events;
  static void On(mw::EventManager::MapPieceEventType t, int id) {
    // An entry is the event's name, a space and the id: Collect for piece 9 becomes "Collect 9".
    events.push_back(std::string(mw::EventManager::NameOf(t)) + " " + std::to_string(id));
  }
};

// Each test loads its own copy of the level, so a destroyed object or a filled bar doesn't carry
// over. A failed load is fatal in SetUp, and the test body is then skipped.
struct TouchableTest : mwtest::FrameworkTest {
  void SetUp() override { ASSERT_TRUE(Load(kLevel)); }
  Touchable* touchable(const std::string& path) { return get<Touchable>(path); }
};

TEST_F(TouchableTest, UseTargetIgnoresNoItemAndWrongItem) {
  // The lock accepts Card9, Wrench9 and Disk19, so Hose9 is an item it must refuse. Holding it
  // without selecting it counts as using nothing.
  give("Hose9");
  tap("Views/Main/Lock");  // nothing selected
  EXPECT_TRUE(recorder()->heard.empty());
  inv()->SelectItem(inv()->GetItemOfType("Hose9"));
  tap("Views/Main/Lock");  // a different item
  EXPECT_TRUE(recorder()->heard.empty());
  // A refused item must not use up the lock: it stays enabled for a later try with the right one.
  EXPECT_TRUE(touchable("Views/Main/Lock")->isEnabled);
  EXPECT_EQ(inv()->GetSelectedItemType(), "Hose9") << "the selection is untouched";
  EXPECT_EQ(inv()->GetSlotPositionOfType("Hose9"), 0);
}

TEST_F(TouchableTest, UseTargetAcceptsAnAdditionalIdAndRemovesTheUsedItem) {
  give("Card9");
  give("Disk19");
  // Disk19 is only in the lock's additionalIds. Card9, its main itemId, is also held, so the test
  // can tell whether the selected item or the main id decides what is used up.
  inv()->SelectItem(inv()->GetItemOfType("Disk19"));
  tap("Views/Main/Lock");
  // Without a use animation the action completes at once: side effects, removal, then Action.
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"lock:ActionComplete:0", "lock:Action:\"Disk19\""}));
  // -1 is the slot position of a type that isn't held, and "none" the selected type when nothing
  // is in hand.
  EXPECT_EQ(inv()->GetSlotPositionOfType("Disk19"), -1);
  EXPECT_EQ(inv()->GetSelectedItemType(), "none");
  EXPECT_EQ(inv()->GetSlotPositionOfType("Card9"), 0) << "other items stay";
  // Lock doesn't switch destroyAfterAction off as Shell does, so it goes after its action. The
  // removal is deferred, hence one frame before looking for it.
  h.frames(1);
  EXPECT_FALSE(find("Views/Main/Lock")) << "destroyed after the touch";
}

TEST_F(TouchableTest, UsingAnItemHeldOnceEmptiesItsSlotAndAStackLosesOne) {
  // Two Lock copies would need two views; one lock used by a stack of two cards shows the count rule.
  give("Card9");
  // A second item of a held type joins the stack, giving quantity 2 in the same slot.
  inv()->CollectItem("Card9", {0, 0}, true);
  ASSERT_EQ(inv()->GetItemOfType("Card9")->quantity, 2);
  inv()->SelectItem(inv()->GetItemOfType("Card9"));
  tap("Views/Main/Lock");
  ASSERT_EQ(recorder()->count("lock:Action:"), 1u);
  // Looked up again after the tap, because using the last item of a type removes it; the check for
  // null guards the reads below.
  mw::InventoryItem* card = inv()->GetItemOfType("Card9");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->quantity, 1);
  // The stack went from 2 to 1, and a single item shows no number, so the label is empty and not
  // "1".
  EXPECT_EQ(inv()->slots[0]->quantity->text, "");
  EXPECT_EQ(inv()->GetSelectedItemType(), "Card9") << "one is left, still in hand";
}

TEST_F(TouchableTest, PickableFliesIntoTheBarAndIsRemovedAtOnceOrFaded) {
  tap("Views/Main/Card");
  tap("Views/Main/Hose");
  // Both items are in the bar at once (reserved while flying), not yet pressable.
  EXPECT_EQ(heldTypes(), (std::vector<std::string>{"Card9", "Hose9", "", "", ""}));
  EXPECT_FALSE(inv()->GetItemOfType("Card9")->isEnabled);
  // ActionComplete comes before Action for each object. Neither object sets a componentId, so the
  // events carry the object names, and with no value configured the data is 0.
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"Card:ActionComplete:0", "Card:Action:0",
                                                         "Hose:ActionComplete:0", "Hose:Action:0"}));
  // The card went at once; the hose fades over 0.3 s.
  EXPECT_FALSE(find("Views/Main/Card"));
  eng::Object* hose = find("Views/Main/Hose");
  ASSERT_TRUE(hose);
  EXPECT_FALSE(hose->getComponent<eng::Collider>()->enabled()) << "no second pick-up while fading";
  // Half of the 0.3 s fade, so alpha should be near 0.5. The wide band of 0.2 to 0.8 leaves room
  // for frame steps.
  h.seconds(0.15f);
  float mid = hose->getComponent<eng::Sprite>()->color.a;
  EXPECT_GT(mid, 0.2f);
  EXPECT_LT(mid, 0.8f);
  // 0.15 + 0.2 = 0.35 s, just past the end of the fade.
  h.seconds(0.2f);
  EXPECT_FALSE(find("Views/Main/Hose"));
  // The flight ends 1.4 s after the tap: the items are pressable and in their slots.
  h.seconds(1.2f);
  // At least 0.15 + 0.2 + 1.2 = 1.55 s have passed since the taps, which is more than the 1.4 s
  // flight.
  auto* card = inv()->GetItemOfType("Card9");
  EXPECT_TRUE(card->isEnabled);
  EXPECT_EQ(card->quantity, 1);
  // Item and slot are both converted with HudPosition, so the two positions can be compared
  // directly.
  eng::Vec2 at = mw::Utils::HudPosition(card->object());
  eng::Vec2 slot = mw::Utils::HudPosition(inv()->slots[0]->object());
  EXPECT_NEAR(at.x, slot.x, 0.5f);
  EXPECT_NEAR(at.y, slot.y, 0.5f);
}

TEST_F(TouchableTest, NoTouchableReactsDuringACutSceneOrOverTheHud) {
  level()->StartCutScene(1.0f, 0);
  tap("Views/Main/Card");
  EXPECT_TRUE(recorder()->heard.empty());
  EXPECT_EQ(inv()->GetSlotPositionOfType("Card9"), -1);
  // Outlasts the 1.0 s cut scene by a tenth, so the next tap is refused because of the cover
  // alone.
  h.seconds(1.1f);
  EXPECT_FALSE(level()->inCutScene);
  // A HUD element over the card blocks it too.
  eng::Object* cover = h.world().createObject("Cover", find("HUD"));
  auto* rect = cover->addComponent<eng::HudRect>();
  rect->sizeDelta = {2000, 2000};
  // Alpha 0 makes the cover invisible, yet it still blocks: what counts is that a HUD element lies
  // there, not that it can be seen.
  cover->addComponent<eng::HudImage>()->color = {0, 0, 0, 0};
  tap("Views/Main/Card");
  EXPECT_TRUE(recorder()->heard.empty());
  // Destruction takes effect after the step, so a frame must run before the card can be reached
  // again. The same tap then works, which shows that the earlier ones failed only because they
  // were blocked.
  cover->destroy();
  h.frames(1);
  tap("Views/Main/Card");
  EXPECT_EQ(recorder()->count("Card:Action:"), 1u);
}

// Two independent switches, isActive and isEnabled, control one collider, and it is open only
// while both are on.
TEST_F(TouchableTest, ActivateGateClosesTheColliderAndReopensOnlyWhileEnabled) {
  auto* shell = touchable("Views/Main/Shell");
  auto* col = find("Views/Main/Shell")->getComponent<eng::Collider>();
  shell->Activate(false);
  EXPECT_FALSE(col->enabled());
  tap("Views/Main/Shell");
  EXPECT_TRUE(recorder()->heard.empty());
  shell->Activate(true);
  EXPECT_TRUE(col->enabled());
  // With isEnabled off, a full round of Activate(false) and Activate(true) must not open the
  // collider. Enable(true) then does, since isActive was left on.
  shell->Enable(false);
  shell->Activate(false);
  shell->Activate(true);
  EXPECT_FALSE(col->enabled()) << "isEnabled still closes it";
  shell->Enable(true);
  EXPECT_TRUE(col->enabled());
  tap("Views/Main/Shell");
  EXPECT_EQ(recorder()->count("Shell:Action:"), 1u);
}

TEST_F(TouchableTest, ValueIsTheDefaultDataAndAnEmptyIdIsTheObjectName) {
  auto* dial = get<BaseComponent>("Views/Main/Dial");
  ASSERT_TRUE(dial->IsInited());
  EXPECT_EQ(dial->componentId, "Dial");
  // The second listener path is Dial itself, which has no receiver. Its entry is kept as null, so
  // the list keeps the length and order of the configured paths, and dispatching has to skip it.
  ASSERT_EQ(dial->listenerScripts.size(), 2u);
  EXPECT_EQ(dial->listenerScripts[1], nullptr) << "a listener without a receiver stays empty";
  // Without data the event carries the configured value, 42; an explicit 7 replaces it for that
  // one event.
  dial->DispatchEvent(Evt::Snap);
  dial->DispatchEvent(Evt::Snap, 7);
  EXPECT_EQ(recorder()->heard, (std::vector<std::string>{"Dial:Snap:42", "Dial:Snap:7"}));
  // A component that has not been initialised reports nothing.
  BaseComponent loose;
  // It has no object, id or listeners yet, so the dispatch must return without using them.
  loose.DispatchEvent(Evt::Action);
}

TEST_F(TouchableTest, KillWithClonesRemovesAllFourAndFadesWhenAsked) {
  // One in Main and one each in A, B and C. Those three views are inactive, so the count has to
  // include inactive objects.
  ASSERT_EQ(countNamed("Shell"), 4u);
  touchable("Views/Main/Shell")->Kill(true, true);
  EXPECT_EQ(countNamed("Shell"), 1u) << "the copies go at once, the object itself after the current step";
  h.frames(1);
  EXPECT_TRUE(h.world().findAllByName("Shell").empty());

  auto* dial = get<BaseComponent>("Views/Main/Dial");
  // With both arguments false the object fades before it is removed. Meanwhile isEnabled is off
  // and doUpdate is on. It is still there after 0.2 s and gone after 0.4 s, although Dial has no
  // sprite.
  dial->Kill(false, false);
  EXPECT_FALSE(dial->isEnabled);
  EXPECT_TRUE(dial->doUpdate);
  h.seconds(0.2f);
  EXPECT_TRUE(find("Views/Main/Dial")) << "still fading";
  h.seconds(0.2f);
  EXPECT_FALSE(find("Views/Main/Dial"));
}

TEST_F(TouchableTest, UpdateEventsNeverTouchTheHintOtherEventsDo) {
  auto hint = std::make_shared<mw::Hint>();
  hint->hintType = mw::Hint::HintType::Touch;
  hint->viewId = 0;
  auto* dial = get<BaseComponent>("Views/Main/Dial");
  // The hint points at this very component in view 0, the main view, so an event from Dial is one
  // that could retire it.
  hint->component = dial;
  level()->ActivateHint(hint);
  // Update is the exception: it leaves the hint in place, while Stop on the same component clears
  // it.
  dial->DispatchEvent(Evt::Update);
  EXPECT_EQ(level()->hint, hint);
  dial->DispatchEvent(Evt::Stop);
  EXPECT_EQ(level()->hint, nullptr) << "acting on the hinted component retires the hint";
}

TEST_F(TouchableTest, CollectablePieceFliesFreezesTheLevelAndIsGoneNextTime) {
  MapLog::events.clear();
  mw::EventManager::OnMapPieceEvent.Subscribe<&MapLog::On>();
  eng::Object* piece = h.world().createObject("Piece", find("Views/Main"));
  piece->setLocalPosition({4, -1, 0});
  piece->addComponent<eng::Sprite>()->picture = "test/red";
  auto* t = piece->addComponent<Touchable>();
  t->touchableType = Touchable::TouchableType::Collectable;
  t->itemId = "9";
  // Type and itemId are set before Init, which looks at them to decide whether the piece is
  // already on the map, as the second half of this test shows.
  t->Init();
  tap("Views/Main/Piece");
  EXPECT_EQ(MapLog::events, (std::vector<std::string>{"Collect 9"}));
  EXPECT_EQ(piece->sortingOrder(), 1000);
  EXPECT_FALSE(get<Touchable>("Views/Main/Shell")->isActive) << "the level froze its components";
  // Flying towards the map and fading; the map window opens when the fade is over.
  h.seconds(1.4f);
  EXPECT_LT(piece->position().x, 4.0f);
  EXPECT_GT(piece->position().x, 1.6f);
  EXPECT_LT(piece->getComponent<eng::Sprite>()->color.a, 0.6f);
  EXPECT_EQ(MapLog::events.size(), 1u);
  h.seconds(0.2f);
  EXPECT_EQ(MapLog::events, (std::vector<std::string>{"Collect 9", "CollectionComplete 9"}));
  EXPECT_FALSE(find("Views/Main/Piece"));
  // Fired by hand in place of a player closing the map; this event is what unfreezes the level's
  // components.
  mw::EventManager::FireMapPieceEvent(mw::EventManager::MapPieceEventType::WindowClosed, 0);
  EXPECT_TRUE(get<Touchable>("Views/Main/Shell")->isActive);

  // Once the piece is on the map, a collectable for it disappears when its view initialises.
  mw::Model::unlockedPieces[mw::Model::piecesOrder[9]] = true;
  // The unlock flag is found through piecesOrder, so id 9 is a position in that order and not
  // directly an index into unlockedPieces.
  eng::Object* again = h.world().createObject("Piece2", find("Views/Main"));
  auto* t2 = again->addComponent<Touchable>();
  t2->touchableType = Touchable::TouchableType::Collectable;
  t2->itemId = "9";
  t2->Init();
  h.frames(1);
  EXPECT_FALSE(find("Views/Main/Piece2"));
}

}  // namespace
