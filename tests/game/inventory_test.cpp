// The inventory bar: stacking, combinations, selection and focus, pulsing, labels, the narrow layout and
// a sixth distinct item, through presses on the bar's items.
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "game/scene/level_ui.h"

namespace {

using mw::EventManager;

const char* kLevel = R"([
  {"name": "Level", "components": [{"class": "Level", "levelId": 9, "views": ["Main"]}]},
  {"name": "Main", "components": [{"class": "View", "id": 0}]}
])";

// The handler is a static function because Subscribe takes it as a template argument, with no
// object to call it on. The list is therefore static too and outlives each test, so SetUp empties
// it.
struct InventoryLog {
  static inline std::vector<std::string> events;
  static void On(EventManager::InventoryEventType t, mw::InventoryItem* item) {
    // The item can be null: a combination is logged as plain "Combine", while a pick-up reads
    // "Collect Card9".
    events.push_back(std::string(EventManager::NameOf(t)) + (item ? " " + item->type : ""));
  }
};

// Loads the empty level afresh for each test and records inventory events as text, so tests can
// compare whole sequences, order included.
struct InventoryTest : mwtest::FrameworkTest {
  void SetUp() override {
    // Item names are looked up with a small first letter, so Card9 finds "card9". Mask5 and
    // Snorkel5 are left out on purpose: the label test needs an item without a name text.
    mw::Language::textItems = {{"card9", "Key card"}, {"hose9", "Hose"}};
    ASSERT_TRUE(Load(kLevel));
    InventoryLog::events.clear();
    EventManager::OnInventoryEvent.Subscribe<&InventoryLog::On>();
  }
  mw::InventorySlot* slot(int i) { return inv()->slots[i]; }
  std::string count(int i) { return slot(i)->quantity->text; }
  // A pick-up from the middle of the screen, with its flight.
  void pick(const std::string& type) { inv()->CollectItem(type, {640, 360}, false); }
  // Counts the item objects that hang directly on the bar, flying copies included. An object
  // already marked for destruction can still be found until it is really removed, so it is skipped
  // here.
  size_t barItems() const {
    size_t n = 0;
    for (auto* o : h.world().findComponents<mw::InventoryItem>(true))
      n += !o->object().isDestroyPending() && o->object().parent() == &inv()->object();
    return n;
  }
};

// Slot and stack are decided at the moment of the pick-up, but the quantity goes up when a copy
// lands. Both picks are announced at once, and the count moves from 0 to 2 after the flights.
TEST_F(InventoryTest, AnItemPickedTwiceStacksInOneSlotWhenTheCopyLands) {
  pick("Card9");
  EXPECT_EQ(InventoryLog::events, (std::vector<std::string>{"Collect Card9"}));
  pick("Card9");  // while the first is still flying: stacks on it
  EXPECT_EQ(InventoryLog::events, (std::vector<std::string>{"Collect Card9", "Collect Card9"}));
  EXPECT_EQ(heldTypes(), (std::vector<std::string>{"Card9", "", "", "", ""}));
  EXPECT_EQ(barItems(), 2u) << "the held item and its flying copy";
  // Nothing has landed yet, so the held item still counts 0 although two were collected.
  EXPECT_EQ(inv()->GetItemOfType("Card9")->quantity, 0);
  h.seconds(1.5f);
  EXPECT_EQ(inv()->GetItemOfType("Card9")->quantity, 2);
  EXPECT_EQ(count(0), "2x");
  EXPECT_EQ(barItems(), 1u) << "the copy vanished on landing";
  // The picture path is built from the levelId in the level above and the item type: 9 and Card9
  // give Level9/Card9.
  EXPECT_EQ(inv()->GetItemOfType("Card9")->image->picture, "Level9/Card9");

  inv()->RemoveItemOfType("Card9");
  EXPECT_EQ(inv()->GetItemOfType("Card9")->quantity, 1);
  // A single item shows no number; the text appears from two on, as "2x" did above.
  EXPECT_EQ(count(0), "");
  inv()->RemoveItemOfType("Card9");
  EXPECT_EQ(inv()->GetSlotPositionOfType("Card9"), -1);
  inv()->RemoveItemOfType("Card9");  // not held: nothing
  inv()->RemoveItemOfType("");
}

