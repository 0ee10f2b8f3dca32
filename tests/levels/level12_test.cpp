// Level 12, the bird tree: the walkthrough at 16:9 and 4:3, then the rules of its parts: the cage's dial
// lock, the bird tree's bolts and pegs and its egg prices, the glider engine, the key against the third
// status light, and skipping both puzzles through the hints window.
#include "game/levels/level12/level12.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/hints/hints.h"
#include "game/levels/level12/bird_tree.h"
#include "game/levels/level12/glider_engine.h"
#include "game/levels/level12/glider_views.h"
#include "game/levels/level12/nest_views.h"
#include "game/scene/effects/sprite_anim.h"
#include "game/scene/touchable.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::EventManager;
using mwtest::StoryLog;

class Level12Walkthrough : public ::testing::TestWithParam<const char*> {};

TEST_P(Level12Walkthrough, PlaysFromTheOpeningTextToTakeOff) {
  mwtest::GameRun run = mwtest::PlayLevel(
      12, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level12.script") + "'");
  // Unlike a missing event, a failed exit code ends the test at once, as the events of a broken
  // run would say little more.
  ASSERT_EQ(run.code, 0) << run.tail();
  for (const char* e :
       {"LevelStart_12", "LEVEL12_UPDATE_LOCK", "LEVEL12_BIRDCAGE_OPEN", "LEVEL12_EGG_RIPPED", "LEVEL12_EGG_BROKEN1",
        "LEVEL12_EGG_BROKEN2", "LEVEL12_EGG_COVER_OFF", "PuzzleComplete_BirdTreeView", "UseItem_EggsTap_Egg12",
        "PuzzleComplete_GliderEngineView", "LEVEL12_PLANE_READY", "UseItem_ChickTap_Hammer12", "UseItem_KeySlot_Key12",
        "LevelComplete_12"})
    EXPECT_TRUE(run.sent(e)) << e << "\n" << run.tail();
  EXPECT_FALSE(run.sent("PuzzleSkipped_BirdTreeView") || run.sent("PuzzleSkipped_GliderEngineView"))
      << "solved by hand";
  // Checked with ASSERT because the next line reads through the pointer. piecesOrder turns the
  // level's number into the index of its map piece.
  ASSERT_TRUE(run.saved);
  EXPECT_TRUE(run.saved->unlockedPieces[static_cast<size_t>(mw::Model::piecesOrder[12])]) << "the piece in the cage";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level12Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

struct Level12Test : mwtest::LevelFixture {
  Level12Test() : LevelFixture({"UIClick", "engineStart", "MachinePressLight"}) {}
  // Loading happens here and not in the constructor, so that a failed load can stop the test with
  // ASSERT. Fixtures built on this one must call it before they look up any view. The shared log
  // is cleared first and connected last, so events fired by the load stay out of the counts.
  void SetUp() override {
    StoryLog::events.clear();
    ASSERT_TRUE(LoadLevel(12));
    EventManager::OnViewEvent.Subscribe<&StoryLog::On>();
  }
  mw::Level12* lvl() const { return levelAs<mw::Level12>(); }
  // The fixture's item use, with a shorter pause after it.
  void UseItem(const std::string& item, const std::string& target) { LevelFixture::UseItem(item, target, 0.6f); }
  // Drags a part of the tree's lock by an offset in world units and lets it settle.
  void DragBy(const std::string& part, eng::Vec2 by) {
    // The part is looked up anew for each drag, so several drags in a row each start where the
    // last one left it. Moves are measured in world units, the same as X() and Y().
    eng::Vec2 at = find("Level12/BirdTreeView/DoorClosed/Lock/" + part)->position().xy();
    h.drag(screenOfWorld(at), screenOfWorld(at + by), 0.4f);
    h.seconds(0.8f);
  }
  float X(const std::string& part) const { return find("Level12/BirdTreeView/DoorClosed/Lock/" + part)->position().x; }
  float Y(const std::string& part) const { return find("Level12/BirdTreeView/DoorClosed/Lock/" + part)->position().y; }
  mw::BirdTreeHorizontalSlider* Bolt(int i) const {
    return get<mw::BirdTreeHorizontalSlider>("Level12/BirdTreeView/DoorClosed/Lock/Bolt" + std::to_string(i));
  }
};

// --- the dial lock ---

TEST_F(Level12Test, TheCageDoorComesFreeAtZeroFiveAndTenOnlyThreeTurnsFromTheStart) {
  // The dial has ten states and starts at 7. Each tap adds one and wraps from 9 to 0, so the third
  // turn is the first to free the door. Each state is a tenth of a circle clockwise, which puts
  // state 7 at -252 degrees.
  Enter(7);
  auto* cage = view<mw::BirdCageView>(7);
  mw::Touchable* door = cage->cellDoor.get();
  mw::Touchable* dial = cage->cageLock.get();
  ASSERT_EQ(cage->state, 7);
  EXPECT_FALSE(door->isEnabled);
  EXPECT_NEAR(dial->object().localRotation(), -252, 1e-3);
  // Each pair is the state after a turn and whether the door is free. Eleven turns go once round
  // and one further, so the wrap and the door locking again after 0 and after 5 are both covered.
  const std::vector<std::pair<int, bool>> expected{{8, false}, {9, false}, {0, true},  {1, false},
                                                   {2, false}, {3, false}, {4, false}, {5, true},
                                                   {6, false}, {7, false}, {8, false}};
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_TRUE(tap("Level12/BirdCageView/Dial"));
    if (i == 0) {
      // The tap still lands on the dial and returns true; it is the turn in progress that makes it
      // count for nothing. The state, the clicks and the events below would show it otherwise.
      ASSERT_TRUE(tap("Level12/BirdCageView/Dial"));  // while it turns: ignored
    }
    h.seconds(0.5f);
    EXPECT_EQ(cage->state, expected[i].first) << "turn " << i + 1;
    EXPECT_EQ(door->isEnabled, expected[i].second) << "turn " << i + 1;
    EXPECT_EQ(dial->hintEnabled, !expected[i].second) << "the dial is hinted while the door is shut";
    // The angle follows from the state, so at 0 it is 0 again and not -360.
    EXPECT_NEAR(dial->object().localRotation(), -36.0f * cage->state, 1e-3);
  }
  EXPECT_EQ(playsOf("UIClick"), expected.size()) << "the ignored tap clicks no more";
  EXPECT_EQ(StoryLog::count("LEVEL12_UPDATE_LOCK"), expected.size());
  EXPECT_NEAR(find("Level12/BigNestView/CageDialFar")->localRotation(), -36.0f * 8, 1e-3)
      << "the nest's view of the dial";
}

TEST_F(Level12Test, OpeningTheCageOffersTheEggAndTheMapPieceAndStopsTheDial) {
  Enter(7);
  auto* cage = view<mw::BirdCageView>(7);
  // Three turns lead from 7 over 8 and 9 to 0, where the door can be opened.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(tap("Level12/BirdCageView/Dial"));
    h.seconds(0.5f);
  }
  EXPECT_FALSE(cage->eggTap->isEnabled);
  ASSERT_TRUE(tap("Level12/BirdCageView/CellDoor"));
  h.seconds(0.4f);
  EXPECT_TRUE(cage->eggTap->isEnabled);
  EXPECT_TRUE(cage->mapPiece->isEnabled);
  // With the door open the dial is switched off; another turn would otherwise lock a door that
  // already stands open.
  EXPECT_FALSE(cage->cageLock->isEnabled);
  EXPECT_EQ(StoryLog::count("LEVEL12_BIRDCAGE_OPEN"), 1u);
  EXPECT_TRUE(find("Level12/BigNestView/CageOpenFar")->activeSelf());
  ASSERT_TRUE(tap("Level12/BirdCageView/CageEgg"));
  h.seconds(0.5f);
  EXPECT_EQ(countNamed("CageEgg"), 0u) << "the egg goes from the nest's view too";
}

