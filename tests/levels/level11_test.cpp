// Level 11, the tribe camp: the walkthrough played through real input at both screen shapes, then the rules
// of its parts in its own scene: the tent's curtains, the maze on the nerd's computer, the totem computer's
// controller, maze and moods, the tile lock's slides and turntable, the overview mirroring the close-ups,
// and skipping each puzzle.
#include "game/levels/level11/level11.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "game/hints/hints.h"
#include "game/inventory/inventory.h"
#include "game/levels/level11/camp_views.h"
#include "game/levels/level11/maze_slider_view.h"
#include "game/levels/level11/tile_lock_view.h"
#include "game/levels/level11/totem_view.h"
#include "game/progress/model.h"
#include "game/scene/drag_object.h"
#include "game/scene/line.h"
#include "game/scene/rotator.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::EventManager;
using mw::Level11;
using CE = mw::BaseComponent::ComponentEventType;
using mwtest::StoryLog;

// --- the walkthrough, played by the game itself on a fresh data folder ---

class Level11Walkthrough : public ::testing::TestWithParam<const char*> {};

// The exit code is checked without stopping the test, so a run that failed still reports which of
// the expected events were missing.
TEST_P(Level11Walkthrough, PlaysFromTheFirstViewToTheExit) {
  mwtest::GameRun run = mwtest::PlayLevel(
      11, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level11.script") + "'");
  EXPECT_EQ(run.code, 0) << run.tail();
  // Only the presence of each event is checked here; the order in which things are done is fixed
  // by the script.
  for (const char* e : {"LevelStart_11",
                        "LEVEL11_TENT_CURTAIN2_OFF",
                        "LEVEL11_TENT_CURTAIN1_OFF",
                        "CollectItem_Floppy11",
                        "CollectItem_Joystick11",
                        "CollectItem_Battery11",
                        "LEVEL11_MAZE_OBSTACLE2_DISABLED",
                        "LEVEL11_MAZE_OBSTACLE1_DISABLED",
                        "PuzzleComplete_SliderView",
                        "LEVEL11_MAZE_SLIDER_COMPLETE",
                        "UseItem_FloppyTap_Floppy11",
                        "UseItem_BatteryTap_Battery11",
                        "PuzzleComplete_TotemView",
                        "LEVEL11_NERD_MOOD_CHANGED",
                        "CollectItem_Apple11",
                        "UseItem_PigTap_Apple11",
                        "CollectItem_Photo11",
                        "UseItem_Glass_Photo11",
                        "LEVEL11_TREE_DOOR_OPENED",
                        "PuzzleComplete_TileLockView",
                        "LevelComplete_11"})
    EXPECT_TRUE(run.sent(e)) << e << "\n" << run.tail();
  // A skipped puzzle reports its completion too, as the skipping test further down counts, so the
  // PuzzleComplete events above cannot tell a solved puzzle from a skipped one. Only the absence
  // of PuzzleSkipped_ does.
  for (const char* p : {"SliderView", "TotemView", "TileLockView"})
    EXPECT_FALSE(run.sent(std::string("PuzzleSkipped_") + p)) << p << " was solved by hand";
  EXPECT_EQ(run.events.find("ActivatedHint_"), std::string::npos) << "played without hints";
  // The save is dereferenced on the next line, so a run that left none has to end the test here.
  ASSERT_TRUE(run.saved);
  EXPECT_TRUE(run.saved->unlockedPieces[static_cast<size_t>(mw::Model::piecesOrder[11])]) << "the map piece";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level11Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the parts, in the level's own scene ---

// Puzzle completions heard on the bus, by view id.
struct PuzzleLog {
  // Static because the bus calls a plain function with no object behind it. The list therefore
  // outlives each test, and the fixture has to clear it before the next one counts.
  static inline std::vector<int> completed;
  static void On(EventManager::PuzzleEventType type, mw::Puzzle* puzzle, const mw::Value&) {
    // Other puzzle events, and a completion without a puzzle, are dropped, so an id is recorded
    // once per completion and count() can prove that a puzzle completed exactly once.
    if (type == EventManager::PuzzleEventType::Complete && puzzle) completed.push_back(puzzle->id);
  }
  static size_t count(int id) { return std::count(completed.begin(), completed.end(), id); }
};

// The names handed to LevelFixture include every sound that these tests count with playsOf. Paths
// given to the helpers below are relative to the level's root, except in the calls that go through
// at().
struct Level11Test : mwtest::LevelFixture {
  Level11Test() : LevelFixture({"keyLocking", "blockedRotation", "Click", "animateDown", "pigSqueal", "uiBeep"}) {
    // The logs are emptied first because they are shared by all tests of the process. The
    // subscriptions come after loading, so they hear nothing that was fired while the level was
    // being built. Loading uses EXPECT because gtest's fatal assertions cannot be used in a
    // constructor.
    StoryLog::events.clear();
    PuzzleLog::completed.clear();
    EXPECT_TRUE(LoadLevel(11));
    EventManager::OnViewEvent.Subscribe<&StoryLog::On>();
    EventManager::OnPuzzleEvent.Subscribe<&PuzzleLog::On>();
  }

  static constexpr const char* V = "Level11/";
  std::string at(const std::string& path) const { return V + path; }
  eng::Object* obj(const std::string& path) const { return find(at(path)); }
  eng::Vec2 localXY(const std::string& path) const { return obj(path)->localPosition().xy(); }

  // Drags from the object's touch area by an offset in world units.
  void DragBy(const std::string& path, eng::Vec2 world, float seconds = 0.5f) {
    // The offset is turned into pixels as the difference of two projected points. That cancels the
    // camera's position and leaves only its scale, so the same world offset works at any zoom.
    eng::Vec2 from = screenOfObject(at(path));
    eng::Vec2 to = from + (screenOfWorld({world.x, world.y}) - screenOfWorld({0, 0}));
    h.drag(from, to, seconds);
    h.seconds(0.5f);
  }
  // Turns a rotator a quarter turn about its centre: counter-clockwise with +1.
  void QuarterTurn(const std::string& path, int way) {
    // Screen y grows downwards, so with way = 1 the drag runs from 80 pixels right of the centre
    // to 80 pixels above it, which is a quarter turn counter-clockwise. There is no pause after
    // the release, so callers can look at the turntable while it is still settling.
    eng::Vec2 c = screenOfWorld(obj(path)->position().xy());
    h.drag(c + eng::Vec2{80, 0}, c + eng::Vec2{0, -80.0f * static_cast<float>(way)}, 0.5f);
  }
  void Snap(mw::Rotator* r, int index) {
    // The index is set before the event is sent, since a listener may read it from the rotator. No
    // input is played: this exercises what follows a snap, not the turning itself.
    r->snapIndex = index;
    r->DispatchEvent(CE::Snap);
  }

  mw::TileLockView* lock() const { return view<mw::TileLockView>(Level11::TILE_LOCK_VIEW); }
  mw::CabinetBlock* block(int i) const { return lock()->blocks[static_cast<size_t>(i)]; }
  mw::Tile tileOf(int i) const { return block(i)->tile; }
  // Moves a block straight onto a tile, as a finished slide would leave it.
  void Place(int i, mw::Tile t) {
    // The old tile is set to 0 while block->tile still names it. After PutBlockOnTile the block
    // names its new tile, and the old cell would stay marked as taken.
    lock()->SetBlockTileState(block(i), block(i)->tile, 0);
    lock()->PutBlockOnTile(block(i), t, true);
  }

  mw::TotemView* totem() const { return view<mw::TotemView>(Level11::TOTEM_VIEW); }
  mw::TotemScreenController* screen() const { return get<mw::TotemScreenController>(at("TotemView")); }
  void Press(const std::string& button) {
    // The two frames give the press time to act and are still short enough for a test to catch the
    // pointer in the middle of its slide.
    tap(at("TotemView/Controller/" + button));
    h.frames(2);
  }
  // The totem's game on screen, with the controller up and (optionally) its battery in.
  void BootTotem(bool battery) {
    // The order matters: the floppy starts the game, selecting the joystick raises the controller,
    // and only then can the battery's slot on that controller be tapped. A failed ASSERT leaves
    // just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    Enter(Level11::TOTEM_VIEW);
    give("Floppy11");
    give("Joystick11");
    if (battery) give("Battery11");
    tapItem("Floppy11");
    tap(at("TotemView/FloppyTap"));
    h.seconds(7.5f);
    ASSERT_TRUE(screen()->isPlaying);
    tapItem("Joystick11");
    h.seconds(0.8f);
    if (!battery) return;
    tapItem("Battery11");
    tap(at("TotemView/Controller/BatteryTap"));
    h.seconds(2.5f);
    ASSERT_TRUE(totem()->controllerActive);
  }
  eng::Vec2 pointer() const { return totem()->pointer.get()->localPosition().xy(); }
};

// The limit applies to the distance, not to each axis: an error of 0.015 on both axes is about
// 0.021 and already fails the default.
bool Near(eng::Vec2 a, eng::Vec2 b, float eps = 0.02f) { return (a - b).length() < eps; }

// --- the curtains ---

// Takes the curtains off in the order given, checking the tent after each.
void CurtainsOff(Level11Test& t, bool leftFirst) {
  // Snap index 1 means a curtain is off and 0 that it hangs again. The second curtain is first let
  // back and then taken off, which shows that the tent goes by the index and not by the number of
  // snaps it has heard.
  auto* nerd = t.view<mw::NerdView>(Level11::NERD_VIEW);
  mw::View* tent = t.level()->views[Level11::TENT_VIEW];
  mw::Rotator* first = leftFirst ? nerd->curtainRotLeft.get() : nerd->curtainRotRight.get();
  mw::Rotator* second = leftFirst ? nerd->curtainRotRight.get() : nerd->curtainRotLeft.get();
  t.Snap(first, 1);
  EXPECT_FALSE(tent->isEnabled);
  EXPECT_FALSE(nerd->tentTap->isEnabled);
  EXPECT_FALSE(first->isEnabled) << "a curtain taken off stays off";
  t.Snap(second, 0);
  EXPECT_FALSE(tent->isEnabled) << "a curtain let back is not off";
  t.Snap(second, 1);
  EXPECT_TRUE(tent->isEnabled);
  EXPECT_TRUE(nerd->tentTap->isEnabled);
  EXPECT_FALSE(t.obj("TribeView/TentCurtainLeft")->activeSelf());
  EXPECT_FALSE(t.obj("TribeView/TentCurtainRight")->activeSelf());
}

// Both orders are played because each curtain has its own rotator, and either of them may be the
// one that finally opens the tent.
TEST_F(Level11Test, TheTentOpensOnlyOnceBothCurtainsAreOffLeftFirst) { CurtainsOff(*this, true); }
TEST_F(Level11Test, TheTentOpensOnlyOnceBothCurtainsAreOffRightFirst) { CurtainsOff(*this, false); }

// --- the maze on the computer ---

TEST_F(Level11Test, ABlockerSlidAwayOpensItsLineForGoodAndTheMonitorsShowIt) {
  Enter(Level11::SLIDER_VIEW);
  auto* maze = view<mw::SliderView>(Level11::SLIDER_VIEW);
  EXPECT_TRUE(maze->lines[4]->isBlocked);
  EXPECT_TRUE(maze->lines[9]->isBlocked);
  // The marks are children of the obstacle that is about to move, so their world positions have to
  // be read now. Read afterwards, they would have moved along with it.
  eng::Vec2 nerdMark = obj("NerdView/MazeObstacle1/0")->position().xy();
  eng::Vec2 tribeMark = obj("TribeView/MazeObstacle1/0")->position().xy();
  DragBy("SliderView/Blocker1", {0, -0.9f});
  EXPECT_EQ(maze->blocker1Slider->snapIndex, 0);
  EXPECT_FALSE(maze->lines[4]->isBlocked);
  EXPECT_TRUE(maze->lines[9]->isBlocked);
  EXPECT_EQ(StoryLog::count("LEVEL11_MAZE_OBSTACLE1_DISABLED"), 1u);
  EXPECT_TRUE(Near(obj("NerdView/MazeObstacle1")->position().xy(), nerdMark));
  EXPECT_TRUE(Near(obj("TribeView/MazeObstacle1")->position().xy(), tribeMark));
  // It no longer reacts: pushed back onto its line it stays where it went.
  eng::Vec2 away = obj("SliderView/Blocker1")->position().xy();
  // DragBy looks up where the blocker is now, so this really grabs it at its new place and pulls
  // it exactly the opposite way.
  DragBy("SliderView/Blocker1", {0, 0.9f});
  EXPECT_TRUE(Near(obj("SliderView/Blocker1")->position().xy(), away));
  EXPECT_FALSE(maze->lines[4]->isBlocked);
  EXPECT_EQ(StoryLog::count("LEVEL11_MAZE_OBSTACLE1_DISABLED"), 1u);
}

TEST_F(Level11Test, TheKnobAtTheExitCompletesTheMazeHalfASecondLaterAndTheTotemRises) {
  Enter(Level11::SLIDER_VIEW);
  auto* maze = view<mw::SliderView>(Level11::SLIDER_VIEW);
  mw::DragObject* knob = maze->dragObject.get();
  EXPECT_TRUE(Near(knob->object().position().xy(), maze->lines[0]->points[0].xy())) << "starts on the first line";
  float sunk = obj("TribeView/Totem2")->localPosition().y;
  // The knob is put on the exit by hand, field first and event second, so the test depends on the
  // completion delay alone and not on steering through the maze. The checks at 0.4 and 0.6 seconds
  // bracket the half second.
  knob->snapPoint = mw::SliderView::EXIT_SNAP_POINT;
  knob->DispatchEvent(CE::Snap, mw::SliderView::EXIT_SNAP_POINT);
  h.seconds(0.4f);
  EXPECT_FALSE(maze->isComplete);
  h.seconds(0.2f);
  EXPECT_TRUE(maze->isComplete);
  EXPECT_EQ(StoryLog::count("LEVEL11_MAZE_SLIDER_COMPLETE"), 1u);
  EXPECT_TRUE(level()->views[Level11::TOTEM_VIEW]->isEnabled);
  EXPECT_FALSE(level()->views[Level11::SLIDER_VIEW]->isEnabled);
  // The same tap on the computer's tower now leads to the totem's view, because the maze's view
  // has just been disabled.
  EXPECT_EQ(view<mw::NerdView>(Level11::NERD_VIEW)->computerTowerTap->viewId, Level11::TOTEM_VIEW);
  EXPECT_FALSE(obj("NerdView/ScreenMaze")->activeSelf());
  EXPECT_TRUE(obj("NerdView/ScreenTotem")->activeSelf());
  h.seconds(6);
  EXPECT_NEAR(obj("TribeView/Totem2")->localPosition().y, sunk + 3.0f, 0.01f) << "the totem's head rose";
  EXPECT_EQ(level()->currentViewId, Level11::MAIN_VIEW) << "the rise is seen in the overview";
}

// --- the totem computer ---

TEST_F(Level11Test, ASlideStopsAtTheOuterLimitOrJustShortOfTheNearestWall) {
  // StopPoint is called directly, so no view, game or battery is needed. dx and dy give the
  // direction of the slide, and the expected point is where the pointer would come to rest.
  auto* t = totem();
  struct Case {
    int dx, dy;
    eng::Vec2 to;
  };
  // From the start, the lower left cell: left and down meet the maze's edge; up meets the wall over the
  // cell; right passes no wall in that row but the one before the fourth cell, of several further on.
  for (Case c : {Case{-1, 0, {-2.18f, -1.2f}}, Case{0, -1, {-2.1f, -1.28f}}, Case{0, 1, {-2.1f, -0.52f}},
                 Case{1, 0, {-0.22f, -1.2f}}}) {
    // The tolerance is tighter than usual because the shortest slides are only 0.08 long: left
    // goes from -2.1 to -2.18. To the right the pointer covers 1.88, from -2.1 to -0.22.
    eng::Vec3 stop = t->StopPoint({-2.1f, -1.2f, 0}, c.dx, c.dy);
    EXPECT_TRUE(Near(stop.xy(), c.to, 0.005f)) << c.dx << "," << c.dy << " stopped at " << stop.x << "," << stop.y;
  }
}

// The three conditions are added one at a time: first no game and no battery, then the game alone,
// then both. In the last stage a press during a slide is tried, so each refusal has one known
// cause.
TEST_F(Level11Test, ButtonsClickButSteerOnlyWithTheBatteryInTheGameShownAndThePointerAtRest) {
  Enter(Level11::TOTEM_VIEW);
  give("Joystick11");
  give("Floppy11");
  give("Battery11");
  tapItem("Joystick11");
  h.seconds(0.8f);
  ASSERT_TRUE(totem()->controllerOpened);
  eng::Vec2 start = pointer();
  // The count is taken just before the press, because earlier taps may have clicked too.
  size_t clicks = playsOf("Click");
  Press("ButtonUp");
  h.seconds(0.5f);
  EXPECT_TRUE(Near(pointer(), start)) << "no game, no battery";
  EXPECT_GT(playsOf("Click"), clicks) << "it still clicks";
  tapItem("Floppy11");
  tap(at("TotemView/FloppyTap"));
  h.seconds(7.5f);
  ASSERT_TRUE(screen()->isPlaying);
  EXPECT_FALSE(totem()->canSkip) << "no battery, no skipping";
  // The floppy was picked up in between, so the joystick has to be selected again before the
  // controller's buttons can be pressed.
  tapItem("Joystick11");
  h.seconds(0.8f);
  Press("ButtonUp");
  h.seconds(0.5f);
  EXPECT_TRUE(Near(pointer(), start)) << "the game is on but the battery is out";
  tapItem("Battery11");
  tap(at("TotemView/Controller/BatteryTap"));
  h.seconds(2.5f);
  ASSERT_TRUE(totem()->controllerActive);
  EXPECT_TRUE(totem()->canSkip);
  // The slide to the right ends at (-0.22, -1.2), the same point that StopPoint gives in the test
  // above. Had the press of ButtonUp been carried out during or after it, y would no longer be
  // -1.2.
  Press("buttonRight");
  EXPECT_TRUE(totem()->moving);
  Press("ButtonUp");
  h.seconds(1);
  EXPECT_TRUE(Near(pointer(), {-0.22f, -1.2f})) << "the press while moving was ignored";
  EXPECT_GE(playsOf("animateDown"), 1u);
  // One point is left in the trail: the start itself, from which the next slide draws its line.
  Press("ButtonReset");
  EXPECT_TRUE(Near(pointer(), start));
  EXPECT_EQ(totem()->linePoints.size(), 1u) << "the trail starts again";
}

TEST_F(Level11Test, OnlyTheHappyMoodCompletesTheTotemAndEveryMoodShowsOnTheComputers) {
  ASSERT_NO_FATAL_FAILURE(BootTotem(true));
  // Skipping here covers only the maze part. It leads to the mood menu, and the puzzle as a whole
  // stays open until a mood is confirmed.
  totem()->SkipPuzzle();
  h.seconds(0.6f);
  ASSERT_TRUE(screen()->InMenu());
  EXPECT_FALSE(totem()->canSkip) << "the mood is still to be chosen";
  for (int mood = 0; mood < 3; ++mood) {
    SCOPED_TRACE(mood);
    // One step to the right per round is enough because reset reopens the menu on the mood chosen
    // last. If it went back to mood 0, the third round would confirm mood 1 and fail.
    if (mood > 0) Press("buttonRight");
    h.seconds(0.5f);
    Press("ButtonConfirm");
    h.seconds(0.7f);
    EXPECT_TRUE(obj("TotemView/MoodHolder/Mood" + std::to_string(mood))->activeSelf());
    // Both views must show the chosen mood and hide the other two, so a mood left on from the
    // round before is caught.
    for (const char* v : {"NerdView", "TribeView"})
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(obj(std::string(v) + "/Mood" + std::to_string(i))->activeSelf(), i == mood) << v << " " << i;
    h.seconds(1.2f);
    EXPECT_EQ(totem()->isComplete, mood == 2);
    // The first two moods leave the joystick in the inventory and can be undone with reset. The
    // third completes the puzzle and uses the joystick up, so nothing is reset after it.
    if (mood < 2) {
      EXPECT_NE(inv()->GetItemOfType("Joystick11"), nullptr);
      Press("ButtonReset");
      h.frames(2);
      EXPECT_TRUE(obj("TotemView/MoodMenu")->activeSelf()) << "reset brings the menu back";
    }
  }
  EXPECT_EQ(StoryLog::count("LEVEL11_MOOD_UPDATED"), 3u);
  EXPECT_EQ(inv()->GetItemOfType("Joystick11"), nullptr) << "the controller is used up";
  EXPECT_EQ(PuzzleLog::count(Level11::TOTEM_VIEW), 1u);
}

TEST_F(Level11Test, TheControllerStaysUpForTheBatteryAndRisesOnlyInItsOwnView) {
  give("Joystick11");
  give("Battery11");
  Enter(Level11::NERD_VIEW);
  tapItem("Joystick11");
  h.seconds(0.8f);
  EXPECT_FALSE(totem()->controllerOpened) << "selected while another view is on screen";
  // Tapping a selected item puts it back. Without this tap the next one would deselect the
  // joystick instead of raising the controller.
  tapItem("Joystick11");  // deselects
  Enter(Level11::TOTEM_VIEW);
  tapItem("Joystick11");
  h.seconds(0.8f);
  ASSERT_TRUE(totem()->controllerOpened);
  // Selecting the battery replaces the joystick as the item in hand, yet the controller must stay,
  // because the battery's slot is on it.
  tapItem("Battery11");
  h.seconds(0.8f);
  EXPECT_TRUE(totem()->controllerOpened) << "taking the battery keeps the controller up";
  tapItem("Battery11");  // deselects: now it goes down
  h.seconds(0.8f);
  EXPECT_FALSE(totem()->controllerOpened);
  EXPECT_TRUE(Near(obj("TotemView/Controller")->localPosition().xy(), totem()->controllerOffPos.xy()));
}

// --- the tile lock ---

TEST_F(Level11Test, TheTurntableCarriesTheBlocksOnItsCentreAndItsOpenArm) {
  Enter(Level11::TILE_LOCK_VIEW);
  // Tile y grows downwards, so {2, 1} is the arm above the centre {2, 2}. A quarter turn
  // counter-clockwise takes it to {1, 2} on the left, while the block on the centre keeps its
  // tile.
  Place(0, {2, 2});
  Place(3, {2, 1});
  QuarterTurn("TileLockView/Turntable", 1);  // the arm from up to left
  h.seconds(0.3f);
  // The turntable goes on settling after the release: 0.3 seconds later it still counts as moving,
  // and two seconds more bring it to rest.
  EXPECT_FALSE(lock()->rotatorHasStopped);
  h.seconds(2);
  EXPECT_TRUE(lock()->rotatorHasStopped);
  EXPECT_EQ(lock()->rotComponent->snapIndex, 1);
  EXPECT_EQ(tileOf(0), (mw::Tile{2, 2}));
  EXPECT_EQ(tileOf(3), (mw::Tile{1, 2}));
  EXPECT_TRUE(Near(block(3)->CurrentPosition().xy(), lock()->GetTilePosition({1, 2}).xy()));
  EXPECT_EQ(block(3)->object().parent(), &lock()->object()) << "back on the lock once the turntable stops";
  // The grid is indexed x first, and 1 means closed. Here that has two causes: {1, 2} is the open
  // arm with block 3 on it, and {2, 1} is wall.
  EXPECT_EQ(lock()->grid[1][2], 1);
  EXPECT_EQ(lock()->grid[2][1], 1) << "the arm that left is a wall again";
  EXPECT_EQ(tileOf(1), (mw::Tile{0, 2})) << "the pocket's block never rode";
}

// Halves round to the even number: 0.5 gives 0, while 1.5 and 2.5 both give 2. Rounding halves
// away from zero, as std::lround does, would give 1, 2 and 3 and change where a block lands.
TEST_F(Level11Test, ABlockDroppedHalfwayLandsOnTheEvenTile) {
  auto* l = lock();
  struct Case {
    float x, y;
    mw::Tile tile;
  };
  for (Case c : {Case{0.5f, 0, {0, 0}}, Case{1.5f, 0, {2, 0}}, Case{2.5f, 0, {2, 0}}, Case{3.5f, 1, {4, 1}},
                 Case{1, 0.5f, {1, 0}}, Case{1, 1.5f, {1, 2}}}) {
    // Tiles are 1.23 apart, and y is subtracted because rows run downwards from gridStart.
    eng::Vec3 p{l->gridStart.x + 1.23f * c.x, l->gridStart.y - 1.23f * c.y, 0};
    EXPECT_EQ(l->TileAt(p), c.tile) << c.x << "," << c.y;
  }
}

TEST_F(Level11Test, BlocksWithoutRoomOrMovedTooLittleStayAndTurningIgnoresThem) {
  Enter(Level11::TILE_LOCK_VIEW);
  eng::Vec2 pocket = block(1)->CurrentPosition().xy();
  // One tile to the right of the pocket is {1, 2}, which only opens when the turntable's arm
  // points left.
  DragBy("TileLockView/Block1", {1.23f, 0});
  EXPECT_EQ(tileOf(1), (mw::Tile{0, 2})) << "walled in while the arm points up";
  EXPECT_TRUE(Near(block(1)->CurrentPosition().xy(), pocket));
  eng::Vec2 top = block(2)->CurrentPosition().xy();
  DragBy("TileLockView/Block2", {0.06f, 0});
  EXPECT_TRUE(Near(block(2)->CurrentPosition().xy(), top, 0.001f)) << "less than 0.1 moves nothing";
  // While the turntable is still coming to rest, a slide does nothing.
  QuarterTurn("TileLockView/Turntable", -1);
  // QuarterTurn returns at the release, so this drag falls into the time the turntable needs to
  // settle. The same drag is repeated after two seconds to show that only the motion stood in its
  // way.
  DragBy("TileLockView/Block2", {1.23f, 0}, 0.3f);
  EXPECT_EQ(tileOf(2), (mw::Tile{1, 0}));
  h.seconds(2);
  DragBy("TileLockView/Block2", {1.23f, 0});
  EXPECT_EQ(tileOf(2), (mw::Tile{2, 0})) << "at rest it slides again";
}

TEST_F(Level11Test, ABlockOffItsTargetPullsItsRodBackAndTheLockStaysShut) {
  Enter(Level11::TILE_LOCK_VIEW);
  auto* rod = block(3)->connectedRod.get();
  eng::Vec2 in = rod->localPosition().xy();
  // Block 2 starts on {1, 0}, which is block 3's target. It goes right to {2, 0} and then down
  // into the open arm, since block 3 has to pass over {2, 0} as well.
  DragBy("TileLockView/Block2", {1.23f, 0});
  DragBy("TileLockView/Block2", {0, -1.23f});
  ASSERT_EQ(tileOf(2), (mw::Tile{2, 1}));
  size_t unlocks = playsOf("blockedRotation");
  // Two tiles of 1.23 make 2.46, which takes block 3 from {3, 0} to {1, 0}. Arriving there unlocks
  // it, plays one sound and moves its rod up by 0.55.
  DragBy("TileLockView/Block3", {-2.46f, 0});
  ASSERT_EQ(tileOf(3), (mw::Tile{1, 0}));
  EXPECT_TRUE(block(3)->isUnlocked);
  EXPECT_EQ(playsOf("blockedRotation"), unlocks + 1);
  h.seconds(0.7f);
  EXPECT_TRUE(Near(rod->localPosition().xy(), in + eng::Vec2{0, 0.55f}));
  size_t locks = playsOf("keyLocking");
  // One tile back is enough to lose the target. The rod has to return to where it was at the
  // start, so being unlocked is a state that follows the block and is not kept.
  DragBy("TileLockView/Block3", {1.23f, 0});
  EXPECT_FALSE(block(3)->isUnlocked);
  EXPECT_EQ(playsOf("keyLocking"), locks + 1);
  h.seconds(0.7f);
  EXPECT_TRUE(Near(rod->localPosition().xy(), in));
  EXPECT_FALSE(lock()->isComplete);
}

// --- skipping, and the overview ---

TEST_F(Level11Test, EachPuzzleCanBeSkippedFromTheHintsOnceAndTheTotemOnlyOnceItsGameIsOn) {
  Enter(Level11::TILE_LOCK_VIEW);
  // A block is turned on purpose. With all of them upright already, the rotation check below would
  // pass even if skipping straightened nothing.
  block(0)->object().setLocalRotation(90);
  // The list is rebuilt before every look at canSkipPuzzle, because the answer depends on the view
  // on screen and on how far its puzzle has come.
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  h.seconds(0.8f);
  EXPECT_TRUE(lock()->isComplete);
  EXPECT_EQ(PuzzleLog::count(Level11::TILE_LOCK_VIEW), 1u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(block(i)->isUnlocked) << i;
    EXPECT_EQ(block(i)->object().localRotation(), 0) << "upright";
    EXPECT_FALSE(block(i)->object().getComponent<eng::Collider>()->enabled()) << i;
  }
  EXPECT_FALSE(lock()->rotComponent->isEnabled);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(Near(block(i)->connectedRod->localPosition().xy(), block(i)->rodUnlockedPos.xy()))
        << "rod " << i << " out";
  // This goes straight to the lock, past the hints, to show that the lock itself refuses to
  // complete a second time.
  lock()->SkipPuzzle();
  EXPECT_EQ(PuzzleLog::count(Level11::TILE_LOCK_VIEW), 1u) << "completes once";

  Enter(Level11::SLIDER_VIEW);
  // Where the monitor's blockers go when the maze is skipped: their far marks.
  const eng::Vec2 far1 = obj("NerdView/MazeObstacle1/2")->position().xy();
  // As with the near marks, the far ones are children of the obstacles and must be read before the
  // skip moves them.
  const eng::Vec2 far2 = obj("NerdView/MazeObstacle2/2")->position().xy();
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  h.seconds(0.6f);
  EXPECT_EQ(PuzzleLog::count(Level11::SLIDER_VIEW), 1u);
  h.seconds(6);  // the totem's rise plays in the overview
  // Skipping sends the events of both blockers, once each, so the monitors get the same news as
  // when the maze is played by hand.
  EXPECT_EQ(StoryLog::count("LEVEL11_MAZE_OBSTACLE1_DISABLED"), 1u);
  EXPECT_EQ(StoryLog::count("LEVEL11_MAZE_OBSTACLE2_DISABLED"), 1u);
  EXPECT_TRUE(Near(obj("NerdView/MazeObstacle1")->position().xy(), far1));
  EXPECT_TRUE(Near(obj("NerdView/MazeObstacle2")->position().xy(), far2));

  Enter(Level11::TOTEM_VIEW);
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "before the game is on";
  ASSERT_NO_FATAL_FAILURE(BootTotem(true));
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  h.seconds(0.6f);
  // Two flags are in play: complete is set once the totem's maze is done, isComplete only when the
  // right mood has been confirmed as well.
  EXPECT_TRUE(totem()->complete) << "the maze is done";
  EXPECT_FALSE(totem()->isComplete) << "the mood is not";
  EXPECT_TRUE(obj("TotemView/MoodMenu")->activeSelf());
  // The hints then lead through the menu to the happy mood.
  for (const char* b : {"buttonRight", "buttonRight", "ButtonConfirm"}) {
    // The menu opens on mood 0, so two steps to the right reach mood 2 and the third press
    // confirms it. The hint is checked before each press, and the wait lets it move on to the next
    // button.
    EXPECT_TRUE(get<mw::RemoteControlButton>(at("TotemView/Controller/") + b)->hasHint) << b;
    Press(b);
    h.seconds(0.7f);
  }
  h.seconds(1);
  EXPECT_TRUE(totem()->isComplete);
}

TEST_F(Level11Test, TheOverviewMirrorsThePigThePhotoAndTheTreeDoorLeftAjar) {
  auto* tribe = view<mw::TribeView>(Level11::MAIN_VIEW);
  // Porky and his apple.
  Enter(Level11::NERD_VIEW);
  give("Apple11");
  tapItem("Apple11");
  tap(at("NerdView/PigTap"));
  h.seconds(1);
  EXPECT_EQ(playsOf("pigSqueal"), 1u);
  EXPECT_FALSE(obj("TribeView/HungryPig")->activeSelf());
  EXPECT_FALSE(obj("TribeView/PigTears")->activeSelf());
  EXPECT_TRUE(obj("TribeView/Photo")->activeSelf());
  EXPECT_TRUE(view<mw::NerdView>(Level11::NERD_VIEW)->photoTap->isEnabled);
  // Leaving the view is what clears the pig away, so the check has to come after closing.
  level()->CloseView();
  h.frames(2);
  EXPECT_FALSE(obj("NerdView/PigWithApple")->activeSelf()) << "Porky wandered off with his apple";
  // The scanned photo unlocks the door a little; left so, the overview's door is as far open.
  Enter(Level11::TREE_DOOR_VIEW);
  // The event is fired by hand in place of scanning the photo, so only the door's reaction is
  // under test.
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL11_PHOTO_APPLIED);
  h.seconds(2);
  auto* door = view<mw::TreeDoorView>(Level11::TREE_DOOR_VIEW)->door.get();
  EXPECT_TRUE(door->isEnabled);
  EXPECT_NEAR(door->progress, 0.1f, 0.02f);
  EXPECT_FALSE(obj("TribeView/TreeDoor/Line")->activeSelf()) << "the beam stopped";
  level()->CloseView();
  h.frames(2);
  // The overview's door stands on the line between its two marks, at the fraction the close-up has
  // reached: with a progress of 0.1, a tenth of the way. The real progress is used, since it may
  // differ a little from 0.1.
  eng::Vec2 s = tribe->doorStartPos->localPosition().xy(), e = tribe->doorEndPos->localPosition().xy();
  EXPECT_TRUE(Near(tribe->treeDoor->localPosition().xy(), s + (e - s) * door->progress, 0.005f));
}

}  // namespace
