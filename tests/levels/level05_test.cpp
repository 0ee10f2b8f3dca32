// Level 5, the fishing dock: the walkthrough played through real input at both screen shapes (the autoplay
// is in autoplay_test.cpp), then the rules of its parts in its own scene: the gauge lock's rings and
// needles, the gear lock's moves and its solved state, the nails and the plank, the hatch that opens only
// with the gear lock solved and all three pieces of diving gear, and skipping both puzzles through the
// hints window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hints/hints.h"
#include "game/inventory/inventory.h"
#include "game/levels/level05/dock_views.h"
#include "game/levels/level05/fisher_view.h"
#include "game/levels/level05/gauge_lock_view.h"
#include "game/levels/level05/level5.h"
#include "game/levels/level05/pelican_view.h"
#include "game/levels/level05/shed_lock_view.h"
#include "game/scene/effects/pressure_arrow.h"
#include "game/scene/rotator.h"
#include "game/scene/touchable.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::Level5;

// --- the walkthrough, played by the game itself with its Main scene on a fresh data folder ---

class Level5Walkthrough : public ::testing::TestWithParam<const char*> {};

// Runs the whole game once per screen shape with a scripted input file, then judges the run by its
// exit code and the events it sent. Nothing is read from the game's objects, so a step that sends
// no event goes unnoticed unless it blocks a later one.
TEST_P(Level5Walkthrough, PlaysFromTheFirstViewToTheExit) {
  mwtest::GameRun r = mwtest::PlayLevel(
      5, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level05.script") + "'");
  EXPECT_EQ(r.code, 0) << r.tail();
  // The loop checks that each event was sent, not in which order or how often. EXPECT lets it go
  // on after a miss, so one run reports every missing event along with the tail of the output.
  for (const char* e : {"LevelStart_5",
                        "LEVEL5_BAG_OPENED",
                        "CollectItem_Corkscrew5",
                        "LEVEL5_WORM_CAN_OPENED",
                        "CollectItem_Worm5",
                        "CollectItem_FishNet5",
                        "LEVEL5_BOX_SIDE_OPENED",
                        "CollectItem_Mask5",
                        "CollectItem_Snorkel5",
                        "CollectItem_Bottle5",
                        "UseItem_WormTarget_Worm5",
                        "CollectItem_Fish5",
                        "CollectItem_Hint5",
                        "CollectItem_Key5",
                        "PuzzleComplete_GaugeLockView",
                        "CollectItem_Tesla5",
                        "LEVEL5_PLANK_MOVED",
                        "CollectItem_OxygenBottle5",
                        "CollectItem_MaskSnorkelBottle5",
                        "UseItem_Padlock_Key5",
                        "PuzzleComplete_ShedLockView",
                        "LevelComplete_5"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  EXPECT_FALSE(r.sent("PuzzleSkipped_GaugeLockView") || r.sent("PuzzleSkipped_ShedLockView")) << "solved by hand";
  // This searches the raw event text for a prefix, so an activated hint with any suffix fails the
  // run.
  EXPECT_EQ(r.events.find("ActivatedHint_"), std::string::npos) << "played without hints";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level5Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the level's parts, in its own scene ---

constexpr int PLANK_VIEW = 5;

// Loads the level's scene afresh for each test and reaches its parts by view id or by object path.
// The names given to the base are the sound effects, among them the two that playsOf counts below.
struct Level5Test : mwtest::LevelFixture {
  Level5Test() : LevelFixture({"ClickDistinct", "popNail", "nailCreak"}) {}
  // A fatal failure in SetUp keeps gtest from running the test body, so the tests may use the
  // scene without checking again that it loaded.
  void SetUp() override { ASSERT_TRUE(LoadLevel(5)); }
  // True when the object has the component, it is enabled and its object is not about to be
  // destroyed. A path that finds nothing also gives false, so EXPECT_FALSE(Enabled(...)) passes on
  // a misspelt path; check the spelling when renaming scene objects.
  bool Enabled(const std::string& path) const {
    auto* c = get<mw::BaseComponent>(path);
    return c && c->isEnabled && !c->object().isDestroyPending();
  }
  mw::GaugeLockView* gauge() const { return view<mw::GaugeLockView>(Level5::GAGUE_LOCK_VIEW); }
  mw::ShedLockView* gears() const { return view<mw::ShedLockView>(Level5::SHED_LOCK_VIEW); }
  mw::InsideShedView* inside() const { return view<mw::InsideShedView>(Level5::INSIDE_SHED_VIEW); }
  mw::Rotator* ring(int k) const { return get<mw::Rotator>("Level5/GaugeLockView/Ring" + std::to_string(k)); }
  mw::PressureArrow* needle(int k) const {
    return get<mw::PressureArrow>("Level5/GaugeLockView/Needle" + std::to_string(k));
  }
  // Lets a ring go at a rest place (0-based), as a release near it would.
  void Rest(int k, int place) {
    // The target is set to the exact snap angle, so DoSnap has no nearest place to choose. The
    // single frame afterwards lets the rest of the scene run before a test reads the needles or
    // the lock.
    mw::Rotator* r = ring(k);
    r->targetAngle = r->snapAngles[static_cast<size_t>(place)];
    r->DoSnap();
    h.frames(1);
  }
  // Lists the gear number on each field in field order, with -1 for an unset field reference. The
  // empty field shows as ColorField::EMPTY, which is 5 by the solved list {0, 1, 2, 3, 4, 5}, as
  // the gears themselves are 0 to 4.
  std::vector<int> GearsOnFields() const {
    std::vector<int> out;
    for (auto& f : gears()->fields) out.push_back(f.get() ? f->gear : -1);
    return out;
  }
  bool TouchField(int i) { return tap("Level5/ShedLockView/Field" + std::to_string(i)); }
};

// --- the gauge lock ---

TEST_F(Level5Test, EachRingDrivesItsOwnNeedleToTheRingsPlace) {
  Enter(Level5::GAGUE_LOCK_VIEW);
  size_t clicks = playsOf("ClickDistinct");
  Rest(2, 3);
  EXPECT_EQ(playsOf("ClickDistinct"), clicks + 1) << "one click as the ring drops into place";
  // Places count from 0, so place 3 of 0 to 5 gives 3 / 5 = 0.6, and place 5 below gives 5 / 5 =
  // 1.
  EXPECT_FLOAT_EQ(needle(2)->value, 0.6f) << "place 4 of 6 is three fifths of the dial";
  EXPECT_FLOAT_EQ(needle(1)->value, 0);
  EXPECT_FLOAT_EQ(needle(3)->value, 0);
  Rest(2, 5);
  EXPECT_FLOAT_EQ(needle(2)->value, 1);
  // The needle's value jumps as soon as the ring rests, but its picture turns over time, so the
  // rotation is read a second later and with a tolerance.
  h.seconds(1);
  EXPECT_NEAR(find("Level5/GaugeLockView/Needle2")->localRotation(), -120, 1)
      << "the needle has eased to the end of its dial";
}

TEST_F(Level5Test, TheLockOpensOnlyWithAllThreeRingsRightAtOnce) {
  // The combination counts places from 1 while Rest counts from 0, so code[k] - 1 is the right
  // place and code[k] is the one after it. A digit of 3 means Rest(k, 2) is right and Rest(k, 3)
  // is wrong. If the combination changes, the first and third digits must stay below the number of
  // places, or Rest would index past snapAngles.
  Enter(Level5::GAGUE_LOCK_VIEW);
  const auto& code = mw::GaugeLockView::correctCombination;
  // Each ring passes its right place while another is wrong: nothing opens.
  Rest(1, code[0] - 1);
  Rest(2, code[1] - 1);
  Rest(3, code[2]);
  EXPECT_FALSE(gauge()->isComplete);
  // Ring 1 leaves its right place before ring 3 reaches its own, while ring 2 stays right
  // throughout. A lock that remembered rings once right, instead of checking all three together,
  // would open at the next step.
  Rest(1, code[0]);
  Rest(3, code[2] - 1);
  EXPECT_FALSE(gauge()->isComplete);
  Rest(1, code[0] - 1);
  EXPECT_TRUE(gauge()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleComplete_GaugeLockView"));
}

TEST_F(Level5Test, TheGaugeLockCanBeSkippedOnlyOnceTheNoteIsFoundAndTheNoteThenLeaves) {
  Enter(Level5::GAGUE_LOCK_VIEW);
  // canSkipPuzzle is read after UpdateHintsList, which is called again once the note is found so
  // that the flag reflects the new state.
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "the note is still in its bottle";
  give("Corkscrew5");
  give("Bottle5");
  h.seconds(0.2f);
  // Tapping the corkscrew and then the bottle in the bar uses one on the other, which yields the
  // note, Hint5.
  ASSERT_TRUE(tapItem("Corkscrew5"));
  h.seconds(0.2f);
  ASSERT_TRUE(tapItem("Bottle5"));
  h.seconds(1);
  ASSERT_TRUE(inv()->GetItemOfType("Hint5"));
  Enter(Level5::GAGUE_LOCK_VIEW);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(gauge()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleSkipped_GaugeLockView"));
  for (int k = 1; k <= 3; ++k) {
    // A skip must leave the rings showing the real combination, not just set isComplete. snapIndex
    // counts from 0, hence the + 1, and each needle must agree with its ring's progress.
    EXPECT_EQ(ring(k)->snapIndex + 1, mw::GaugeLockView::correctCombination[static_cast<size_t>(k - 1)]);
    EXPECT_FLOAT_EQ(needle(k)->value, ring(k)->progress);
  }
  // The waits add up from the skip: the note is still held at 1.4 seconds, gone at 1.6, the
  // pelican's view is up at 2.1 and the box is open by 2.6. Changing a delay in the level moves
  // these checks.
  h.seconds(1.4f);
  EXPECT_TRUE(inv()->GetItemOfType("Hint5")) << "not yet";
  h.seconds(0.2f);
  EXPECT_FALSE(inv()->GetItemOfType("Hint5")) << "the note has served";
  h.seconds(0.5f);
  EXPECT_EQ(level()->currentViewId, Level5::PELICAN_VIEW) << "the box's cut scene";
  h.seconds(0.5f);
  EXPECT_TRUE(Shown("Level5/PelicanView/OpenedMetalBox"));
  EXPECT_TRUE(Enabled("Level5/PelicanView/Tesla"));
  EXPECT_FALSE(Enabled("Level5/PelicanView/GaugeDoor"));
  EXPECT_TRUE(Shown("Level5/DockView/OpenedMetalBox"));
}

// --- the gear lock ---

TEST_F(Level5Test, OnlyAGearNextToTheEmptyFieldMovesAndOnlyIntoIt) {
  // The inside view is enabled directly, without playing the steps that lead into the shed.
  level()->EnableView(Level5::INSIDE_SHED_VIEW, true);
  Enter(Level5::SHED_LOCK_VIEW);
  const std::vector<int> start = GearsOnFields();
  ASSERT_EQ(start[5], mw::ColorField::EMPTY);
  size_t clicks = playsOf("ClickDistinct");
  // The empty field itself, and fields not joined to it.
  for (int i : {5, 0, 1, 3}) {
    // The assertion is on the tap itself, so an unchanged board means the field refused the touch
    // and not that the tap missed.
    ASSERT_TRUE(TouchField(i));
    h.seconds(0.5f);
    EXPECT_EQ(GearsOnFields(), start) << "field " << i;
  }
  EXPECT_EQ(playsOf("ClickDistinct"), clicks) << "a refused touch is silent";
  ASSERT_TRUE(TouchField(4));
  h.seconds(0.5f);
  std::vector<int> moved = start;
  // Field 4 is joined to the empty field 5, so the expected board is the start with just these two
  // entries swapped.
  std::swap(moved[4], moved[5]);
  EXPECT_EQ(GearsOnFields(), moved);
  EXPECT_EQ(gears()->freeField, 4);
  EXPECT_EQ(playsOf("ClickDistinct"), clicks + 1);
  // The object is named after the gear, not the field, so start[4] picks the gear that stood on
  // field 4, and its picture should now be at Field5.
  eng::Object* gear = find("Level5/ShedLockView/Gear" + std::to_string(start[4]));
  EXPECT_NEAR(gear->localPosition().x, find("Level5/ShedLockView/Field5")->localPosition().x, 1e-3)
      << "the gear's picture slid to its new field";
}

TEST_F(Level5Test, TheGearLockOpensWhenEveryGearIsOnItsOwnFieldAndThenTheHatch) {
  level()->EnableView(Level5::INSIDE_SHED_VIEW, true);
  Enter(Level5::SHED_LOCK_VIEW);
  // Each touch moves that field's gear into the field emptied by the touch before, so the list is
  // one path of the empty field: 5, 2, 1, 4, 5, 2, 1, 0, 3, 4 and back to 5. It solves the start
  // 1, 4, 3, 0, 2, empty and no other, so a new starting layout needs a new list.
  for (int i : {2, 1, 4, 5, 2, 1, 0, 3, 4}) {
    ASSERT_TRUE(TouchField(i));
    h.seconds(0.45f);
    EXPECT_FALSE(gears()->isComplete);
  }
  ASSERT_TRUE(TouchField(5));
  // One frame is enough because the lock judges which gear each field holds and does not wait for
  // the last picture to finish sliding.
  h.frames(1);
  EXPECT_TRUE(gears()->isComplete);
  EXPECT_EQ(GearsOnFields(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(Enabled("Level5/InsideShedView/GearLockDoor"));
  // The view changes before the hatch opens: at 1.1 seconds the inside view is up with exitOpened
  // still false, and 0.2 seconds later it is true.
  h.seconds(1.1f);
  EXPECT_EQ(level()->currentViewId, Level5::INSIDE_SHED_VIEW) << "the hatch's cut scene";
  EXPECT_FALSE(inside()->exitOpened);
  h.seconds(0.2f);
  EXPECT_TRUE(inside()->exitOpened);
  EXPECT_TRUE(Enabled("Level5/InsideShedView/ExitBlock")) << "no diving gear yet";
  EXPECT_FALSE(Enabled("Level5/InsideShedView/Exit"));
}

TEST_F(Level5Test, SkippingTheGearLockPutsEveryGearHome) {
  level()->EnableView(Level5::INSIDE_SHED_VIEW, true);
  Enter(Level5::SHED_LOCK_VIEW);
  // One move first makes the skip start from a board that differs from the scene's own layout.
  ASSERT_TRUE(TouchField(4));
  h.seconds(0.5f);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(gears()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleSkipped_ShedLockView"));
  EXPECT_EQ(GearsOnFields(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // The fields hold the right gears at once, but the pictures need time to slide. Only gears 0 to
  // 4 are compared, since field 5 ends empty.
  h.seconds(0.5f);
  for (int g = 0; g < 5; ++g)
    EXPECT_NEAR(find("Level5/ShedLockView/Gear" + std::to_string(g))->localPosition().x,
                find("Level5/ShedLockView/Field" + std::to_string(g))->localPosition().x, 1e-3);
}

// --- the hatch ---

struct HatchOrder {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores, as gtest requires.
  const char* name;
  bool gearFirst;
};

// Runs the same test with the two conditions met in either order, so the hatch must check again
// both when the lock is solved and when a piece of gear is collected.
struct TheHatch : Level5Test, ::testing::WithParamInterface<HatchOrder> {};

TEST_P(TheHatch, OpensOnlyWithTheGearLockSolvedAndAllThreePiecesOfGear) {
  level()->EnableView(Level5::INSIDE_SHED_VIEW, true);
  Enter(Level5::INSIDE_SHED_VIEW);
  // Solves the lock by skipping it and waits two seconds, which is past the moment the hatch opens
  // in its cut scene. It is called exactly once per run, before or after the gear is given.
  auto solveLock = [&] {
    gears()->SkipPuzzle();
    h.seconds(2);
    EXPECT_TRUE(inside()->exitOpened);
  };
  if (!GetParam().gearFirst) solveLock();
  give("Mask5");
  give("Snorkel5");
  h.frames(1);
  EXPECT_FALSE(Enabled("Level5/InsideShedView/Exit")) << "two pieces are not enough";
  give("OxygenBottle5");
  h.frames(1);
  EXPECT_EQ(inside()->swimsuitPartsCollected, 3);
  if (GetParam().gearFirst) {
    EXPECT_FALSE(Enabled("Level5/InsideShedView/Exit")) << "the hatch is still shut";
    solveLock();
  }
  EXPECT_TRUE(Enabled("Level5/InsideShedView/Exit"));
  EXPECT_FALSE(Enabled("Level5/InsideShedView/ExitBlock"));
  // The inside view is opened again before the tap, so that the exit is touched through real input
  // in its own view.
  level()->OpenView(Level5::INSIDE_SHED_VIEW);
  h.seconds(1);
  ASSERT_TRUE(tap("Level5/InsideShedView/Exit"));
  h.seconds(1);
  EXPECT_TRUE(level()->IsComplete());
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, TheHatch,
                         ::testing::Values(HatchOrder{"GearFirst", true}, HatchOrder{"LockFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level5Test, TheShutHatchMakesThePosterOfTheDivingGearNod) {
  level()->EnableView(Level5::INSIDE_SHED_VIEW, true);
  Enter(Level5::INSIDE_SHED_VIEW);
  gears()->SkipPuzzle();
  h.seconds(2);
  level()->OpenView(Level5::INSIDE_SHED_VIEW);
  h.seconds(0.5f);
  // No diving gear was given, so ExitBlock still takes the tap in place of the exit.
  ASSERT_TRUE(tap("Level5/InsideShedView/ExitBlock"));
  // The nod is caught near its swell: the poster is over 1.2 times its size at 0.15 seconds and
  // back to exactly 1 by 0.65. A later first check could miss it.
  h.seconds(0.15f);
  EXPECT_GT(find("Level5/InsideShedView/Poster")->localScale().x, 1.2f);
  EXPECT_FALSE(level()->IsComplete());
  h.seconds(0.5f);
  EXPECT_FLOAT_EQ(find("Level5/InsideShedView/Poster")->localScale().x, 1);
  EXPECT_TRUE(Enabled("Level5/InsideShedView/ExitBlock")) << "it listens again";
}

// --- the plank ---

TEST_F(Level5Test, EachNailPopsOnItsFirstUseAndThePlankMovesOnlyWithBothOut) {
  Enter(PLANK_VIEW);
  auto* plank = view<mw::PlankView>(PLANK_VIEW);
  size_t pops = playsOf("popNail");
  UseItem("Tesla5", "Level5/PlankView/Nail2Target");
  // The count stands at 2, not 1, after a single use of the pincers.
  EXPECT_EQ(plank->nail2Count, 2);
  EXPECT_EQ(playsOf("popNail"), pops + 1);
  // Destruction may be deferred, so the target counts as gone either when it is no longer found or
  // when it is found but waiting to be destroyed.
  EXPECT_FALSE(find("Level5/PlankView/Nail2Target") && !find("Level5/PlankView/Nail2Target")->isDestroyPending());
  EXPECT_FALSE(Shown("Level5/PlankView/Plank/Nail2Nailed"));
  EXPECT_FALSE(Shown("Level5/DockView/Nail2Nailed"));
  EXPECT_TRUE(inv()->GetItemOfType("Tesla5")) << "the pincers stay for the other nail";
  h.seconds(1);
  EXPECT_FALSE(Enabled("Level5/PlankView/OxygenBottle")) << "one nail still holds the plank";
  // The pincers stay chosen in the bar for the other nail.
  ASSERT_EQ(inv()->GetSelectedItemType(), "Tesla5");
  // The second nail is done with a plain tap on the target, which shows that the item still chosen
  // in the bar is used without being picked again.
  ASSERT_TRUE(tap("Level5/PlankView/Nail1Target"));
  h.seconds(0.8f);
  EXPECT_EQ(playsOf("popNail"), pops + 2);
  // The pincers leave the bar once the second nail is out, and the plank then needs a further
  // second to slide before the bottle can be taken.
  EXPECT_FALSE(inv()->GetItemOfType("Tesla5"));
  h.seconds(1);
  EXPECT_TRUE(Enabled("Level5/PlankView/OxygenBottle"));
  EXPECT_FALSE(Shown("Level5/DockView/Plank"));
  EXPECT_GT(find("Level5/PlankView/Plank")->localPosition().y, 1) << "slid off the hole";
}

// --- the fisherman and the pelican ---

TEST_F(Level5Test, TheWormsAndTheFishsTargetsComeInFrontOnlyWhileTheirItemIsChosen) {
  // The object with the smaller z is in front and receives the tap, so these comparisons tell
  // whether a touch talks to the character or uses the item.
  auto z = [&](const std::string& path) { return find(path)->localPosition().z; };
  Enter(Level5::FISHER_VIEW);
  give("Worm5");
  give("Fish5");
  h.seconds(0.2f);
  EXPECT_LT(z("Level5/FisherView/Fisher"), z("Level5/FisherView/WormTarget")) << "a tap talks to the fisherman";
  ASSERT_TRUE(tapItem("Worm5"));
  h.frames(1);
  EXPECT_LT(z("Level5/FisherView/WormTarget"), z("Level5/FisherView/Fisher"));
  ASSERT_TRUE(tapItem("Fish5"));
  h.frames(1);
  EXPECT_LT(z("Level5/FisherView/Fisher"), z("Level5/FisherView/WormTarget")) << "another item puts him in front";
  Enter(Level5::PELICAN_VIEW);
  // The fish is still chosen from the fisherman's view, so its target is already in front on
  // entering. Tapping it again lets it go and puts the pelican back in front.
  EXPECT_LT(z("Level5/PelicanView/FishTarget"), z("Level5/PelicanView/PelicanTouch"));
  ASSERT_TRUE(tapItem("Fish5"));
  h.frames(1);
  EXPECT_LT(z("Level5/PelicanView/PelicanTouch"), z("Level5/PelicanView/FishTarget"));
  // Choosing the wrong item must not bring the fish's target forward.
  ASSERT_TRUE(tapItem("Worm5"));
  h.frames(1);
  EXPECT_LT(z("Level5/PelicanView/PelicanTouch"), z("Level5/PelicanView/FishTarget"));
  // Without the fish the pelican only bobs, and listens again afterwards.
  ASSERT_TRUE(tapItem("Worm5"));
  ASSERT_TRUE(tap("Level5/PelicanView/PelicanTouch"));
  h.seconds(0.5f);
  EXPECT_FALSE(view<mw::PelicanView>(Level5::PELICAN_VIEW)->fed());
  EXPECT_TRUE(Enabled("Level5/PelicanView/PelicanTouch"));
  EXPECT_FALSE(inv()->GetItemOfType("Key5"));
}

TEST_F(Level5Test, TheFedPelicanGivesItsKeyTwoSecondsLaterWithItsPouchFull) {
  Enter(Level5::PELICAN_VIEW);
  UseItem("Fish5", "Level5/PelicanView/FishTarget");
  EXPECT_TRUE(view<mw::PelicanView>(Level5::PELICAN_VIEW)->fed());
  EXPECT_TRUE(level()->inCutScene);
  EXPECT_FALSE(inv()->GetItemOfType("Key5"));
  // The key is not given at the moment of feeding but during the cut scene, so the check before
  // this wait and the one after it bracket the delay.
  h.seconds(1.5f);
  EXPECT_TRUE(inv()->GetItemOfType("Key5"));
  EXPECT_TRUE(Shown("Level5/PelicanView/Pelican/Mouth/PeckMask"));
  h.seconds(1);
  EXPECT_NEAR(find("Level5/PelicanView/Pelican/Mouth")->localRotation(), 0, 0.5f) << "the bill shut again";
}

TEST_F(Level5Test, TheBaitedLineCatchesAFishThatLandsOnTheBoards) {
  Enter(Level5::FISHER_VIEW);
  UseItem("Worm5", "Level5/FisherView/WormTarget");
  auto* fisher = view<mw::FisherView>(Level5::FISHER_VIEW);
  EXPECT_TRUE(level()->inCutScene);
  EXPECT_TRUE(Shown("Level5/DockView/Expression2")) << "the dock shows him pleased at once";
  // The hook's height is kept before time runs, as it is the reference for the drop of more than
  // one unit checked below.
  float hookY = find("Level5/FisherView/Hook")->position().y;
  h.seconds(1.8f);
  EXPECT_TRUE(fisher->baitSet());
  EXPECT_LT(find("Level5/FisherView/Hook")->position().y, hookY - 1) << "the hook went down into the water";
  EXPECT_FALSE(fisher->fishPulled());
  // By about 3.3 seconds the fish hangs on the hook in place of the bait. After another 1.2 the
  // hook's picture is hidden and a separate Fish object, the one that can be taken, is enabled.
  h.seconds(1.5f);
  EXPECT_TRUE(fisher->fishPulled());
  EXPECT_TRUE(Shown("Level5/FisherView/Hook/FishAnimated"));
  EXPECT_FALSE(Shown("Level5/FisherView/Hook/Bait"));
  h.seconds(1.2f);
  EXPECT_FALSE(Shown("Level5/FisherView/Hook/FishAnimated"));
  EXPECT_TRUE(Enabled("Level5/FisherView/Fish")) << "the fish lies on the boards to be taken";
}

// --- the box's flaps, seen from the dock ---

TEST_F(Level5Test, TheDockShowsExactlyTheFlapsOpenedAtTheShed) {
  Enter(2);
  // The third flap is opened before the first, so a dock that merely counted opened flaps would
  // show sides 1 and 2 and fail.
  ASSERT_TRUE(tap("Level5/ShedView/Flap3"));
  h.seconds(0.5f);
  ASSERT_TRUE(tap("Level5/ShedView/Flap1"));
  h.seconds(0.5f);
  EXPECT_TRUE(Shown("Level5/DockView/Side1"));
  EXPECT_FALSE(Shown("Level5/DockView/Side2"));
  EXPECT_TRUE(Shown("Level5/DockView/Side3"));
  EXPECT_FALSE(Shown("Level5/DockView/Side4"));
  EXPECT_TRUE(Enabled("Level5/ShedView/Mask")) << "the mask lies behind the first flap";
}

}  // namespace