// --- the bird tree ---

TEST_F(Level12Test, ABoltStopsAtThePegInItsWayAndOnlyCountsOpenWhileReleasedOutOfItsLockedRange) {
  Enter(10);
  mw::BirdTreeHorizontalSlider* bolt = Bolt(1);
  const float start = X("Bolt1");
  DragBy("Bolt1", {3, 0});
  // The bolt stops with its front, raycastOffset ahead of its position, 0.3 short of the peg's
  // centre. It has moved, but not far enough to count as open.
  EXPECT_NEAR(X("Bolt1"), X("Peg1") - 0.3f - bolt->raycastOffset, 0.01f) << "held by the peg";
  EXPECT_GT(X("Bolt1"), start);
  EXPECT_FALSE(bolt->isUnlocked);
  DragBy("Peg1", {0, 1});
  // The drag asks for a full unit, but the peg's end, 0.42 above its centre, meets the stop at 2.2
  // and leaves the centre at 1.78.
  EXPECT_NEAR(Y("Peg1"), 2.2f - 0.42f, 0.01f) << "up to the stop at the top of the groove";
  DragBy("Bolt1", {3, 0});
  EXPECT_NEAR(X("Bolt1"), mw::BirdTreeHorizontalSlider::FREE_MAX_X, 0.01f);
  EXPECT_TRUE(bolt->isUnlocked);
  // Being unlocked is judged again at every release, so a bolt that was open can be lost by
  // pushing it back.
  DragBy("Bolt1", {-2.5f, 0});
  EXPECT_FALSE(bolt->isUnlocked) << "back inside its locked range";
  EXPECT_FALSE(view<mw::BirdTreeView>(10)->isComplete);
}