// With Card9 in slot 0, Mask5 in 1, Hose9 in 2 and Snorkel5 in 3, the inputs free slots 1 and 3.
// The result must take 1 and start its flight from 3, whichever input was pressed first.
TEST_F(InventoryTest, CombiningInEitherOrderFliesTheResultFromTheHigherSlotIntoTheLowestFreeSlot) {
  for (bool reversed : {false, true}) {
    inv()->Clear();
    // One frame lets the cleared items disappear before the second round fills the bar again.
    h.frames(1);
    give("Card9");
    give("Mask5");
    give("Hose9");
    give("Snorkel5");
    InventoryLog::events.clear();
    tapItem(reversed ? "Snorkel5" : "Mask5");
    tapItem(reversed ? "Mask5" : "Snorkel5");
    EXPECT_EQ(heldTypes(), (std::vector<std::string>{"Card9", "MaskSnorkel5", "Hose9", "", ""})) << reversed;
    EXPECT_EQ(inv()->GetSelectedItemType(), "none");
    auto* result = inv()->GetItemOfType("MaskSnorkel5");
    ASSERT_TRUE(result);
    // It starts at slot 3 (the higher of the two) and flies to slot 1.
    eng::Vec2 at = mw::Utils::HudPosition(result->object());
    eng::Vec2 from = mw::Utils::HudPosition(slot(3)->object());
    EXPECT_NEAR(at.x, from.x, 1);
    EXPECT_NEAR(at.y, from.y, 1);
    std::string first = reversed ? "Snorkel5" : "Mask5";
    std::string second = reversed ? "Mask5" : "Snorkel5";
    // The second input is never selected: its press completes the pair. The first is deselected
    // before the result is collected, and Combine comes last.
    EXPECT_EQ(InventoryLog::events,
              (std::vector<std::string>{"Select " + first, "Deselect " + first, "Collect MaskSnorkel5", "Combine"}));
    h.seconds(1.5f);
    eng::Vec2 landed = mw::Utils::HudPosition(result->object());
    eng::Vec2 to = mw::Utils::HudPosition(slot(1)->object());
    EXPECT_NEAR(landed.x, to.x, 0.5f);
    EXPECT_NEAR(landed.y, to.y, 0.5f);
    EXPECT_TRUE(result->isEnabled);
  }
}

// Mask5 and Snorkel5 make MaskSnorkel5, which with OxygenBottle5 makes MaskSnorkelBottle5. An
// intermediate result must be used up like an ordinary item.
TEST_F(InventoryTest, ACombinationWhoseResultIsUsedUpLeavesNothingBehind) {
  give("Mask5");
  give("Snorkel5");
  give("OxygenBottle5");
  tapItem("Mask5");
  tapItem("Snorkel5");
  // The first result has to land before it is pressed below, since a flying item ignores presses.
  h.seconds(1.5f);
  // The result combines again, and the first result is used up by it.
  tapItem("OxygenBottle5");
  tapItem("MaskSnorkel5");
  EXPECT_EQ(heldTypes(), (std::vector<std::string>{"MaskSnorkelBottle5", "", "", "", ""}));
  EXPECT_EQ(inv()->GetSlotPositionOfType("MaskSnorkel5"), -1);
  EXPECT_TRUE(inv()->GetAvailableCombinations().empty());
  h.seconds(1.5f);
  // Counts objects rather than slots, so an input or intermediate result left on the bar without a
  // slot would show up here.
  EXPECT_EQ(barItems(), 1u);
}

