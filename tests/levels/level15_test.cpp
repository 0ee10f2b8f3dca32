// Level 15, the volcano: the walkthrough played through real input at both screen shapes (the autoplay is
// in autoplay_test.cpp), then the rules of its parts in its own scene: the bridge tiles' places, the chest's
// plate lock, the gas bottles, the crossbow's pull, the map's coordinates and the tablet's code, and
// skipping each puzzle through the hints window.
#include "game/levels/level15/level15.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/hints/hints.h"
#include "game/inventory/inventory.h"
#include "game/levels/level15/bridge_system_view.h"
#include "game/levels/level15/volcano_puzzles.h"
#include "game/levels/level15/volcano_views.h"
#include "game/scene/draggable.h"
#include "game/scene/effects/pressure_arrow.h"
#include "game/scene/event_manager.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::Level15;
using mw::TileSlot;

// --- the walkthrough, played by the game itself with its Main scene on a fresh data folder ---

class Level15Walkthrough : public ::testing::TestWithParam<const char*> {};

// PlayLevel starts from an empty data folder, so the analytics log holds this run's events alone.
// The names are checked for presence, not for order.
TEST_P(Level15Walkthrough, PlaysFromTheFirstViewToTheBalloonsFlight) {
  mwtest::GameRun r = mwtest::PlayLevel(
      15, "--size " + std::string(GetParam()) + " --seed 5 --script '" + mwtest::LevelScript("level15.script") + "'");
  EXPECT_EQ(r.code, 0) << r.tail();
  for (const char* e :
       {"LevelStart_15", "CollectItem_Key15", "UseItem_KeyTap_Key15", "PuzzleComplete_BridgeSystemView",
        "PuzzleComplete_ChestLockView", "CollectItem_Rocket15", "CollectItem_Tablet15", "CollectItem_Matches15",
        "UseItem_RocketTap_Rocket15", "PuzzleComplete_GasBottlesView", "UseItem_BurnerTap_Matches15",
        "UseItem_SocketTap_Tablet15", "PuzzleComplete_TabletView", "LevelComplete_15"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  // These two search for a bare prefix, so a skip of any puzzle or a hint of any kind fails the
  // run, whereas sent() above needs the full event name.
  EXPECT_EQ(r.events.find("PuzzleSkipped_"), std::string::npos) << "solved by hand";
  EXPECT_EQ(r.events.find("ActivatedHint_"), std::string::npos) << "played without hints";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level15Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the level's parts, in its own scene ---

constexpr int MAP_VIEW = 5;

// The four ids are the effects counted through playsOf. Each is replaced by a 30-second tone, so a
// play still holds its channel when it is counted; add an id here before counting another effect.
struct Level15Test : mwtest::LevelFixture {
  Level15Test() : LevelFixture({"steamShort2", "wrong", "blockedRotation", "keyLocking"}) {}
  // A fatal failure in SetUp keeps the test body from running, so the accessors below are not used
  // on a level that failed to load.
  void SetUp() override { ASSERT_TRUE(LoadLevel(15)); }
  // The accessors index the level's view list by id and then cast, so an id paired with the wrong
  // class gives null rather than a failed check.
  mw::BridgeSystemView* bridge() const { return view<mw::BridgeSystemView>(Level15::BRIDGE_SYSTEM_VIEW); }
  mw::ChestLockView* chest() const { return view<mw::ChestLockView>(Level15::CHEST_LOCK_VIEW); }
  mw::GasBottlesView* gas() const { return view<mw::GasBottlesView>(Level15::GAS_BOTTLE_VIEW); }
  mw::TabletView* tablet() const { return view<mw::TabletView>(Level15::TABLET_VIEW); }
  mw::MapView* map() const { return view<mw::MapView>(MAP_VIEW); }
  // Bottle 1 is the small one and bottle 2 the big one; the arrow's value is the amount in the
  // bottle.
  mw::PressureArrow* bottle(int n) const {
    return get<mw::PressureArrow>("Level15/GasBottlesView/Gauge" + std::to_string(n) + "/Arrow" + std::to_string(n));
  }
  // Lets go of a tile at a world point, as a drop there would.
  void Drop(int k, eng::Vec3 at) {
    mw::Tile* t = bridge()->tiles[static_cast<size_t>(k)];
    t->object().setPosition(at);
    // The position has to be set first: the view picks the slot from where the tile stands when it
    // is told of the update.
    bridge()->OnUpdate(t);
  }
  // Each comparison adds 0 or 1. Columns from BOARD_COLUMNS on belong to the tray, which shares
  // one grid with the board.
  int TilesOnTray() const {
    int n = 0;
    for (auto* t : bridge()->tiles) n += t->slot.column >= mw::BridgeSystemView::BOARD_COLUMNS;
    return n;
  }
  bool Press(const std::string& button) { return tap("Level15/GasBottlesView/" + button); }
  // Writes the digits straight into the tablet and reports each one, so the view also sees the
  // mixtures on the way: going from 1904 to 0000 passes through 0904 and 0004. The list must not
  // be longer than the tablet's row of numbers.
  void SetDigits(std::vector<int> digits) {
    for (size_t i = 0; i < digits.size(); ++i) {
      tablet()->numbers[i]->state = digits[i];
      tablet()->OnUpdate(nullptr);
    }
  }
  // Reports a map position without moving the sliders. The payload is a fraction and a whole
  // coordinate for each axis, horizontal first: (4, 19) sends about 0.444, 4, 0.792, 19.
  void MapAt(int h, int v) {
    mw::EventManager::FireViewEvent(mw::EventManager::ViewEventType::LEVEL15_UPDATE_MAP, map(),
                                    mw::Value::List{h / 9.0f, static_cast<float>(h), v / 24.0f, static_cast<float>(v)});
  }
  // The view is opened first because the socket is tapped on screen. The assertion inside only
  // leaves this helper, so a calling test carries on after a failure here.
  void TabletInPlace() {
    Enter(Level15::TABLET_VIEW);
    UseItem("Tablet15", "Level15/TabletView/SocketTap", 1);
    ASSERT_TRUE(tablet()->tableOn);
  }
};

// --- the bridge system ---

TEST_F(Level15Test, TheTilesStartOnTheTrayOnePerSlot) {
  std::set<std::pair<int, int>> taken;
  for (auto* t : bridge()->tiles) taken.insert({t->slot.row, t->slot.column});
  EXPECT_EQ(taken.size(), 9u) << "no two tiles share a slot";
  EXPECT_EQ(TilesOnTray(), 9) << "the tray is exactly full";
  // The grid records occupancy separately from each tile's own slot, so both records are checked:
  // board columns 0 to 2 start empty, tray columns 3 to 5 full.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(bridge()->grid[r][c], c >= 3 ? 1 : 0) << r << "," << c;
}

TEST_F(Level15Test, ADroppedTileTakesTheNearestFreeSlotEvenItsOwnOldOne) {
  Enter(Level15::BRIDGE_SYSTEM_VIEW);
  mw::BridgeSystemView* b = bridge();
  Drop(0, b->SlotPosition({0, 0}));
  EXPECT_EQ(b->tiles[0]->slot, (TileSlot{0, 0}));
  // Next to the taken corner, a little closer to it than to the free slot at its right: the free one wins.
  eng::Vec3 nearCorner = b->SlotPosition({0, 0});
  nearCorner.x += 0.7f;
  // An occupied slot is passed over: tile 1 neither swaps with tile 0 nor returns to the tray.
  Drop(1, nearCorner);
  EXPECT_EQ(b->tiles[1]->slot, (TileSlot{0, 1}));
  // Picked up and dropped where it lay: it goes back into its own slot.
  TileSlot old = b->tiles[1]->slot;
  // The tile's own slot must count as free during the search, otherwise a tile put back where it
  // lay would jump to a neighbour.
  Drop(1, b->SlotPosition(old));
  EXPECT_EQ(b->tiles[1]->slot, old);
  // Back onto the tray: the freed board slot and the tray slot change hands.
  TileSlot tray = b->tiles[2]->slot;
  Drop(2, b->SlotPosition({2, 2}));
  Drop(2, b->SlotPosition(tray));
  EXPECT_EQ(b->tiles[2]->slot, tray);
  EXPECT_EQ(b->grid[2][2], 0);
  // Summing the cells catches a slot that was not released or was claimed twice, which the checks
  // on single tiles could miss.
  int taken = 0;
  for (auto& row : b->grid)
    for (int cell : row) taken += cell;
  EXPECT_EQ(taken, 9) << "every tile holds exactly one slot";
  EXPECT_FALSE(b->isComplete);
}

TEST_F(Level15Test, TheRampRunsOutOnceEveryTileIsHomeOrTheBridgeIsSkipped) {
  Enter(Level15::BRIDGE_SYSTEM_VIEW);
  // Tiles 0 to 7 go home and the ninth stays on the tray, so the bridge is one tile short and must
  // not count as complete.
  for (int k = 0; k < 8; ++k) Drop(k, bridge()->SlotPosition(mw::BridgeSystemView::TargetOf(k)));
  EXPECT_FALSE(bridge()->isComplete);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(bridge()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleSkipped_BridgeSystemView"));
  // The skip has to move the remaining tile as well, not just mark the puzzle as complete.
  for (int k = 0; k < 9; ++k)
    EXPECT_EQ(bridge()->tiles[static_cast<size_t>(k)]->slot, mw::BridgeSystemView::TargetOf(k));
  h.seconds(4.5f);
  EXPECT_EQ(level()->currentViewId, Level15::VOLCANO_VIEW) << "the ramp's cut scene";
  EXPECT_NEAR(find("Level15/VolcanoView/Ramp")->localPosition().x, 2.67f, 0.01f);
  EXPECT_TRUE(Enabled("Level15/VolcanoView/VillainDoor"));
  EXPECT_FALSE(Enabled("Level15/VolcanoView/Screen"));
}

// --- the chest lock ---

TEST_F(Level15Test, ThePlateFreesTheBoltsInOrderAndOneStepAFrame) {
  Enter(Level15::CHEST_LOCK_VIEW);
  mw::ChestLockView* c = chest();
  mw::Draggable* plate = c->plate.get();
  // The drag limits enforce the order of the bolts: at first the plate's range stops short of both
  // later thresholds, and each freed bolt widens it.
  EXPECT_LT(plate->maxY, mw::ChestLockView::THIRD_LOCK_THRESHOLD) << "the plate cannot open the chest at once";
  EXPECT_GT(plate->minY, mw::ChestLockView::SECOND_LOCK_THRESHOLD) << "nor free the second bolt first";
  // Check is given heights directly, so the test can also try positions the drag limits would not
  // allow. Freeing the first bolt lowers minY to -2.08, which brings the -2.0 used below within
  // reach.
  c->Check(-0.72f);
  EXPECT_TRUE(c->firstLockOpen);
  EXPECT_FLOAT_EQ(plate->minY, -2.08f);
  // This is higher than the -0.14 that opens the chest below, so only the shut second bolt can be
  // holding it.
  c->Check(-0.1f);
  EXPECT_FALSE(c->chestOpen) << "the second bolt is still shut";
  c->Check(-2.0f);
  EXPECT_TRUE(c->secondLockOpen);
  // The upper limit rises only now, letting the plate travel back up past the last threshold.
  EXPECT_FLOAT_EQ(plate->maxY, -0.08f);
  EXPECT_EQ(playsOf("blockedRotation"), 2u);
  c->Check(-0.14f);
  EXPECT_TRUE(c->chestOpen);
  EXPECT_FALSE(c->isComplete) << "the plate turns first";
  // Completion and the locking sound come at the end of the plate's turn, so they are checked
  // after time has passed.
  h.seconds(1.4f);
  EXPECT_EQ(playsOf("keyLocking"), 1u);
  EXPECT_TRUE(c->isComplete);
}

TEST_F(Level15Test, SkippingTheChestLockOpensTheChest) {
  level()->EnableView(Level15::VILLAIN_VIEW, true);
  Enter(Level15::CHEST_LOCK_VIEW);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  // A skip completes the lock at once, without the wait for the turn that follows a solution by
  // hand.
  EXPECT_TRUE(chest()->isComplete);
  h.seconds(3);
  EXPECT_EQ(level()->currentViewId, Level15::VILLAIN_VIEW);
  EXPECT_TRUE(Enabled("Level15/VillainView/Lid"));
}

// --- the gas bottles ---

TEST_F(Level15Test, TheBigBottleReachesFourByFillingEmptyingAndPouring) {
  Enter(Level15::GAS_BOTTLE_VIEW);
  struct Step {
    const char* button;
    float small, big;
  };
  // The small bottle holds 3 and the big one 5. Send2 pours from big to small until the small one
  // is full or the big one empty: 0 and 5 become 3 and 2. The list stops at 2 and 5, one pour
  // short of leaving four.
  const std::vector<Step> steps = {{"Add2", 0, 5}, {"Send2", 3, 2}, {"Empty1", 0, 2}, {"Send2", 2, 0}, {"Add2", 2, 5}};
  for (const Step& s : steps) {
    ASSERT_TRUE(Press(s.button)) << s.button;
    h.seconds(0.2f);
    EXPECT_FLOAT_EQ(bottle(1)->value, s.small) << s.button;
    EXPECT_FLOAT_EQ(bottle(2)->value, s.big) << s.button;
    EXPECT_FALSE(gas()->isComplete) << s.button;
  }
  // Pouring into a full bottle changes nothing but is heard.
  ASSERT_TRUE(Press("Add1"));
  h.seconds(0.2f);
  // Add1 has just filled the small bottle from 2 to 3, so both are full. The count is taken after
  // that press, leaving the next pour as the only addition.
  size_t pours = playsOf("steamShort2");
  ASSERT_TRUE(Press("Send2"));
  h.seconds(0.2f);
  EXPECT_EQ(playsOf("steamShort2"), pours + 1);
  EXPECT_FLOAT_EQ(bottle(1)->value, 3);
  EXPECT_FLOAT_EQ(bottle(2)->value, 5);
  EXPECT_FALSE(gas()->isComplete);
  // From empty bottles: fill the big one, pour it into the small one, empty that, pour the rest over,
  // fill the big one and top the small one up: four are left.
  for (const char* b : {"Empty1", "Empty2", "Add2", "Send2", "Empty1", "Send2", "Add2", "Send2"}) {
    // Small and big after each press, starting from 3 and 5: 0,5; 0,0; 0,5; 3,2; 0,2; 2,0; 2,5;
    // 3,4.
    ASSERT_TRUE(Press(b)) << b;
    h.seconds(0.1f);
  }
  EXPECT_FLOAT_EQ(bottle(2)->value, 4);
  EXPECT_TRUE(gas()->isComplete);
}

TEST_F(Level15Test, SkippingTheBottlesLeavesFourInTheBigOneAndTheBalloonShowsIt) {
  level()->EnableView(Level15::AIR_BALLOON_VIEW, true);
  Enter(Level15::GAS_BOTTLE_VIEW);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(gas()->isComplete);
  EXPECT_FLOAT_EQ(bottle(2)->value, 4);
  h.seconds(1.5f);
  EXPECT_EQ(level()->currentViewId, Level15::AIR_BALLOON_VIEW);
  // The balloon view has a gauge of its own, a separate object from the one in the bottles view,
  // so its value has to be carried over.
  EXPECT_FLOAT_EQ(get<mw::PressureArrow>("Level15/AirBalloonView/Gauge2/Arrow2")->value, 4) << "the mirror follows";
  EXPECT_TRUE(Enabled("Level15/AirBalloonView/BurnerTap"));
}

// --- the crossbow ---

TEST_F(Level15Test, ARocketLetGoBelowFourFifthsOfThePullDoesNotFly) {
  Enter(8);
  auto* pull = get<mw::Slider>("Level15/CrossbowView/PullRocket");
  // No rocket has been loaded here, so the slider is readied by hand: its component is enabled and
  // its object made active, which are separate switches.
  pull->Enable(true);
  find("Level15/CrossbowView/PullRocket")->setActive(true);
  // Setting the progress and sending Snap stands for letting go at that point. The limit is
  // inclusive: 0.79 does not fire, 0.8 does.
  pull->currentProgress = 0.79f;
  pull->DispatchEvent(mw::BaseComponent::ComponentEventType::Snap);
  EXPECT_FALSE(view<mw::CrossbowView>(8)->fired);
  pull->currentProgress = 0.8f;
  pull->DispatchEvent(mw::BaseComponent::ComponentEventType::Snap);
  EXPECT_TRUE(view<mw::CrossbowView>(8)->fired);
  // The slider is switched off by the shot, so the same rocket cannot be pulled again.
  EXPECT_FALSE(pull->isEnabled);
}

// --- the map and the tablet ---

TEST_F(Level15Test, TheCodeWorksOnlyOnceTheBurnerIsLit) {
  TabletInPlace();
  // The code is the vertical coordinate followed by the horizontal one, two digits each: 19 and
  // 04.
  SetDigits({1, 9, 0, 4});
  ASSERT_TRUE(tap("Level15/TabletView/TabletScreen/Go"));
  h.frames(1);
  EXPECT_FALSE(tablet()->isComplete);
  EXPECT_FLOAT_EQ(tablet()->numbers[0]->text->color.r, 0.5f) << "grey: right, but the burner is cold";
  EXPECT_EQ(playsOf("wrong"), 0u);
  h.seconds(1.1f);
  EXPECT_EQ(tablet()->numbers[0]->text->color, tablet()->defaultColor);
  mw::EventManager::FireViewEvent(mw::EventManager::ViewEventType::LEVEL15_MATCHES_USED, nullptr);
  EXPECT_TRUE(tablet()->goBtn->hintEnabled);
  ASSERT_TRUE(tap("Level15/TabletView/TabletScreen/Go"));
  h.frames(1);
  EXPECT_TRUE(tablet()->isComplete);
  // The two waits bracket the delay, ending 0.2 s before it and 0.2 s after it.
  h.seconds(Level15::COMPLETE_DELAY - 0.2f);
  EXPECT_FALSE(level()->IsComplete()) << "the flight is seen first";
  h.seconds(0.4f);
  EXPECT_TRUE(level()->IsComplete());
}

TEST_F(Level15Test, AWrongCodeBuzzesRedAndADigitTurnsFromNineToZero) {
  TabletInPlace();
  // The burner is lit first, so the refusal below can only come from the digits.
  mw::EventManager::FireViewEvent(mw::EventManager::ViewEventType::LEVEL15_MATCHES_USED, nullptr);
  SetDigits({9, 1, 0, 4});
  // The tap turns the first digit from 9 to 0, so the code then entered is 0104, still wrong.
  ASSERT_TRUE(tap("Level15/TabletView/TabletScreen/Number0"));
  EXPECT_EQ(tablet()->numbers[0]->state, 0);
  ASSERT_TRUE(tap("Level15/TabletView/TabletScreen/Go"));
  h.frames(1);
  EXPECT_FALSE(tablet()->isComplete);
  EXPECT_EQ(playsOf("wrong"), 1u);
  EXPECT_FLOAT_EQ(tablet()->numbers[0]->text->color.r, 1);
  EXPECT_FLOAT_EQ(tablet()->numbers[0]->text->color.g, 0);
}

TEST_F(Level15Test, TheTabletCanBeSkippedOnlyWithTheCoordinatesFoundTheTabletInAndTheDigitsWrong) {
  Enter(Level15::TABLET_VIEW);
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "nothing found yet";
  MapAt(4, 19);
  // The second position is wrong on purpose: moving the map away must not take back what the first
  // one found.
  MapAt(7, 2);
  EXPECT_TRUE(tablet()->coordinatesFound) << "found once, found for good";
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "the tablet is not in its holder";
  TabletInPlace();
  SetDigits({1, 9, 0, 4});
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "the digits are already right";
  SetDigits({0, 0, 0, 0});
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  // Skipping only sets the digits; unlike the other puzzles' skips, it does not complete this one.
  EXPECT_TRUE(tablet()->DigitsCorrect());
  EXPECT_FALSE(tablet()->isComplete) << "go is still to be pressed, with the burner lit";
}

TEST_F(Level15Test, TheMapWritesItsCoordinatesAndItsSkipSetsThem) {
  level()->EnableView(Level15::AIR_BALLOON_VIEW, true);
  Enter(MAP_VIEW);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  h.seconds(1);
  EXPECT_EQ(mw::CoordinateOf(map()->horizontal->value), 4);
  EXPECT_EQ(mw::CoordinateOf(map()->vertical->value), 19);
  auto* tens = get<eng::Sprite>("Level15/MapView/VerticalText/Tens");
  auto* ones = get<eng::Sprite>("Level15/MapView/HorizontalText/Ones");
  // The vertical coordinate 19 shows 1 as its tens, and the horizontal 4 is written as 04.
  EXPECT_EQ(tens->picture, "Level15/Digits/1");
  EXPECT_EQ(ones->picture, "Level15/Digits/4");
  EXPECT_EQ(get<eng::Sprite>("Level15/MapView/HorizontalText/Tens")->picture, "Level15/Digits/0") << "a leading zero";
  level()->CloseView();
  h.frames(1);
  EXPECT_TRUE(tablet()->coordinatesFound);
  // This case tells the rule apart from rounding halves up, which would give 3; the next one rules
  // out simply dropping the fraction, which would also give 3.
  EXPECT_EQ(mw::CoordinateOf(2.5f), 2) << "halves round to even";
  EXPECT_EQ(mw::CoordinateOf(3.5f), 4);
}

}  // namespace