TEST_F(Level12Test, TheMiddlePegLeavesItsBoltOnlyOnceANeighbouringBoltCrossesTheGroove) {
  Enter(10);
  auto* tree = view<mw::BirdTreeView>(10);
  DragBy("Peg2", {0, 1});
  // The peg's lower end, 0.42 below its centre, is still under 0, the height at which it blocks
  // the middle bolt. The top peg has to be moved before this one can get higher.
  EXPECT_LT(Y("Peg2") - 0.42f, 0) << "held by the top peg, still across the middle bolt";
  DragBy("Bolt2", {3, 0});
  EXPECT_FALSE(Bolt(2)->isUnlocked);
  DragBy("Peg2", {0, -1});  // back, then clear the way properly
  // The outer bolts come first: each peg is moved away from the middle, then its bolt is slid
  // over. The top bolt then crosses the groove and takes the place of the top peg as the limit for
  // the middle one.
  DragBy("Peg1", {0, 1});
  DragBy("Bolt1", {3, 0});
  DragBy("Peg3", {0, -1});
  DragBy("Bolt3", {3, 0});
  EXPECT_FALSE(tree->isComplete);
  DragBy("Peg2", {0, 1});
  // The top bolt at 1.2 is 0.3 thick on this side, so the peg's centre stops at 0.48. Its lower
  // end is then at 0.06, just clear of the middle bolt.
  EXPECT_NEAR(Y("Peg2"), 1.2f - 0.3f - 0.42f, 0.01f) << "up against the top bolt";
  DragBy("Bolt2", {3, 0});
  EXPECT_TRUE(tree->isComplete);
  EXPECT_TRUE(tree->eggsTap->isEnabled);
  EXPECT_TRUE(h.logged("PuzzleComplete_BirdTreeView"));
  EXPECT_TRUE(find("Level12/BigNestView/TreeDoorOpen")->activeSelf());
  // The door is open: the bolts are switched off and stay where they are.
  EXPECT_FALSE(Bolt(1)->isEnabled);
  // The touch is handed straight to the bolt, past the input system, to show that the bolt itself
  // refuses it. Nothing may move at all, hence the exact comparison.
  const float x = X("Bolt1");
  Bolt(1)->onTouchDown();
  h.seconds(0.3f);
  EXPECT_FALSE(Bolt(1)->dragging);
  EXPECT_EQ(X("Bolt1"), x);
}