// Two Mask5 are held and one goes into the combination. The remaining one keeps its slot and its
// selection, whereas a selected input held once leaves the selection at "none".
TEST_F(InventoryTest, AnInputHeldTwiceStaysSelectedAfterCombining) {
  give("Mask5");
  inv()->CollectItem("Mask5", {0, 0}, true);
  give("Snorkel5");
  tapItem("Mask5");
  tapItem("Snorkel5");
  EXPECT_EQ(inv()->GetSelectedItemType(), "Mask5");
  EXPECT_EQ(inv()->GetItemOfType("Mask5")->quantity, 1);
}

// Walks through the selection states by presses, then repeats them under a focus and on a disabled
// bar. The events show that moving the selection deselects the old item before it selects the new
// one.
TEST_F(InventoryTest, SelectingDeselectingAndFocus) {
  give("Card9");
  give("Hose9");
  InventoryLog::events.clear();
  EXPECT_EQ(inv()->GetSelectedItemType(), "none");
  tapItem("Card9");
  EXPECT_EQ(inv()->GetSelectedItemType(), "Card9");
  EXPECT_EQ(inv()->GetSelectedItemSlot(), 0);
  EXPECT_EQ(slot(0)->SlotImage()->picture, "UI/SlotSelected");
  tapItem("Hose9");  // no combination: the selection moves
  EXPECT_EQ(inv()->GetSelectedItemType(), "Hose9");
  EXPECT_EQ(slot(0)->SlotImage()->picture, "UI/SlotNormal");
  tapItem("Hose9");
  EXPECT_EQ(inv()->GetSelectedItemType(), "none");
  inv()->DeselectItem();  // nothing selected: no event
  EXPECT_EQ(InventoryLog::events,
            (std::vector<std::string>{"Select Card9", "Deselect Card9", "Select Hose9", "Deselect Hose9"}));

  inv()->FocusOnItem("Card9");
  EXPECT_TRUE(inv()->GetItemOfType("Card9")->active);
  tapItem("Hose9");
  EXPECT_EQ(inv()->GetSelectedItemType(), "none") << "only the focused item reacts";
  // The first press selects the focused item and the second would normally put it down again;
  // under a focus it has no effect.
  tapItem("Card9");
  tapItem("Card9");
  EXPECT_EQ(inv()->GetSelectedItemType(), "Card9") << "with a focus it cannot be put down";
  inv()->Unfocus();
  tapItem("Card9");
  EXPECT_EQ(inv()->GetSelectedItemType(), "none");

  inv()->Enable(false);
  tapItem("Card9");
  EXPECT_EQ(inv()->GetSelectedItemType(), "none");
  inv()->Enable(true);
  inv()->FocusOnItem("Nothing");
  // Focusing on a type that is not held must leave no focus behind, or the held items would stop
  // reacting with no focused item there to press.
  EXPECT_TRUE(inv()->itemOnFocus.empty());
}

// The same press is made twice, during the flight and after it, so the landing is what makes the
// difference.
TEST_F(InventoryTest, AFlyingItemCannotBePressed) {
  pick("Card9");
  tapItem("Card9");
  EXPECT_EQ(inv()->GetSelectedItemType(), "none");
  h.seconds(1.5f);
  tapItem("Card9");
  EXPECT_EQ(inv()->GetSelectedItemType(), "Card9");
}

// Switching a pulse off restores the slot picture at once, but the item's scale runs on until it
// is back at 1, so that it does not stop half enlarged.
TEST_F(InventoryTest, PulsingStopsAtScaleOneAndNeverStartsOnTheSelectedItem) {
  auto* card = give("Card9");
  auto* hose = give("Hose9");
  inv()->SelectItem(card);
  inv()->ActivateItem("Card9", true);
  // The request is refused because Card9 is selected; the next one, for the unselected Hose9, is
  // accepted.
  EXPECT_FALSE(card->active);
  inv()->ActivateItem("Hose9", true);
  EXPECT_TRUE(hose->IsPulsing());
  h.seconds(0.4f);
  EXPECT_NEAR(hose->object().localScale().x, 1.2f, 0.02f);
  // Size and slot picture follow different timing: at 0.4 s the item is near its 1.2 scale while
  // the slot is still plain, and at 0.6 s the slot is bright.
  EXPECT_EQ(slot(1)->SlotImage()->picture, "UI/SlotNormal");
  h.seconds(0.2f);
  EXPECT_EQ(slot(1)->SlotImage()->picture, "UI/SlotSelected") << "bright half of the pulse";
  inv()->ActivateItem("Hose9", false);
  EXPECT_EQ(slot(1)->SlotImage()->picture, "UI/SlotNormal");
  h.seconds(1.0f);
  EXPECT_FALSE(hose->IsPulsing());
  EXPECT_NEAR(hose->object().localScale().x, 1.0f, 1e-4f);
  // Selecting a pulsing item stops its pulse.
  inv()->ActivateItem("Hose9", true);
  // Card9 has been selected since the start of the test and is put down before Hose9 is selected.
  inv()->DeselectItem();
  inv()->SelectItem(hose);
  EXPECT_FALSE(hose->active);
}

