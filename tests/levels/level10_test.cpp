// Level 10, the mansion: the walkthrough played through real input at both screen shapes, then the rules of
// its parts in its own scene: the tube lock's pins and turntable, the pipes' six positions and the path, the
// door lights' pattern, the leopard and its two steaks, the pillow and the map piece, the shaft lock, the
// lights' hint opened by the pipes, and skipping each puzzle through the hints.
#include "game/levels/level10/level10.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/hints/hints.h"
#include "game/inventory/inventory.h"
#include "game/levels/level10/door_lights_view.h"
#include "game/levels/level10/leopard_view.h"
#include "game/levels/level10/mansion_views.h"
#include "game/levels/level10/pipes_view.h"
#include "game/levels/level10/tube_lock_view.h"
#include "game/progress/model.h"
#include "game/scene/character.h"
#include "game/scene/rotator.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::EventManager;
using mw::Level10;
using mwtest::StoryLog;

// --- the walkthrough, played by the game itself on a fresh data folder ---

class Level10Walkthrough : public ::testing::TestWithParam<const char*> {};

// The seed and the script belong together. The script's taps on the pipes are right for the turns
// that seed 10 deals, so a change in how random numbers are drawn before the pipes are dealt can
// break the run at either screen size.
TEST_P(Level10Walkthrough, PlaysFromTheFirstViewToTheExit) {
  // The pipes start turned at random; the script's taps are those of this seed.
  mwtest::GameRun r = mwtest::PlayLevel(
      10, std::string("--size ") + GetParam() + " --seed 10 --script '" + mwtest::LevelScript("level10.script") + "'");
  EXPECT_EQ(r.code, 0) << r.tail();
  // Each event is looked up on its own, so this list proves that the steps happened but not in
  // which order.
  for (const char* e : {"LevelStart_10",
                        "CollectItem_Disk10",
                        "CollectItem_Lighter10",
                        "LEVEL10_PILLOW_MOVED",
                        "CollectItem_Key10",
                        "UseItem_KeyTarget_Key10",
                        "LEVEL10_SAFE_OPENED",
                        "CollectItem_Steak110",
                        "UseItem_DiskTarget_Disk10",
                        "PuzzleComplete_TubeLockView",
                        "CollectItem_Coal10",
                        "UseItem_SteakTarget2_Steak110",
                        "UseItem_CoalTarget_Coal10",
                        "UseItem_LighterTarget_Lighter10",
                        "UseItem_SteakTarget_Steak110",
                        "CollectItem_Steak210",
                        "UseItem_SteakTarget3_Steak210",
                        "LEVEL10_SHAFT_UNLOCKED",
                        "LEVEL10_SHAFT_OPENED",
                        "PuzzleComplete_PipesView",
                        "PuzzleComplete_DoorLightsView",
                        "LevelComplete_10"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  // A skipped puzzle could still lead to the exit, so the skip events are checked apart from the
  // completion events above.
  for (const char* p : {"TubeLockView", "PipesView", "DoorLightsView"})
    EXPECT_FALSE(r.sent(std::string("PuzzleSkipped_") + p)) << p << " was solved by hand";
  EXPECT_EQ(r.events.find("ActivatedHint_"), std::string::npos) << "played without hints";
  // ASSERT rather than EXPECT, because the next line dereferences the saved progress and must not
  // run when there is none.
  ASSERT_TRUE(r.saved);
  EXPECT_TRUE(r.saved->unlockedPieces[static_cast<size_t>(mw::Model::piecesOrder[10])]) << "the map piece was found";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level10Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the level's parts, in its own scene ---

constexpr int MANSION_VIEW = 0;
// These numbers serve both as values of currentViewId and as indices into level()->views, so they
// must match the order of the level's views. Where Level10 has a named constant, the tests use
// that instead.
constexpr int SHAFT_VIEW = 2;
constexpr int HINT_VIEW = 5;
constexpr int BENCH_VIEW = 9;

// Shared base of the scene tests below. It loads the level afresh for each test, logs the view
// events, and offers helpers that act through input where the gesture matters and set state
// directly where only the rule does.
struct Level10Test : mwtest::LevelFixture {
  Level10Test() : LevelFixture({"growl", "unlock2", "UIClick", "ClickDistinct", "Click"}) {}
  void SetUp() override {
    // The log is static and outlives a test, so it is emptied first. Otherwise a check such as
    // "sent exactly once" could count events from the test before.
    StoryLog::events.clear();
    ASSERT_TRUE(LoadLevel(10));
    EventManager::OnViewEvent.Subscribe<&StoryLog::On>();
  }
  // Drags a finger round the object's centre by `degrees` (counter-clockwise), as a player turns a dial.
  void Turn(const std::string& path, float degrees, float seconds = 1) {
    eng::Vec2 c = screenOfObject(path);
    eng::Input& input = h.world().input();
    // The finger goes down this far to the right of the centre and stays at that distance, so the
    // object must be large enough on screen to be hit there.
    const float radius = 60;
    eng::Vec2 from{c.x + radius, c.y};
    input.pointerMove(from);
    input.pointerDown(from);
    // One step for each frame at 60 frames a second: 180 degrees in 1.2 seconds makes 72 steps of
    // 2.5 degrees. A time under a sixtieth of a second would give no steps, and the finger would
    // never be lifted.
    const int steps = static_cast<int>(seconds * 60);
    for (int i = 1; i <= steps; ++i) {
      // The angle is negated because screen y grows downwards: a positive turn must first move the
      // finger to a smaller y, which is up, to run counter-clockwise.
      float a = -degrees * static_cast<float>(i) / static_cast<float>(steps) * 3.14159265f / 180;
      eng::Vec2 p{c.x + std::cos(a) * radius, c.y + std::sin(a) * radius};
      input.pointerMove(p);
      // The finger is lifted at the end point in the same frame as the last move, so the whole
      // angle has been travelled before the release.
      if (i == steps) input.pointerUp(p);
      h.frames(1);
    }
    // Leaves time for the dial to come to rest after the release. The tube lock tests rely on it,
    // since pins ignore taps while the turntable is busy.
    h.seconds(1);
  }

  mw::TubeLockView* lock() const { return view<mw::TubeLockView>(Level10::TUBE_LOCK_VIEW); }
  mw::PipesView* pipes() const { return view<mw::PipesView>(Level10::PIPES_VIEW); }
  mw::DoorLightsView* lights() const { return view<mw::DoorLightsView>(Level10::DOOR_LIGHTS_VIEW); }
  mw::LeopardView* leopard() const { return view<mw::LeopardView>(Level10::LEOPARD_VIEW); }
  mw::ColorTile* pin(int j) const { return get<mw::ColorTile>("Level10/TubeLockView/Pin" + std::to_string(j)); }
  mw::Pipe* pipe(int i) const { return get<mw::Pipe>("Level10/PipesView/Pipe" + std::to_string(i)); }
  // The wait lets the pin finish its move before the next step. A failed ASSERT in a helper leaves
  // the helper alone, so the calling test runs on and may report further failures.
  void TapPin(int j) {
    ASSERT_TRUE(tap("Level10/TubeLockView/Pin" + std::to_string(j)));
    h.seconds(0.4f);
  }
  void TurnTable(float degrees) { Turn("Level10/TubeLockView/Turntable", degrees, 1.2f); }
  // Must come before any pin is tapped or the table turned, since the pins do nothing until the
  // disk is in. The half second covers the turntable's appearing.
  void PutDisk() {
    Enter(Level10::TUBE_LOCK_VIEW);
    UseItem("Disk10", "Level10/TubeLockView/DiskTarget");
    h.seconds(0.5f);
  }
  // Sets the pieces on the path to states (the rest stay as they are) and lets them settle.
  void SetPath(const std::vector<int>& states) {
    for (size_t i = 0; i < states.size(); ++i) {
      // The values follow the order of correctPipes, not the numbers of the pieces: the second
      // value goes to piece 20, not to piece 1. There must not be more values than pieces on the
      // path.
      mw::Pipe* p = pipe(mw::PipesView::correctPipes[i]);
      p->state = states[i];
      p->Rotate();
    }
    h.seconds(0.5f);
  }
  void CompletePipes() {
    Enter(Level10::PIPES_VIEW);
    // The same solution as the case "all" of PipesPath below; if the path changes, both must
    // change.
    SetPath({5, 5, 3, 0, 3, 1, 4, 0, 0});
    ASSERT_TRUE(pipes()->isComplete);
  }
};

// --- the tube lock ---

TEST_F(Level10Test, TubeLockWaitsForItsDiskThenShowsTheTurntable) {
  Enter(Level10::TUBE_LOCK_VIEW);
  EXPECT_FALSE(lock()->canSkip);
  EXPECT_FALSE(Shown("Level10/TubeLockView/Turntable"));
  // The tap has to land for the next check to mean anything: a pin that was never touched would
  // stay out of the turntable too.
  ASSERT_TRUE(tap("Level10/TubeLockView/Pin0"));
  h.seconds(0.4f);
  EXPECT_FALSE(pin(0)->isInRotator) << "the pins do nothing before the turntable is in";

  UseItem("Disk10", "Level10/TubeLockView/DiskTarget");
  EXPECT_EQ(StoryLog::count("LEVEL10_DISK_USED"), 1u);
  EXPECT_TRUE(Shown("Level10/TubeLockView/Turntable"));
  EXPECT_FALSE(Shown("Level10/TubeLockView/EmptyDisk"));
  // The turntable is shown at once, but its full size, its touch and the right to skip are checked
  // only after this wait.
  h.seconds(0.5f);
  EXPECT_TRUE(lock()->canSkip);
  EXPECT_TRUE(Enabled("Level10/TubeLockView/Turntable"));
  EXPECT_NEAR(find("Level10/TubeLockView/Turntable")->localScale().x, 1, 1e-3);
  EXPECT_TRUE(Shown("Level10/MansionView/Disk")) << "the disk shows in the cabinet's lock from afar";
}

// Six places stand 60 degrees apart round a table with two opposite slots, and a slot's
// orientation is the place it faces. A turn of +60 lowers it by one, modulo 6: after +180 slot 0
// goes from 0 to 3, and after -60 slot 1 goes from 0 to 1.
TEST_F(Level10Test, TubeLockPinsMoveOnlyBetweenAPlaceAndTheFreeSlotFacingIt) {
  PutDisk();
  // At rest the slots face places 0 and 3.
  EXPECT_EQ(lock()->rotatorSlotsOrientations[0], 0);
  EXPECT_EQ(lock()->rotatorSlotsOrientations[1], 3);
  TapPin(1);
  EXPECT_FALSE(pin(1)->isInRotator) << "no slot faces place 1";

  TapPin(0);
  EXPECT_TRUE(pin(0)->isInRotator);
  EXPECT_EQ(pin(0)->rotatorPos, 0);
  EXPECT_TRUE(lock()->freeOuterPositions[0]);
  EXPECT_EQ(pin(0)->currentPos, 0) << "a pin's place changes only when it moves out";

  // Half a turn: slot 0 faces place 3, where pin 3 still stands, and slot 1 faces the free place 0.
  TurnTable(180);
  EXPECT_EQ(lock()->rotatorSlotsOrientations[0], 3);
  EXPECT_EQ(lock()->rotatorSlotsOrientations[1], 0);
  EXPECT_FALSE(lock()->busy);
  // Pin 0 sits in slot 0, which now faces place 3. Pin 3 is still there, so pin 0 cannot come out,
  // and pin 3 cannot go in because pin 0 fills the slot. Neither tap may swap them.
  TapPin(0);
  EXPECT_TRUE(pin(0)->isInRotator) << "the place its slot faces is taken";
  TapPin(3);
  EXPECT_FALSE(pin(3)->isInRotator) << "the slot facing its place is taken";

  // A sixth of a turn back: slot 1 faces place 1; pin 1 goes in and comes out again where it was.
  TurnTable(-60);
  EXPECT_EQ(lock()->rotatorSlotsOrientations[1], 1);
  // Slot 1 is still empty, as pin 0 took slot 0, so pin 1 can enter. With no turn in between, the
  // second tap puts it back on the same place.
  TapPin(1);
  EXPECT_TRUE(pin(1)->isInRotator);
  TapPin(1);
  EXPECT_FALSE(pin(1)->isInRotator);
  EXPECT_EQ(pin(1)->currentPos, 1);
}

TEST_F(Level10Test, TubeLockPinsIgnoreTapsWhileTheTurntableTurns) {
  PutDisk();
  eng::Vec2 c = screenOfObject("Level10/TubeLockView/Turntable");
  eng::Input& input = h.world().input();
  input.pointerMove({c.x + 60, c.y});
  input.pointerDown({c.x + 60, c.y});
  // Holding the finger on the turntable is enough to make it busy; it need not have moved.
  h.frames(2);
  EXPECT_TRUE(lock()->busy);
  // The pin's handler is called directly because the one pointer is already held down on the
  // turntable.
  pin(0)->onTouchDown();
  h.seconds(0.4f);
  EXPECT_FALSE(pin(0)->isInRotator);
  input.pointerUp({c.x + 60, c.y});
  h.seconds(1);
  EXPECT_FALSE(lock()->busy);
}

// Plays a full solution by swapping pins in pairs. The comma operator runs the calls from left to
// right, which matters because each tap depends on where the turn before it left the slots.
TEST_F(Level10Test, TubeLockOpensWhenEveryPinStandsOnItsOwnPlaceAndNotBefore) {
  PutDisk();
  // Red and green swap across the lock, then orange and yellow, then blue and purple.
  TapPin(0), TapPin(3), TurnTable(180), TapPin(0), TapPin(3);
  EXPECT_EQ(pin(0)->currentPos, 3);
  EXPECT_EQ(pin(3)->currentPos, 0);
  // The slots face 3 and 0 here. +120 makes that 1 and 4, and pin 1 enters slot 0; +120 makes it 5
  // and 2, and pin 2 enters slot 1; +180 makes it 2 and 5, and pin 1 leaves on place 2; -120 makes
  // it 4 and 1, and pin 2 leaves on place 1.
  TurnTable(120), TapPin(1), TurnTable(120), TapPin(2), TurnTable(180), TapPin(1), TurnTable(-120), TapPin(2);
  // Slot 0 already faces place 4, so pin 4 enters without a turn. +120 brings slot 1 to place 5
  // for pin 5, +180 brings slot 0 to place 5, where pin 4 leaves, and -120 brings slot 1 to place
  // 4 for pin 5.
  TapPin(4), TurnTable(120), TapPin(5), TurnTable(180), TapPin(4), TurnTable(-120);
  EXPECT_FALSE(lock()->isComplete) << "the purple pin is still in the turntable";
  TapPin(5);
  EXPECT_TRUE(lock()->isComplete);
  EXPECT_FALSE(lock()->isEnabled);
  // The view changes some time after the lock is complete, so the cabinet is checked after a wait.
  h.seconds(2);
  EXPECT_EQ(level()->currentViewId, Level10::GRILL_VIEW) << "the cabinet is shown opening";
  EXPECT_TRUE(Enabled("Level10/GrillView/Coal"));
  EXPECT_FALSE(Enabled("Level10/GrillView/TubeLockDoor"));
  EXPECT_TRUE(Shown("Level10/MansionView/OpenedCabinet"));
  EXPECT_FALSE(Shown("Level10/MansionView/Disk"));
}

TEST_F(Level10Test, TubeLockStaysShutWhileAPinThatCameFromItsOwnPlaceIsInTheTurntable) {
  PutDisk();
  // Say every pin stood on its own place already: taking one into the turntable leaves its place empty.
  for (int j = 0; j < 6; ++j) pin(j)->correctPos = j;
  // A pin in the turntable keeps its old currentPos, so here all six still equal their correctPos.
  // Comparing places alone would open the lock; isInRotator has to count as well.
  TapPin(0);
  EXPECT_TRUE(pin(0)->isInRotator);
  EXPECT_FALSE(lock()->isComplete) << "its place is empty";
  TapPin(0);
  EXPECT_TRUE(lock()->isComplete);
}

TEST_F(Level10Test, TubeLockSkipPutsEveryPinOnItsPlace) {
  PutDisk();
  // One pin is left in the turntable on purpose, so the skip has to take it out of its slot as
  // well as move the others.
  TapPin(0);
  lock()->SkipPuzzle();
  EXPECT_TRUE(lock()->isComplete);
  for (int j = 0; j < 6; ++j) {
    EXPECT_FALSE(pin(j)->isInRotator);
    EXPECT_EQ(pin(j)->currentPos, pin(j)->correctPos);
    eng::Vec3 at = pin(j)->object().localPosition();
    eng::Vec3 place = lock()->outerPositions[static_cast<size_t>(pin(j)->correctPos)];
    EXPECT_NEAR(at.x, place.x, 1e-4);
    EXPECT_NEAR(at.y, place.y, 1e-4);
  }
}

// --- the pipes ---

TEST_F(Level10Test, PipesStartTurnedAtRandomAndSixTurnsComeBackToTheStart) {
  // States run from 0 to 5, but the start deals only 1 to 4. The solution used in CompletePipes
  // needs 5 for pieces 10 and 20, so it is never dealt ready-made.
  for (int i = 0; i < 25; ++i) {
    ASSERT_TRUE(pipe(i)) << i;
    EXPECT_GE(pipe(i)->state, 1);
    EXPECT_LE(pipe(i)->state, 4);
  }
  Enter(Level10::PIPES_VIEW);
  mw::Pipe* p = pipe(5);
  // State and drawn angle are held separately, so both are set to give the taps a known start.
  p->state = 0;
  p->object().setLocalRotation(0);
  for (int k = 1; k <= 6; ++k) {
    ASSERT_TRUE(tap("Level10/PipesView/Pipe5"));
    h.seconds(0.3f);
    // Each tap turns the piece 60 degrees clockwise, so the second leaves it at -120. The sixth is
    // checked after the loop, because the angle must then read 0 and not -360.
    if (k < 6) {
      EXPECT_NEAR(p->object().localRotation(), -60.0f * k, 1e-3);
    }
  }
  EXPECT_EQ(p->state, 0);
  EXPECT_NEAR(p->object().localRotation(), 0, 1e-3);
}

struct PathCase {
  const char* what;
  std::vector<int> states;  // of the pieces 10, 20, 11, 19, 18, 23, 22, 17, 0
  bool solved;
};

struct PipesPath : Level10Test, ::testing::WithParamInterface<PathCase> {};

// The pieces off the path get fixed, mixed states: (i * 7) % 6 equals i % 6, so piece 9 gets 3.
// They must not affect the result, and being fixed they make a failure repeatable.
TEST_P(PipesPath, SolvedWhenTheNinePiecesOnThePathFaceTheRightWay) {
  Enter(Level10::PIPES_VIEW);
  // Pieces off the path, anyhow.
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 21, 24}) pipe(i)->state = (i * 7) % 6;
  SetPath(GetParam().states);
  EXPECT_EQ(pipes()->isComplete, GetParam().solved);
}

// The last value is for piece 0, a straight one: states 0 and 3 are 180 degrees apart and both
// fit, while 1 lies across the path. Piece 17 is a bend, so the same half turn from 0 to 3 breaks
// the path.
INSTANTIATE_TEST_SUITE_P(Cases, PipesPath,
                         ::testing::Values(PathCase{"all", {5, 5, 3, 0, 3, 1, 4, 0, 0}, true},
                                           PathCase{"straightOtherWay", {5, 5, 3, 0, 3, 1, 4, 0, 3}, true},
                                           PathCase{"straightAcross", {5, 5, 3, 0, 3, 1, 4, 0, 1}, false},
                                           PathCase{"firstOff", {4, 5, 3, 0, 3, 1, 4, 0, 0}, false},
                                           PathCase{"middleOff", {5, 5, 3, 0, 2, 1, 4, 0, 0}, false},
                                           PathCase{"lastBendOff", {5, 5, 3, 0, 3, 1, 4, 3, 0}, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Level10Test, PipesDrainThePoolAndOpenTheWayToThePattern) {
  EXPECT_FALSE(Enabled("Level10/MansionView/LightsHintDoor"));
  EXPECT_FALSE(level()->views[HINT_VIEW]->isEnabled);
  EXPECT_FALSE(lights()->canSkip);
  CompletePipes();
  EXPECT_TRUE(Enabled("Level10/MansionView/LightsHintDoor"));
  EXPECT_TRUE(Enabled("Level10/RapperView/LightsHintDoor")) << "the pattern is seen through the window too";
  EXPECT_FALSE(Enabled("Level10/MansionView/PipesDoor"));
  EXPECT_EQ(get<mw::Character>("Level10/RapperView/Rapper")->state, mw::RapperView::DRAINED_LINE);
  EXPECT_TRUE(level()->views[HINT_VIEW]->isEnabled);
  EXPECT_TRUE(lights()->canSkip) << "the pattern can be seen now";
  // The doors and views above change as soon as the pipes are complete; the move to the mansion
  // and the sinking water take time and are checked in two stages.
  h.seconds(1.2f);
  EXPECT_EQ(level()->currentViewId, MANSION_VIEW) << "the pool is shown draining";
  EXPECT_TRUE(level()->inCutScene);
  h.seconds(3);
  EXPECT_NEAR(find("Level10/MansionView/Water")->localPosition().y, -3.56f, 1e-3);
}

TEST_F(Level10Test, PipesGoBackWhereTheyWereOpenedFrom) {
  // Enabled by hand so that the test need not first unlock and open the shaft.
  level()->EnableView(Level10::PIPES_VIEW, true);
  // The second argument becomes the view's parentId, which GoBack follows. Opening the pipes again
  // from the shaft must replace the mansion as parent.
  level()->OpenView(Level10::PIPES_VIEW, MANSION_VIEW);
  EXPECT_EQ(pipes()->parentId, MANSION_VIEW);
  level()->OpenView(SHAFT_VIEW);
  level()->OpenView(Level10::PIPES_VIEW, SHAFT_VIEW);
  EXPECT_EQ(pipes()->parentId, SHAFT_VIEW);
  level()->GoBack();
  EXPECT_EQ(level()->currentViewId, SHAFT_VIEW);
}

// --- the door lights ---

TEST_F(Level10Test, DoorLightsOpenOnTheirPatternAndTheResetClearsThem) {
  Enter(Level10::DOOR_LIGHTS_VIEW);
  auto tapPin = [&](int n) {
    ASSERT_TRUE(tap("Level10/DoorLightsView/Pin" + std::to_string(n)));
    h.frames(2);
  };
  // The eight pins of the pattern plus pin 0. A pattern that merely contains the right pins must
  // not open the door.
  for (int n : {0, 2, 3, 8, 9, 10, 11, 16, 18}) tapPin(n);
  EXPECT_TRUE(Shown("Level10/DoorLightsView/Pin0/Lit"));
  EXPECT_FALSE(lights()->isComplete) << "one pin too many";
  ASSERT_TRUE(tap("Level10/DoorLightsView/ResetButton"));
  h.seconds(0.3f);
  for (int n = 0; n < 19; ++n) EXPECT_FALSE(Shown("Level10/DoorLightsView/Pin" + std::to_string(n) + "/Lit")) << n;
  EXPECT_TRUE(Enabled("Level10/DoorLightsView/ResetButton"));
  // Seven of the eight pins, without 18, so that the last tap alone completes the pattern and
  // plays the sound.
  for (int n : {2, 3, 8, 9, 10, 11, 16}) tapPin(n);
  EXPECT_FALSE(lights()->isComplete);
  EXPECT_EQ(playsOf("unlock2"), 0u);
  tapPin(18);
  EXPECT_TRUE(lights()->isComplete);
  EXPECT_EQ(playsOf("unlock2"), 1u);
  h.seconds(2.5f);
  EXPECT_EQ(level()->currentViewId, Level10::LEOPARD_VIEW);
  // Once the door is open, the views of the pipes and the shaft are closed off.
  EXPECT_FALSE(level()->views[Level10::PIPES_VIEW]->isEnabled);
  EXPECT_FALSE(level()->views[SHAFT_VIEW]->isEnabled);
  EXPECT_TRUE(Enabled("Level10/LeopardView/Exit"));
  EXPECT_TRUE(Shown("Level10/MansionView/ExitOpened"));
}

// --- skipping each puzzle through the hints ---

struct SkipCase {
  const char* name;
  int view;
};

struct SkipThroughHints : Level10Test, ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipThroughHints, EachPuzzleIsSkippedOnceItsWayIsOpen) {
  const int id = GetParam().view;
  // The cast gives null if the view is not a puzzle, so a new SkipCase must name a view that
  // derives from Puzzle.
  auto* puzzle = dynamic_cast<mw::Puzzle*>(level()->views[static_cast<size_t>(id)]);
  Enter(id);
  mw::Hints::UpdateHintsList();
  // A copy is kept because canSkipPuzzle is static and is worked out again by the later calls of
  // UpdateHintsList.
  const bool early = mw::Hints::canSkipPuzzle;
  if (id == Level10::TUBE_LOCK_VIEW) {
    EXPECT_FALSE(early) << "not before the disk is in";
    UseItem("Disk10", "Level10/TubeLockView/DiskTarget");
    h.seconds(0.5f);
  } else if (id == Level10::DOOR_LIGHTS_VIEW) {
    EXPECT_FALSE(early) << "not before the pipes are done";
    // Completing the pipes makes the lights skippable but also shows the pool draining in the
    // mansion, so the lights' view is opened again before the hints are asked.
    pipes()->SkipPuzzle();
    level()->OpenView(id);
    h.frames(1);
  } else {
    EXPECT_TRUE(early);
  }
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  h.seconds(0.5f);
  EXPECT_TRUE(puzzle->isComplete);
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle);
}

INSTANTIATE_TEST_SUITE_P(ThreePuzzles, SkipThroughHints,
                         ::testing::Values(SkipCase{"TubeLock", Level10::TUBE_LOCK_VIEW},
                                           SkipCase{"Pipes", Level10::PIPES_VIEW},
                                           SkipCase{"DoorLights", Level10::DOOR_LIGHTS_VIEW}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the leopard ---

TEST_F(Level10Test, RawSteakComesBackWithAGrowlAndTheGrilledOneFeedsTheLeopard) {
  Enter(Level10::LEOPARD_VIEW);
  // The door can be tapped before the leopard is fed, but it answers with a growl instead of
  // opening.
  ASSERT_TRUE(tap("Level10/LeopardView/DoorLightsDoor"));
  h.seconds(1.5f);
  EXPECT_EQ(level()->currentViewId, Level10::LEOPARD_VIEW) << "the leopard keeps the door";
  EXPECT_EQ(playsOf("growl"), 1u);

  UseItem("Steak110", "Level10/LeopardView/SteakTarget2");
  h.seconds(1);
  EXPECT_EQ(playsOf("growl"), 2u);
  // The growl comes within the first second and the steak is back in the inventory by the end of
  // the second, so the two are checked apart.
  h.seconds(1);
  EXPECT_TRUE(inv()->GetItemOfType("Steak110")) << "the raw steak comes back";
  EXPECT_FALSE(leopard()->fed);
  EXPECT_EQ(StoryLog::count("LEVEL10_LEOPARD_FED"), 0u);
  EXPECT_TRUE(find("Level10/LeopardView/DoorBlock"));

  // Holding the grilled steak is what switches the targets: SteakTarget3 takes over from
  // SteakTarget2 before anything is used on the leopard.
  give("Steak210");
  EXPECT_TRUE(Enabled("Level10/LeopardView/SteakTarget3"));
  EXPECT_FALSE(Enabled("Level10/LeopardView/SteakTarget2"));
  UseItem("Steak210", "Level10/LeopardView/SteakTarget3");
  h.seconds(1);
  EXPECT_TRUE(leopard()->fed);
  EXPECT_EQ(StoryLog::count("LEVEL10_LEOPARD_FED"), 1u);
  EXPECT_EQ(get<mw::Character>("Level10/RapperView/Rapper")->state, mw::RapperView::FED_LINE);
  // The block must be gone from the scene, not just hidden, for the door to work.
  EXPECT_EQ(countNamed("DoorBlock"), 0u);
  EXPECT_TRUE(level()->views[Level10::DOOR_LIGHTS_VIEW]->isEnabled);
  EXPECT_TRUE(Enabled("Level10/LeopardView/DoorLightsDoor"));
  EXPECT_TRUE(Shown("Level10/LeopardView/LeoPose2"));
  EXPECT_TRUE(Shown("Level10/MansionView/LeoPose2"));
  EXPECT_FALSE(Shown("Level10/MansionView/LeoPose1"));
  ASSERT_TRUE(tap("Level10/LeopardView/DoorLightsDoor"));
  h.frames(2);
  EXPECT_EQ(level()->currentViewId, Level10::DOOR_LIGHTS_VIEW);
}

// --- the bench, the map piece and the shaft ---

TEST_F(Level10Test, PillowOffersTheKeyAndTheMapPiece) {
  Enter(BENCH_VIEW);
  EXPECT_FALSE(Enabled("Level10/BenchView/KeyItem"));
  Slide("Level10/BenchView/Pillow", {400, 0});
  EXPECT_EQ(StoryLog::count("LEVEL10_PILLOW_MOVED"), 1u);
  EXPECT_TRUE(Enabled("Level10/BenchView/KeyItem"));
  EXPECT_TRUE(Enabled("Level10/BenchView/MapPiece"));
  // The pillow can't be dragged again, so its event is not sent twice.
  EXPECT_FALSE(Enabled("Level10/BenchView/Pillow"));
}

struct Level10PieceFound : Level10Test {
  void SetUp() override {
    // Must be set before the base SetUp, which loads the level: with the piece already unlocked,
    // the loaded scene has no MapPiece at all.
    mw::Model::unlockedPieces[static_cast<size_t>(mw::Model::piecesOrder[10])] = true;
    Level10Test::SetUp();
  }
};

TEST_F(Level10PieceFound, MapPieceIsNotOfferedAgain) {
  Enter(BENCH_VIEW);
  Slide("Level10/BenchView/Pillow", {400, 0});
  EXPECT_TRUE(Enabled("Level10/BenchView/KeyItem"));
  EXPECT_EQ(countNamed("MapPiece"), 0u);
  // Moving the pillow normally enables the map piece as well, so this guards the case where that
  // object does not exist.
  EXPECT_FALSE(h.logged("is gone")) << "nothing reaches for the piece that is not there";
}

TEST_F(Level10Test, ShaftLockGivesOnlyWhenTurnedFarEnough) {
  Enter(SHAFT_VIEW);
  // Negative degrees turn clockwise. Ten degrees is too little and sixty is enough, so the lock's
  // threshold lies between them.
  Turn("Level10/PoolShaftView/Lock", -10);
  EXPECT_EQ(StoryLog::count("LEVEL10_SHAFT_UNLOCKED"), 0u) << "it springs back to rest";
  EXPECT_FALSE(Enabled("Level10/PoolShaftView/ClosedDoor"));
  Turn("Level10/PoolShaftView/Lock", -60);
  EXPECT_EQ(StoryLog::count("LEVEL10_SHAFT_UNLOCKED"), 1u);
  EXPECT_NEAR(find("Level10/MansionView/Latch")->localRotation(), 50, 1e-3);
  // Unlocking and opening are two steps: the turned lock only makes the closed door tappable, and
  // the tap opens the way to the pipes.
  ASSERT_TRUE(tap("Level10/PoolShaftView/ClosedDoor"));
  h.seconds(0.5f);
  EXPECT_EQ(StoryLog::count("LEVEL10_SHAFT_OPENED"), 1u);
  EXPECT_TRUE(Enabled("Level10/PoolShaftView/PipesDoor"));
  EXPECT_TRUE(Enabled("Level10/MansionView/PipesDoor"));
  // In the mansion the way to the shaft gives place to a direct way to the pipes.
  EXPECT_FALSE(Enabled("Level10/MansionView/PoolShaftDoor"));
  EXPECT_TRUE(level()->views[Level10::PIPES_VIEW]->isEnabled);
}

}  // namespace