TEST_F(Level12Test, TheTreeTradesOneEggThenTwoAndRefusesEggsWhileATradeRuns) {
  Enter(10);
  auto* tree = view<mw::BirdTreeView>(10);
  // Skipping opens the door without working the bolts. Three eggs cover both trades, one for the
  // first gift and two for the second.
  ASSERT_TRUE(level()->SkipPuzzle());
  for (int i = 0; i < 3; ++i) give("Egg12");
  h.seconds(0.1f);
  ASSERT_TRUE(tapItem("Egg12"));
  ASSERT_TRUE(tap("Level12/BirdTreeView/EggsTap"));
  h.seconds(0.4f);  // the egg's flight to the platform
  EXPECT_EQ(tree->eggCount, 1);
  EXPECT_FALSE(tree->eggsTap->isEnabled) << "one egg pays for the first part";
  EXPECT_TRUE(find("Level12/BigNestView/TreeEgg0")->activeSelf());
  // The result of this tap is left unchecked, because its target is disabled. What matters is that
  // neither the count nor the inventory loses an egg.
  tap("Level12/BirdTreeView/EggsTap");
  EXPECT_EQ(tree->eggCount, 1) << "a second egg is refused";
  h.seconds(0.6f);
  EXPECT_TRUE(tree->busy);
  EXPECT_EQ(StoryLog::count("LEVEL12_TREE_ITEM_GIVEN"), 1u);
  EXPECT_EQ(level()->currentViewId, mw::Level12::TREE_PUZZLE_VIEW);
  EXPECT_TRUE(level()->inCutScene);
  EXPECT_EQ(inv()->GetItemOfType("Egg12")->quantity, 2) << "the refused egg is still held";
  h.seconds(2.5f);
  // By now 3.5 seconds have passed since the egg was used, and the platform has gone down and come
  // back with the gift. The egg that paid for it is gone from both views.
  EXPECT_EQ(playsOf("MachinePressLight"), 8u);
  auto* propeller = get<mw::Touchable>("Level12/BirdTreeView/Platform/PropellerGift");
  EXPECT_TRUE(propeller->object().activeSelf());
  EXPECT_TRUE(propeller->isEnabled) << "up again";
  EXPECT_FALSE(find("Level12/BirdTreeView/Platform/Egg0")->activeSelf());
  EXPECT_FALSE(find("Level12/BigNestView/TreeEgg0")->activeSelf());
  EXPECT_TRUE(find("Level12/BigNestView/PropellerGift")->activeSelf());
  ASSERT_TRUE(tap("Level12/BirdTreeView/Platform/PropellerGift"));
  h.seconds(0.5f);
  EXPECT_TRUE(inv()->GetItemOfType("Propeller12"));
  EXPECT_EQ(countNamed("PropellerGift"), 0u);
  EXPECT_EQ(tree->eggsForNextItem, 2);
  ASSERT_TRUE(tree->eggsTap->isEnabled);

  // The egg is still taken up. The first of two buys nothing yet.
  ASSERT_TRUE(tap("Level12/BirdTreeView/EggsTap"));
  // With a price of two, the first egg leaves the tree idle and the slot open. Only the second one
  // sets busy and starts the trade.
  h.seconds(0.8f);
  EXPECT_FALSE(tree->busy);
  EXPECT_TRUE(tree->eggsTap->isEnabled);
  ASSERT_TRUE(tap("Level12/BirdTreeView/EggsTap"));
  h.seconds(0.8f);
  EXPECT_TRUE(tree->busy);
  EXPECT_FALSE(inv()->GetItemOfType("Egg12")) << "all three eggs spent";
  h.seconds(1.2f);
  // Two seconds after the second egg the gift cannot be taken yet. The 1.5 seconds that follow
  // make up the same 3.5 as in the first trade.
  EXPECT_FALSE(get<mw::Touchable>("Level12/BirdTreeView/Platform/PatchGift")->isEnabled) << "not while it rises";
  h.seconds(1.5f);
  ASSERT_TRUE(tap("Level12/BirdTreeView/Platform/PatchGift"));
  h.seconds(0.5f);
  EXPECT_TRUE(inv()->GetItemOfType("Wing12"));
  EXPECT_TRUE(tree->itemsToGive.empty());
  EXPECT_FALSE(tree->eggsTap->isEnabled) << "nothing left to trade";
}