// Follows one label through time: visible at 1.45 s after the pick-up, fully out at 1.75 s, and
// hidden again at 4.05 s.
TEST_F(InventoryTest, NameLabelsShowAfterCollectingAndAfterAHeldPress) {
  pick("Card9");
  h.seconds(1.45f);
  eng::Object* label = slot(0)->info;
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_EQ(slot(0)->infoText->text, "Key card");
  h.seconds(0.3f);
  float w = slot(0)->infoText->preferredWidth();
  // A width of 0 would let the position check below pass without any text having been measured.
  EXPECT_GT(w, 0);
  // The label slides left from 445 by an amount that depends on its text. A text 100 wide would
  // end at 265 less the padding, so longer names reach further out.
  EXPECT_NEAR(label->localPosition().x, 365 - w - mw::InventorySlot::LABEL_PADDING, 0.5f);
  h.seconds(2.3f);
  EXPECT_FALSE(label->activeSelf()) << "hidden after it stayed 2 s";
  EXPECT_NEAR(label->localPosition().x, 445, 0.5f);

  // A quick press shows no label; an item without a name text shows none at all.
  tapItem("Card9");
  h.seconds(0.6f);
  EXPECT_FALSE(label->activeSelf());
  give("Mask5");
  h.seconds(0.1f);
  EXPECT_FALSE(slot(1)->IsLabelShown());
}

struct NarrowInventoryTest : InventoryTest {
  void SetUp() override {
    // The screen type must be set before the level loads, because the bar is laid out from it
    // during loading.
    mw::ScaleManager::screenType = mw::ScaleManager::RatioType::Narrow;
    InventoryTest::SetUp();
  }
};

// In the narrow layout the slots share one height and stand one pitch apart. Labels open at the x
// of their slot, so there is room for one at a time.
TEST_F(NarrowInventoryTest, TheBarTurnsIntoARowAndOpeningOneLabelHidesTheOthers) {
  // (Where the row sits on the screen is checked on the real scene, in the main scene's tests.)
  const eng::Vec3 p2 = inv()->slots[2]->object().localPosition();
  EXPECT_FLOAT_EQ(p2.y, mw::LevelUI::NARROW_ROW_Y);
  EXPECT_FLOAT_EQ(p2.x - inv()->slots[1]->object().localPosition().x, mw::Inventory::NARROW_SLOT_PITCH);
  // The negative scale turns the slot half round as well as shrinking it to nine tenths.
  EXPECT_EQ(inv()->slots[4]->object().localScale(), (eng::Vec3{-0.9f, -0.9f, 1}));
  const eng::Vec3 p3 = inv()->slots[3]->object().localPosition();
  // The quantity text is placed in the same coordinates as its slot, not relative to it: a slot at
  // (100, 0) has its number at (85, 27).
  EXPECT_EQ(inv()->slots[3]->quantity->object().localPosition(), (eng::Vec3{p3.x - 15, p3.y + 27, 0}));
  EXPECT_FLOAT_EQ(inv()->background->localRotation(), -90);
  give("Card9");
  h.seconds(0.3f);
  EXPECT_TRUE(slot(0)->IsLabelShown());
  give("Hose9");
  h.seconds(0.3f);
  EXPECT_FALSE(slot(0)->IsLabelShown()) << "the second label hid the first";
  EXPECT_TRUE(slot(1)->IsLabelShown());
  EXPECT_NEAR(slot(1)->info->localPosition().y, -230, 0.5f);
  EXPECT_NEAR(slot(1)->info->localPosition().x, slot(1)->object().localPosition().x, 0.5f);
}

