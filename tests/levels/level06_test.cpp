// Level 6, under the sea: the walkthrough played through real input at both screen shapes, then the rules
// of its parts: the trident's slots, the whale's light, the octopus tiles, the whale's mouth, the fish
// spent in it and the chest that closes once emptied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/collider.h"
#include "engine/render/sprite.h"
#include "game/levels/level06/flashlight.h"
#include "game/levels/level06/level6.h"
#include "game/levels/level06/octopus_puzzle_view.h"
#include "game/levels/level06/sea_views.h"
#include "game/levels/level06/trident_view.h"
#include "game/progress/model.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::EventManager;
using mwtest::StoryLog;

// --- the walkthrough, played by the game itself on a fresh data folder ---

class Level6Walkthrough : public ::testing::TestWithParam<const char*> {};

// Each instance starts the game once in its own run and judges it afterwards by exit code, events
// sent and the save left behind. Nothing is inspected while the script plays, so a stalled step
// shows up as a missing event.
TEST_P(Level6Walkthrough, PlaysFromTheFirstViewToTheExit) {
  mwtest::GameRun run = mwtest::PlayLevel(
      6, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level06.script") + "'");
  // A failed run ends the test here, because the event and save checks would only repeat the same
  // failure.
  ASSERT_EQ(run.code, 0) << run.tail();
  // Only presence is checked, not order. The octopus puzzle appears as both skipped and complete,
  // because a skip must report completion as well.
  for (const char* e :
       {"LevelStart_6", "CollectItem_Fish6", "CollectItem_Trident6", "LEVEL6_MOUTH_ENTERED", "CollectItem_Strings6",
        "CollectItem_Blade26", "UseItem_stringsTarget_Strings6", "UseItem_chestTarget_Key6", "CollectItem_Blade36",
        "UseItem_Slot1_Blade16", "UseItem_Slot2_Blade26", "UseItem_Slot3_Blade36", "UseItem_DiamondTarget_Diamond6",
        "LEVEL6_TRIDENT_COMPLETE", "UseItem_tridentFullTarget_TridentFull6", "PuzzleSkipped_OctupusPuzzleView",
        "PuzzleComplete_OctupusPuzzleView", "LevelComplete_6"})
    EXPECT_TRUE(run.sent(e)) << e << "\n" << run.tail();
  // This has to be an ASSERT, since the next lines dereference the save.
  ASSERT_TRUE(run.saved);
  EXPECT_EQ(run.saved->lastCompleteLevel, 6);
  EXPECT_TRUE(run.saved->unlockedPieces[static_cast<size_t>(mw::Model::piecesOrder[6])]) << "the piece under the stone";
}

// Parameter names in gtest may hold only letters, digits and underscores, so ShapeName supplies
// the suffix instead of the raw size string.
INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level6Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the parts, on the level's own scene ---

struct Level6Test : mwtest::LevelFixture {
  // The log is static and shared between tests, so it is cleared before subscribing, and
  // subscribing before the load lets events sent by the load be counted too. The load uses EXPECT
  // because a gtest ASSERT cannot be used in a constructor.
  Level6Test() : LevelFixture({"Electricity1", "metalDragging", "metalDragging2", "ElectricityShort2", "UIClick"}) {
    StoryLog::events.clear();
    EventManager::OnViewEvent.Subscribe<&StoryLog::On>();
    EXPECT_TRUE(LoadLevel(6));
  }
  mw::TridentView* trident() const { return view<mw::TridentView>(mw::Level6::TRIDENT_VIEW); }
  mw::OctupusPuzzleView* octopus() const { return view<mw::OctupusPuzzleView>(mw::Level6::OCTOPUS_VIEW); }
  mw::Touchable* touchable(const std::string& path) const { return get<mw::Touchable>(path); }
  bool held(const std::string& id) const { return inv()->GetItemOfType(id) != nullptr; }
  // Selects a bar item and taps a target with it.
  void Use(const std::string& item, const std::string& target) {
    // A failed ASSERT only leaves this helper. The calling test goes on, and its own checks then
    // fail as well.
    ASSERT_TRUE(tapItem(item)) << item;
    // The frames between the two taps let the game handle the selection before the target is
    // touched.
    h.frames(2);
    ASSERT_TRUE(tap(target)) << target;
  }
};

// Index 0 is Slot1, which matches the zero-based correctBlades of the view.
constexpr const char* kSlot[] = {"Level6/TridentView/Trident/Slot1", "Level6/TridentView/Trident/Slot2",
                                 "Level6/TridentView/Trident/Slot3"};

// Blade26 belongs in the second slot, so trying it in the first drives the rejection. The same
// slot is then given Blade16 to show that the rejection left it usable.
TEST_F(Level6Test, AWrongBladeIsPushedBackOutAndItsSlotTakesAnotherARightOneStays) {
  give("Trident6");
  give("Blade16");
  give("Blade26");
  Enter(mw::Level6::TRIDENT_VIEW);
  h.seconds(0.7f);
  Use("Blade26", kSlot[0]);
  // The wrong blade is sampled twice: 1 s after use it must still be in, and at 3.5 s it must be
  // out. The push back has to fall between the two.
  h.seconds(1.0f);
  EXPECT_FALSE(held("Blade26")) << "in the slot for now";
  // The picture belongs to the blade, not to the slot, so Blade2 shows even though the blade went
  // into Slot1.
  EXPECT_TRUE(find("Level6/TridentView/Trident/Blade2")->activeSelf());
  h.seconds(2.5f);
  EXPECT_TRUE(held("Blade26")) << "back in the bar";
  EXPECT_FALSE(find("Level6/TridentView/Trident/Blade2")->activeSelf());
  EXPECT_FALSE(trident()->correctBlades[0]);
  EXPECT_TRUE(touchable(kSlot[0])->isEnabled) << "the slot takes a blade again";
  EXPECT_EQ(playsOf("metalDragging2"), 1u);

  Use("Blade16", kSlot[0]);
  // Longer than the 3.5 s in which the wrong blade came back, so a blade still in place by now has
  // been accepted.
  h.seconds(4);
  EXPECT_FALSE(held("Blade16"));
  EXPECT_TRUE(trident()->correctBlades[0]);
  EXPECT_TRUE(find("Level6/TridentView/Trident/Blade1")->activeSelf()) << "a right blade stays";
  EXPECT_FALSE(touchable(kSlot[0])->isEnabled);
}

// The diamond goes in last here, so completion must be triggered by the diamond and not by the
// third blade.
TEST_F(Level6Test, AllBladesRightCompleteNothingUntilTheDiamondGoesInThenAtOnce) {
  give("Trident6");
  for (const char* b : {"Blade16", "Blade26", "Blade36", "Diamond6"}) give(b);
  Enter(mw::Level6::TRIDENT_VIEW);
  h.seconds(0.7f);
  const char* blades[] = {"Blade16", "Blade26", "Blade36"};
  for (int s = 0; s < 3; ++s) {
    Use(blades[s], kSlot[s]);
    h.seconds(1.5f);
  }
  EXPECT_EQ(StoryLog::count("LEVEL6_TRIDENT_COMPLETE"), 0u);
  EXPECT_FALSE(find("Level6/TridentView/Trident/Spark1")->activeSelf()) << "no sparks without the diamond";
  Use("Diamond6", "Level6/TridentView/Trident/DiamondTarget");
  h.seconds(1.5f);
  EXPECT_EQ(StoryLog::count("LEVEL6_TRIDENT_COMPLETE"), 1u);
  for (int s = 1; s <= 3; ++s)
    EXPECT_TRUE(find("Level6/TridentView/Trident/Spark" + std::to_string(s))->activeSelf()) << s;
  // One play for the diamond plus one for each of the three slots makes 4. None may have come from
  // the blades alone.
  EXPECT_EQ(playsOf("Electricity1"), 4u) << "the diamond and each slot's spark";
  EXPECT_TRUE(level()->inCutScene);
  // About 4 s after the diamond the cut scene has swapped the bare trident for the full one and
  // moved the player to the underwater view.
  h.seconds(2.5f);
  EXPECT_TRUE(held("TridentFull6"));
  EXPECT_FALSE(held("Trident6"));
  EXPECT_EQ(level()->currentViewId, mw::Level6::UNDERWATER_VIEW);
}

TEST_F(Level6Test, OnlyWhatLiesInTheLightCanBeTouched) {
  auto* light = get<mw::Flashlight>("Level6/WhaleView/Flashlight");
  auto* strings = touchable("Level6/WhaleView/Strings");
  auto* blade = touchable("Level6/WhaleView/Blade");
  Enter(mw::Level6::WHALE_VIEW);
  EXPECT_FALSE(light->isEnabled);
  EXPECT_FALSE(strings->isEnabled) << "dark: nothing can be touched";
  EXPECT_FALSE(blade->isEnabled);
  // The tap succeeds even though the strings are disabled, so its result says nothing about
  // collecting. The inventory check after it does.
  ASSERT_TRUE(tap("Level6/WhaleView/Strings"));
  h.seconds(0.5f);
  EXPECT_FALSE(held("Strings6"));

  // The light is switched on directly instead of by spending a fish, so the marker's hint has to
  // be enabled by hand as well. The fish test checks that the normal route sets it.
  light->Enable(true);
  auto* reveal = touchable("Level6/WhaleView/StringsReveal");
  reveal->hintEnabled = true;
  // A touch near the strings' marker puts the light on the strings (it shines beside the finger).
  ASSERT_TRUE(tap("Level6/WhaleView/StringsReveal"));
  h.seconds(1);
  EXPECT_FALSE(reveal->isEnabled) << "found";
  EXPECT_TRUE(strings->isEnabled);
  EXPECT_FALSE(blade->isEnabled) << "outside the light";
  // The light is asked about local positions within the whale view, not world positions.
  EXPECT_TRUE(light->InLight(find("Level6/WhaleView/Strings")->localPosition().xy()));
  // Elsewhere, the strings go dark again.
  ASSERT_TRUE(tap("Level6/WhaleView/BladeReveal"));
  h.seconds(1);
  EXPECT_TRUE(blade->isEnabled);
  EXPECT_FALSE(strings->isEnabled);
  // Darkness runs from about 0 in the middle of the light to about 1 well outside it. The two
  // bounds check both ends after the light has moved from the strings to the blade.
  EXPECT_LT(light->DarknessAt(find("Level6/WhaleView/Blade")->localPosition().xy()), 0.05f);
  EXPECT_GT(light->DarknessAt(find("Level6/WhaleView/Strings")->localPosition().xy()), 0.95f);
  ASSERT_TRUE(tap("Level6/WhaleView/Blade"));
  h.seconds(1.5f);
  EXPECT_TRUE(held("Blade26"));
}

// The first visit has a fish and the second has none, so a light that is still on the second time
// must have been remembered.
TEST_F(Level6Test, TheFishIsSpentOnTheFirstVisitAndTheLightStaysOn) {
  auto* light = get<mw::Flashlight>("Level6/WhaleView/Flashlight");
  give("Fish6");
  Enter(mw::Level6::WHALE_VIEW);
  // Nobody tapped the bar: entering the dark whale with a fish selects it by itself, and within
  // 1.5 s it is used up.
  EXPECT_EQ(inv()->GetSelectedItemType(), "Fish6") << "held up in the dark";
  h.seconds(1.5f);
  EXPECT_FALSE(held("Fish6"));
  EXPECT_TRUE(light->isEnabled);
  EXPECT_TRUE(touchable("Level6/WhaleView/StringsReveal")->hintEnabled);
  EXPECT_TRUE(touchable("Level6/WhaleView/Blade")->hintEnabled);
  level()->OpenView(mw::Level6::THRONE_VIEW);
  h.frames(2);
  Enter(mw::Level6::WHALE_VIEW);
  h.seconds(1.5f);
  EXPECT_TRUE(light->isEnabled);
  // The event marks each entry, not the spending of the fish, so the second visit without a fish
  // counts too.
  EXPECT_EQ(StoryLog::count("LEVEL6_MOUTH_ENTERED"), 2u) << "every visit";
}

TEST_F(Level6Test, TheWhalesMouthShutsByItselfAlsoAfterComingBackOutOfIt) {
  auto* throne = view<mw::ThroneView>(mw::Level6::THRONE_VIEW);
  auto* way = touchable("Level6/ThroneView/whaleInteractable");
  Enter(mw::Level6::THRONE_VIEW);
  ASSERT_TRUE(tap("Level6/ThroneView/whaleTouch"));
  h.seconds(0.5f);
  EXPECT_TRUE(throne->MouthOpen());
  EXPECT_TRUE(way->isEnabled);
  // Together with the 0.5 s above this is 4.2 s after the tap, just past the 4 s limit.
  h.seconds(3.7f);
  EXPECT_FALSE(throne->MouthOpen()) << "shut 4 s after it opened";
  EXPECT_FALSE(way->isEnabled);

  ASSERT_TRUE(tap("Level6/ThroneView/whaleTouch"));
  h.seconds(0.5f);
  ASSERT_TRUE(tap("Level6/ThroneView/whaleInteractable"));
  h.frames(2);
  ASSERT_EQ(level()->currentViewId, mw::Level6::WHALE_VIEW);
  // The stay inside is longer than the 4 s the mouth keeps open. If the old countdown still ruled,
  // the mouth would be shut on return, so coming back must open it and start a new 4 s.
  h.seconds(6);
  level()->GoBack();
  h.frames(2);
  EXPECT_TRUE(throne->MouthOpen()) << "open at once for the way out";
  // Full opacity only two frames after returning means that the open picture is set directly,
  // without a fade.
  EXPECT_FLOAT_EQ(mw::Utils::Alpha(*find("Level6/ThroneView/whaleMouth2")), 1);
  EXPECT_FALSE(throne->mouthEntered);
  h.seconds(3.5f);
  EXPECT_TRUE(throne->MouthOpen()) << "still open 3.5 s after coming out";
  h.seconds(0.7f);
  EXPECT_FALSE(throne->MouthOpen()) << "shut 4 s after coming out";
}

// Both items must leave the chest before its view is disabled. The blade is taken first to show
// that one item is not enough.
TEST_F(Level6Test, TheChestClosesForGoodOnceItsTwoItemsAreTaken) {
  give("Key6");
  Enter(mw::Level6::TREASURE_VIEW);
  Use("Key6", "Level6/TreasureView/chestTarget");
  h.seconds(2);
  EXPECT_EQ(StoryLog::count("LEVEL6_TREASURE_OPENED"), 1u);
  EXPECT_TRUE(find("Level6/UnderwaterView/treasureOpened")->activeSelf()) << "the sea floor shows it open";
  auto* chest = view<mw::TreasureView>(mw::Level6::TREASURE_VIEW);
  ASSERT_TRUE(tap("Level6/TreasureView/blade"));
  h.seconds(1.5f);
  EXPECT_TRUE(chest->isEnabled) << "the diamond is still in it";
  ASSERT_TRUE(tap("Level6/TreasureView/diamond"));
  h.seconds(1.5f);
  EXPECT_FALSE(chest->isEnabled);
}

// --- the octopus tiles ---

struct OctopusTest : Level6Test {
  mw::SwappingBlock* block(int k) const { return octopus()->blocks[static_cast<size_t>(k)]; }
  // The 0.3 s covers the tile's movement, so callers can compare positions right after a touch.
  void Touch(mw::SwappingBlock* b) {
    ASSERT_TRUE(tap(b->object().path()));
    h.seconds(0.3f);
  }
  // A block that is not on its place, other than `not`.
  mw::SwappingBlock* Loose(mw::SwappingBlock* other = nullptr) const {
    // The first loose tile in list order is returned, so repeated calls give the same one until it
    // is locked. The result is null once every tile is home.
    for (auto* b : octopus()->blocks)
      if (!b->OnPlace() && b != other) return b;
    return nullptr;
  }
};

// The view is never entered here, so the shuffle must already be in place after the level load.
TEST_F(OctopusTest, TheShuffleLocksWhatLandsOnItsPlaceAndTheTwoFixedTiles) {
  for (int k : {mw::OctupusPuzzleView::FIXED_BLOCK_A, mw::OctupusPuzzleView::FIXED_BLOCK_B})
    EXPECT_TRUE(block(k)->OnPlace()) << k;
  int loose = 0;
  // Each tile must agree with itself: it lies on the cell its gridPos names, and being touchable,
  // the ready picture and full brightness all follow from OnPlace. Loose tiles are dimmed to 0.67.
  for (auto* b : octopus()->blocks) {
    eng::Vec3 p = b->object().localPosition();
    eng::Vec3 cell = octopus()->CellPosition(b->gridPos);
    EXPECT_NEAR(p.x, cell.x, 1e-4f);
    EXPECT_NEAR(p.y, cell.y, 1e-4f);
    EXPECT_EQ(b->isEnabled, !b->OnPlace()) << b->object().name();
    EXPECT_EQ(b->readySprite.get()->activeSelf(), b->OnPlace());
    EXPECT_FLOAT_EQ(b->spriteRenderer->color.r, b->OnPlace() ? 1.0f : 0.67f);
    loose += !b->OnPlace();
  }
  // A lower bound is used because some tiles may be home straight after the shuffle.
  EXPECT_GT(loose, 20) << "shuffled";
  // GridPos is row, then column. Column 6 gives x = -2.68 + 8.1 = 5.42, and row 3 gives y = 2.46 -
  // 4.065 = -1.605, so rows run downwards.
  EXPECT_FLOAT_EQ(octopus()->CellPosition({3, 6}).x, -2.68f + 1.35f * 6);
  EXPECT_FLOAT_EQ(octopus()->CellPosition({3, 6}).y, 2.46f - 1.355f * 3);
}

TEST_F(OctopusTest, TapsSelectDeselectAndSwapAndASwapOntoItsPlaceLocksTheTile) {
  Enter(mw::Level6::OCTOPUS_VIEW);
  mw::SwappingBlock* a = Loose();
  ASSERT_TRUE(a);
  Touch(a);
  EXPECT_TRUE(a->selected);
  EXPECT_EQ(a->object().sortingOrder(), mw::SwappingBlock::SELECTED_ORDER);
  EXPECT_GT(a->object().localScale().x, 1.05f);
  Touch(a);
  EXPECT_FALSE(a->selected) << "touching it again only deselects";
  EXPECT_EQ(octopus()->selectedBlock, nullptr);
  EXPECT_EQ(playsOf("UIClick"), 2u);

  // A plain swap: two tiles trade cells.
  mw::SwappingBlock* b = Loose(a);
  // The cells are copied before the touches because the swap rewrites both gridPos values.
  mw::GridPos pa = a->gridPos, pb = b->gridPos;
  Touch(a);
  Touch(b);
  EXPECT_EQ(a->gridPos, pb);
  EXPECT_EQ(b->gridPos, pa);
  EXPECT_FALSE(a->selected || b->selected);
  EXPECT_NEAR(a->object().localPosition().x, octopus()->CellPosition(pb).x, 1e-3f);

  // The tile whose place another loose tile holds: swapping them puts it home and locks it.
  mw::SwappingBlock* home = Loose();
  // The holder sits on another tile's place, so it cannot be on its own and is still loose. That
  // guarantees that it can be touched.
  mw::SwappingBlock* holder = octopus()->BlockAt(home->correctPos);
  Touch(holder);
  Touch(home);
  EXPECT_TRUE(home->OnPlace());
  EXPECT_FALSE(home->isEnabled);
  EXPECT_FALSE(home->object().getComponent<eng::Collider>()->enabled()) << "it can no longer be touched";
  EXPECT_TRUE(home->readySprite.get()->activeSelf());
  // Seven orders are reserved per row so that each cell gets its own value: row 3, column 6 lies
  // 27 above LOCKED_ORDER.
  EXPECT_EQ(home->object().sortingOrder(),
            mw::SwappingBlock::LOCKED_ORDER + 7 * home->correctPos.row + home->correctPos.column);
  EXPECT_FALSE(octopus()->isComplete);
}

TEST_F(OctopusTest, PuttingEveryTileHomeSolvesItAndTheSkipDoesTheSame) {
  Enter(mw::Level6::OCTOPUS_VIEW);
  std::vector<std::string> completed;
  // Every pass brings at least one tile home, sometimes two, and locked tiles never move again, so
  // the loop ends. The guard of 40 stops a puzzle that makes no progress.
  for (int guard = 0; guard < 40 && !octopus()->isComplete; ++guard) {
    mw::SwappingBlock* home = Loose();
    ASSERT_TRUE(home);
    Touch(octopus()->BlockAt(home->correctPos));
    Touch(home);
  }
  EXPECT_TRUE(octopus()->isComplete);
  EXPECT_TRUE(octopus()->IsSolved());
  EXPECT_FALSE(octopus()->isEnabled) << "the puzzle view closes itself";
  for (auto* b : octopus()->blocks) EXPECT_FALSE(b->isEnabled);
  // Solving hands control to a cut scene in the underwater view. Only after it ends is the exit
  // open and the throne gone.
  h.seconds(1.5f);
  EXPECT_TRUE(level()->inCutScene) << "the throne sinks";
  EXPECT_EQ(level()->currentViewId, mw::Level6::UNDERWATER_VIEW);
  h.seconds(8);
  EXPECT_TRUE(touchable("Level6/UnderwaterView/exit")->isEnabled);
  EXPECT_FALSE(find("Level6/ThroneView/throne")->activeSelf());
}

TEST_F(OctopusTest, TheSkipPutsEveryTileHomeAndCompletes) {
  Enter(mw::Level6::OCTOPUS_VIEW);
  // A tile is left selected on purpose, to check that the skip also clears the selection.
  Touch(Loose());
  ASSERT_TRUE(level()->SkipPuzzle());
  h.frames(2);
  EXPECT_TRUE(octopus()->isComplete);
  EXPECT_EQ(octopus()->selectedBlock, nullptr);
  for (auto* b : octopus()->blocks) {
    EXPECT_TRUE(b->OnPlace());
    EXPECT_FALSE(b->selected);
  }
}

}  // namespace