// --- the glider engine ---

struct EngineTest : Level12Test {
  mw::GliderEngineView* engine = nullptr;
  // The base has to run first, because it loads the level in which the view is looked up.
  void SetUp() override {
    Level12Test::SetUp();
    engine = view<mw::GliderEngineView>(mw::Level12::ENGINE_PUZZLE_VIEW);
    Enter(mw::Level12::ENGINE_PUZZLE_VIEW);
  }
  void PutFuses() {
    // Skipping is allowed only with both fuses in, so canSkip is looked at after each. These are
    // also the fuses the two buttons need: red for turning, green for folding.
    UseItem("FuseRed12", "Level12/GliderEngineView/RedSocket");
    EXPECT_FALSE(engine->canSkip) << "one fuse is not enough";
    UseItem("FuseGreen12", "Level12/GliderEngineView/GreenSocket");
    ASSERT_TRUE(engine->canSkip);
  }
  mw::GliderEnginePuzzleRotator* E(int i) const { return engine->rotators[i].get(); }
  float Angle(int i) const { return E(i)->object().localRotation(); }
  // The indices come out in rising order whatever the clamp's position, so the pair across the end
  // reads {0, 5} and not {5, 0}.
  std::vector<int> Locked() const {
    std::vector<int> out;
    for (int i = 0; i < 6; ++i)
      if (E(i)->isLocked) out.push_back(i);
    return out;
  }
  void Rotate() {
    ASSERT_TRUE(tap("Level12/GliderEngineView/ButtonRed"));
    // The waits here and in Fold() outlast the movement. A press that came too early would be
    // ignored, and a sequence of calls would lose a step.
    h.seconds(0.7f);
  }
  void Fold() {
    ASSERT_TRUE(tap("Level12/GliderEngineView/ButtonGreen"));
    h.seconds(1.6f);
  }
};

TEST_F(EngineTest, ButtonsWaitForTheirFusesAndPressesDuringATurnOrAFoldAreIgnored) {
  tap("Level12/GliderEngineView/ButtonRed");
  h.seconds(0.7f);
  EXPECT_EQ(Angle(2), 300) << "no fuse, no turn";
  PutFuses();
  ASSERT_TRUE(tap("Level12/GliderEngineView/ButtonRed"));
  h.seconds(0.1f);
  ASSERT_TRUE(tap("Level12/GliderEngineView/ButtonRed"));
  ASSERT_TRUE(tap("Level12/GliderEngineView/ButtonGreen"));
  h.seconds(0.7f);
  // One turn takes 60 degrees off every free element, so element 2 goes from 300 to 240. Elements
  // 0 and 1 are in the clamp and keep their angles. The green press made during the turn has no
  // effect either.
  EXPECT_NEAR(Angle(2), 240, 0.01f) << "one step, not two";
  EXPECT_NEAR(Angle(0), 240, 0.01f) << "held by the clamp";
  EXPECT_NEAR(Angle(1), 60, 0.01f) << "held by the clamp";
  EXPECT_NEAR(find("Level12/GliderEngineView/Clamp")->localRotation(), 60, 0.01f) << "no fold during the turn";
  // The position is the angle in steps of 60: 240 gives 4.
  EXPECT_EQ(E(2)->currentPos, 4);
  ASSERT_TRUE(tap("Level12/GliderEngineView/ButtonGreen"));
  h.seconds(0.2f);
  ASSERT_TRUE(tap("Level12/GliderEngineView/ButtonRed"));
  h.seconds(1.5f);
  EXPECT_NEAR(Angle(2), 240, 0.01f) << "no turn during the fold";
  // The clamp has moved from elements 0 and 1 to 1 and 2, so the fold went through although a turn
  // was asked for in the middle of it.
  EXPECT_EQ(Locked(), (std::vector<int>{1, 2}));
}