// The counterpart of the narrow case: the same two items, but the second label leaves the first
// one out.
TEST_F(InventoryTest, WideLayoutsKeepSeveralLabelsOut) {
  give("Card9");
  give("Hose9");
  h.seconds(0.3f);
  EXPECT_TRUE(slot(0)->IsLabelShown());
  EXPECT_TRUE(slot(1)->IsLabelShown());
}

// The bar has five slots. A sixth type adds one at the end, and the bar goes back to five when
// that extra slot is emptied.
TEST_F(InventoryTest, ASixthDistinctItemGetsAnExtraSlotThatGoesWhenEmptied) {
  for (const char* t : {"Card9", "Hose9", "Wrench9", "Candle9", "Brackets9"}) give(t);
  pick("Disk19");
  ASSERT_EQ(inv()->slots.size(), 6u);
  EXPECT_EQ(heldTypes().back(), "Disk19");
  eng::Vec3 p4 = slot(4)->object().localPosition();
  // The extra slot continues the spacing of the last two. With slots 3 and 4 at y 100 and 0, it
  // would stand at -100.
  EXPECT_EQ(slot(5)->object().localPosition(), p4 + (p4 - slot(3)->object().localPosition()));
  h.seconds(1.5f);
  auto* disk = inv()->GetItemOfType("Disk19");
  EXPECT_EQ(disk->quantity, 1);
  EXPECT_NEAR(mw::Utils::HudPosition(disk->object()).y, mw::Utils::HudPosition(slot(5)->object()).y, 0.5f);
  tapItem("Disk19");
  EXPECT_EQ(inv()->GetSelectedItemType(), "Disk19");
  // Freeing an ordinary slot keeps the extra one while it holds an item.
  inv()->RemoveItemOfType("Hose9");
  EXPECT_EQ(inv()->slots.size(), 6u);
  inv()->RemoveItemOfType("Disk19");
  EXPECT_EQ(inv()->slots.size(), 5u);
  // The slot leaves the list at once, but its object needs a frame to disappear from the world.
  h.frames(1);
  EXPECT_EQ(countNamed("Slot4+"), 0u);
  // The free slot is reused next.
  give("Disk29");
  EXPECT_EQ(inv()->GetSlotPositionOfType("Disk29"), 1);
}

// A stack of two, a selection and a focus are set up first, so that Clear has each of them to
// undo, together with the count text and the slot picture.
TEST_F(InventoryTest, ClearEmptiesTheBarAndTheLevelStartsWithOne) {
  give("Card9");
  inv()->CollectItem("Card9", {0, 0}, true);
  inv()->SelectItem(inv()->GetItemOfType("Card9"));
  inv()->FocusOnItem("Card9", false);
  inv()->Clear();
  EXPECT_EQ(heldTypes(), (std::vector<std::string>(5, "")));
  EXPECT_EQ(inv()->GetSelectedItemType(), "none");
  EXPECT_TRUE(inv()->itemOnFocus.empty());
  EXPECT_EQ(count(0), "");
  EXPECT_EQ(slot(0)->SlotImage()->picture, "UI/SlotNormal");
  h.frames(1);
  EXPECT_EQ(barItems(), 0u);
}

// Mask5 ends up with an empty picture name in this level. It must still take a slot and react to
// presses.
TEST_F(InventoryTest, AnItemWithoutAPictureStillWorks) {
  auto* mask = give("Mask5");
  EXPECT_TRUE(mask->image->picture.empty());
  tapItem("Mask5");
  EXPECT_EQ(inv()->GetSelectedItemType(), "Mask5");
}

}  // namespace