TEST_F(EngineTest, EachFoldMovesTheClampOnByOneWrappingFromTheLastElementToTheFirst) {
  PutFuses();
  // The clamp holds two neighbours and starts on 0 and 1. The fifth fold joins the last element to
  // the first, and the sixth is back at the start.
  const std::vector<std::vector<int>> expected{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {0, 5}, {0, 1}};
  for (size_t i = 0; i < expected.size(); ++i) {
    Fold();
    EXPECT_EQ(Locked(), expected[i]) << "fold " << i + 1;
    EXPECT_FALSE(engine->busy);
  }
  // The clamp's angle is not wrapped: six folds of 60 degrees take it from 60 to -300, which looks
  // the same but is a different number.
  EXPECT_NEAR(find("Level12/GliderEngineView/Clamp")->localRotation(), 60 - 360, 0.01f);
  EXPECT_NEAR(find("Level12/GliderEngineView/Clamp/Hand1")->localPosition().y, 0.775f, 0.001f) << "closed again";
}

TEST_F(EngineTest, AnElementsCorrectnessIsOnlyReadAgainAfterItTurns) {
  PutFuses();
  // Element 0 is held; put it at its right angle by hand: it is not counted until it has turned.
  E(0)->object().setLocalRotation(0);
  // A turn refreshes position and correctness for the elements that moved. Element 0 is held by
  // the clamp, so it keeps its old position 4 although its angle is now 0.
  Rotate();
  EXPECT_FALSE(E(0)->rotIsCorrect);
  EXPECT_EQ(E(0)->currentPos, 4);
  EXPECT_TRUE(E(3)->isLocked == false && E(3)->currentPos == 5) << "a free one is read after its turn";
}

TEST_F(EngineTest, TheSolutionStartsTheEngineAndLightsItsLampOnTheControls) {
  PutFuses();
  // The clamp holds 0 and 1 for one turn, 1 and 2 for two, then 2 and 3 for two. Element 0 is
  // therefore free for four turns and goes from position 4 to 0, while element 2 is free only for
  // the first and goes from 5 to 4. Those are the positions that skipping sets too.
  Rotate();
  Fold();
  Rotate();
  Rotate();
  Fold();
  Rotate();
  EXPECT_FALSE(engine->isComplete);
  Rotate();
  EXPECT_TRUE(engine->isComplete);
  EXPECT_TRUE(engine->AllCorrect());
  EXPECT_FALSE(engine->isEnabled) << "the engine's view closes for good";
  // busy is left on after the last turn, and that keeps the buttons from turning a solved engine.
  EXPECT_TRUE(engine->busy) << "the buttons stay still";
  EXPECT_TRUE(h.logged("PuzzleComplete_GliderEngineView"));
  h.seconds(1.1f);
  EXPECT_EQ(level()->currentViewId, mw::Level12::GLIDER_CONTROLLER_VIEW);
  EXPECT_EQ(lvl()->gliderControlsView->greenLightsCount, 1);
}

// --- skipping through the hints window ---

TEST_F(EngineTest, BothPuzzlesCanBeSkippedThroughTheHintsWindowTheEngineOnlyWithItsFuses) {
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "the fuses are missing";
  PutFuses();
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  h.seconds(0.4f);
  EXPECT_TRUE(engine->isComplete);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(E(i)->rotIsCorrect) << i;
    // Element i belongs at position 6 - i, so element 1 at 5 and element 5 at 1. The remainder
    // makes it 0 instead of 6 for element 0.
    EXPECT_EQ(E(i)->currentPos, (6 - i) % 6) << i;
  }
  EXPECT_TRUE(h.logged("PuzzleSkipped_GliderEngineView"));

  Enter(mw::Level12::TREE_PUZZLE_VIEW);
  auto* tree = view<mw::BirdTreeView>(mw::Level12::TREE_PUZZLE_VIEW);
  mw::Hints::UpdateHintsList();
  // The tree can be skipped as soon as its view is entered; unlike the engine it needs no item
  // first.
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  h.seconds(0.4f);
  EXPECT_TRUE(tree->isComplete);
  EXPECT_TRUE(tree->eggsTap->isEnabled);
  EXPECT_FALSE(find("Level12/BirdTreeView/DoorClosed")->activeSelf());
  EXPECT_TRUE(h.logged("PuzzleSkipped_BirdTreeView"));
}

// --- the key and the third light ---

struct ControlsTest : Level12Test {
  mw::GliderController* controls = nullptr;
  void SetUp() override {
    Level12Test::SetUp();
    controls = lvl()->gliderControlsView.get();
    Enter(mw::Level12::GLIDER_CONTROLLER_VIEW);
  }
  void KeyIn() { UseItem("Key12", "Level12/GliderController/KeySlot"); }
  void AllLights() {
    // The lights are switched on directly, without the work that normally earns them. The engine's
    // comes last and so is the third, the one that sets off the sequence.
    controls->ActivatePropeller();
    controls->ActivateWingLight();
    controls->ActivateEngineLight();
  }
};

// All times count from the third light: the cut scene begins at 5.7 seconds and the engine at 6.
// The checks at 5.8 and 6.1 sit on either side of the start.
TEST_F(ControlsTest, WithTheKeyAlreadyInTheEngineStartsSixSecondsAfterTheThirdLight) {
  KeyIn();
  EXPECT_TRUE(lvl()->keyUsed);
  EXPECT_TRUE(find("Level12/GliderController/KeyUsed")->activeSelf());
  EXPECT_FALSE(controls->engineStarted) << "no lights yet";
  AllLights();
  EXPECT_EQ(StoryLog::count("LEVEL12_PLANE_READY"), 1u);
  h.seconds(5.8f);
  EXPECT_FALSE(controls->engineStarted);
  EXPECT_TRUE(lvl()->endSequenceStarted) << "the controls' cut scene starts 2 + 3.7 s after the light";
  EXPECT_EQ(level()->currentViewId, mw::Level12::GLIDER_CONTROLLER_VIEW);
  h.seconds(0.3f);
  EXPECT_TRUE(controls->engineStarted);
  EXPECT_EQ(playsOf("engineStart"), 1u);
  EXPECT_TRUE(controls->finalAnimation->playing) << "the rev needle runs up";
  // The level ends about four seconds after the engine starts: 9.9 seconds after the light it is
  // still open, at 10.2 it is complete.
  h.seconds(3.8f);
  EXPECT_FALSE(level()->IsComplete());
  h.seconds(0.3f);
  EXPECT_TRUE(level()->IsComplete());
}

TEST_F(ControlsTest, WithTheKeyAfterTheThirdLightTheEngineStartsWhenTheKeyIsInAndOnlyOnce) {
  AllLights();
  controls->ActivateEngineLight();  // a light already green stays counted once
  EXPECT_EQ(controls->greenLightsCount, 3);
  // Without the key the same wait starts nothing. The view changes to the glider instead, so the
  // controls have to be entered again before the key can be used.
  h.seconds(6.5f);
  EXPECT_EQ(level()->currentViewId, mw::Level12::HANG_GLIDER_VIEW) << "the glider, ready, shown 2 s after";
  EXPECT_FALSE(controls->engineStarted);
  Enter(mw::Level12::GLIDER_CONTROLLER_VIEW);
  KeyIn();
  EXPECT_TRUE(lvl()->endSequenceStarted);
  EXPECT_TRUE(controls->engineStarted) << "at once when the key is in";
  // Long enough for the ending to play out and for a second start of the engine to show up in the
  // count.
  h.seconds(7);
  EXPECT_EQ(playsOf("engineStart"), 1u);
  EXPECT_TRUE(level()->IsComplete());
}

TEST_F(ControlsTest, AKeyTurnedBeforeTheReadyGliderIsShownKeepsThePlayerOnTheControls) {
  AllLights();
  // The key goes in half a second after the lights, well before the two seconds at which the
  // glider would be shown. The view is checked after that moment has passed.
  h.seconds(0.5f);
  KeyIn();
  EXPECT_TRUE(controls->engineStarted);
  h.seconds(2);
  EXPECT_EQ(level()->currentViewId, mw::Level12::GLIDER_CONTROLLER_VIEW);
  // By now the six seconds after the third light are over too, so the count proves that the light
  // did not start the engine again after the key had.
  h.seconds(6);
  EXPECT_EQ(playsOf("engineStart"), 1u);
  EXPECT_TRUE(level()->IsComplete());
}

}  // namespace
