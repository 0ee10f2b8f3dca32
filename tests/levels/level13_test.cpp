// Level 13, the film set: the walkthrough played through real input at both screen shapes (the autoplay is
// in autoplay_test.cpp), then the rules of its parts in its own scene: the camera's pan and focus, the
// trailer's keypad, the wooden blocks' slides and their corner, skipping each puzzle through the hints
// window, the dynamite that can be taken only once it is knocked down, and the cave's exit.
#include "game/levels/level13/level13.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "game/hints/hints.h"
#include "game/inventory/inventory.h"
#include "game/levels/level13/camera_view.h"
#include "game/levels/level13/trailer_lock_view.h"
#include "game/levels/level13/wooden_block_view.h"
#include "game/scene/touchable.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::Level13;

// --- the walkthrough, played by the game itself with its Main scene on a fresh data folder ---

class Level13Walkthrough : public ::testing::TestWithParam<const char*> {};

// One test per screen shape: the game plays the level from a script file as a whole run, and the
// checks read only its exit code and the events it sent. r.tail() joins the failure text so that
// the end of the run's output shows where the script got stuck.
TEST_P(Level13Walkthrough, PlaysFromTheFirstViewToTheExit) {
  mwtest::GameRun r = mwtest::PlayLevel(
      13, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level13.script") + "'");
  EXPECT_EQ(r.code, 0) << r.tail();
  // Each event is looked up on its own, so the list proves that every step happened but not the
  // order in which it happened.
  for (const char* e :
       {"LevelStart_13", "CollectItem_Coconut13", "CollectItem_Torch13", "LEVEL13_CAMERA_HINT_SEEN",
        "PuzzleComplete_CameraView", "PuzzleComplete_TrailerLockView", "PuzzleComplete_WoodenBlockView",
        "LEVEL13_WICK_BOX_OPENED", "CollectItem_Wick13", "UseItem_CoconutTarget_Coconut13", "CollectItem_Dynamite13",
        "UseItem_TorchTarget_Torch13", "CollectItem_TorchLit13", "UseItem_DynamiteTarget_Dynamite13",
        "UseItem_WickTarget_Wick13", "UseItem_TorchLitTarget_TorchLit13", "LevelComplete_13"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  // A completion event is not taken as proof of solving by hand, so the absence of the skip event
  // is checked for all three puzzles as well.
  for (const char* p : {"CameraView", "TrailerLockView", "WoodenBlockView"})
    EXPECT_FALSE(r.sent(std::string("PuzzleSkipped_") + p)) << p << " solved by hand";
  // Searching for the bare prefix catches a hint of whatever name.
  EXPECT_EQ(r.events.find("ActivatedHint_"), std::string::npos) << "played without hints";
}

// The lambda turns the size string into the test's name suffix, because googletest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level13Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the level's parts, in its own scene ---

constexpr int CAMERA_VIEW = Level13::CAMERA_VIEW;
// Unlike CAMERA_VIEW, these three ids are plain numbers, so if the views are renumbered the
// compiler will not notice and they must be changed by hand.
constexpr int ACTRESS_VIEW = 5;
constexpr int DIRECTOR_VIEW = 6;
constexpr int CAVE_VIEW = 7;

// The names given to the base are the sounds the tests count with playsOf. googletest builds a new
// fixture for each test, so every test starts from a newly loaded level and must bring about its
// own preconditions.
struct Level13Test : mwtest::LevelFixture {
  Level13Test() : LevelFixture({"ButtonClean", "wrong", "unlockDoor"}) {}
  void SetUp() override { ASSERT_TRUE(LoadLevel(13)); }

  static std::string at(const std::string& path) { return "Level13/" + path; }
  mw::CameraView* camera() const { return view<mw::CameraView>(CAMERA_VIEW); }
  mw::TrailerLockView* keypad() const { return view<mw::TrailerLockView>(Level13::TRAILER_LOCK_VIEW); }
  mw::WoodenBlockView* board() const { return view<mw::WoodenBlockView>(Level13::WOODEN_BLOCK_VIEW); }
  // The index is not checked, so callers must stay within the board's eight blocks, 0 to 7.
  mw::WoodenBlock* block(int i) const { return board()->blocks[static_cast<size_t>(i)]; }
  mw::BlockTile tileOf(int i) const { return block(i)->tile; }
  float monkeyX() const { return find(at("CameraView/Monkey"))->localPosition().x; }
  float womanX() const { return find(at("CameraView/Woman"))->localPosition().x; }
  // False covers three cases: no such component, a component switched off, or an object already
  // waiting to be destroyed. Whether the object is active is not looked at; tests that need that
  // ask activeSelf().
  bool Enabled(const std::string& path) const {
    auto* c = get<mw::BaseComponent>(at(path));
    return c && c->isEnabled && !c->object().isDestroyPending();
  }

  // Holds a camera button down for that long.
  void Hold(const std::string& button, float seconds) {
    // The press is a drag that travels a single unit, so the finger stays on the button for the
    // whole time. The half second after the release lets the pan settle before positions are read.
    eng::Vec2 p = screenOfObject(at("CameraView/" + button));
    h.drag(p, {p.x + 1, p.y}, seconds);
    h.seconds(0.5f);
  }
  // Drags a block from its touch area by whole tiles (x right, y down).
  void Slide(int i, float tilesX, float tilesY) {
    // The drag is worked out in world units and then mapped to the screen. Tile rows count
    // downwards while world y grows upwards, hence the minus: one tile down is -gridSize.y.
    eng::Vec2 from = screenOfWorld(block(i)->object().position().xy());
    eng::Vec2 by{board()->gridSize.x * tilesX, -board()->gridSize.y * tilesY};
    // Subtracting the mapped origin leaves a pure displacement; adding the mapped point alone
    // would also add the place of the world's origin on the screen.
    eng::Vec2 to = from + (screenOfWorld(by) - screenOfWorld({0, 0}));
    h.drag(from, to, 0.4f);
    h.seconds(0.5f);
  }
  // The ASSERT returns from this helper only, so after a missed key the calling test carries on,
  // with the failure recorded. The two frames let one key be handled before the next.
  void Press(const std::string& key) {
    ASSERT_TRUE(tap(at("TrailerLockView/Key" + key))) << key;
    h.frames(2);
  }
  // An item not yet held is simply given, which lets a test start in the middle of the story. The
  // item has to be tapped before the target, since the target takes whatever is chosen at that
  // moment.
  void Use(const std::string& item, const std::string& target) {
    if (!inv()->GetItemOfType(item)) give(item);
    h.seconds(0.1f);
    ASSERT_TRUE(tapItem(item)) << item;
    ASSERT_TRUE(tap(at(target))) << target;
    h.seconds(0.3f);
  }
};

// --- the camera ---

TEST_F(Level13Test, PanningStopsAtTheClampsAndTheCodeIsSeenOnlyPannedFarEnoughAndInFocus) {
  // Two conditions must hold together, focus on the backdrop and a pan past HINT_VISIBLE_X, so
  // each is first tried without the other.
  Enter(CAMERA_VIEW);
  // In focus but still panned to the right: nothing is seen.
  ASSERT_TRUE(tap(at("CameraView/Focus")));
  h.seconds(0.5f);
  EXPECT_TRUE(camera()->hintInFocus);
  EXPECT_FALSE(camera()->isComplete) << "the backdrop is still far to the right";
  ASSERT_TRUE(tap(at("CameraView/Focus")));  // back on the actress
  h.seconds(0.5f);
  // Moving the camera left carries the picture right, so this button drives both x values up to
  // their MAX and MoveRight drives them down to their MIN.
  Hold("MoveLeft", 3);
  EXPECT_NEAR(monkeyX(), mw::CameraView::MONKEY_MAX_X, 1e-3) << "held long enough to reach the clamp";
  EXPECT_NEAR(womanX(), mw::CameraView::WOMAN_MAX_X, 1e-3);
  EXPECT_FALSE(camera()->isComplete) << "panned far enough but out of focus";
  Hold("MoveRight", 0.3f);
  // Taken after Hold has already waited half a second, so any drift in the following second means
  // the pan did not stop.
  float x = monkeyX();
  EXPECT_LT(x, mw::CameraView::MONKEY_MAX_X);
  h.seconds(1);
  EXPECT_NEAR(monkeyX(), x, 1e-3) << "the release stops the pan";
  Hold("MoveRight", 4);
  EXPECT_NEAR(monkeyX(), mw::CameraView::MONKEY_MIN_X, 1e-3);
  EXPECT_NEAR(womanX(), mw::CameraView::WOMAN_MIN_X, 1e-3);
  // Back to just short of the mark: focused, still not seen; a little further, seen.
  camera()->monkeyTarget = mw::CameraView::HINT_VISIBLE_X - 0.05f;
  // Writing monkeyTarget goes round the buttons, whose timing could not stop within 0.05 of the
  // mark. The picture follows its target over time, so the position counts only after this wait.
  h.seconds(1);
  ASSERT_TRUE(tap(at("CameraView/Focus")));
  h.seconds(0.5f);
  EXPECT_FALSE(camera()->isComplete);
  // The event list is static and may hold entries from earlier tests; emptied here, the count of 1
  // below speaks for this pan alone.
  mwtest::StoryLog::events.clear();
  mw::EventManager::OnViewEvent.Subscribe<&mwtest::StoryLog::On>();
  camera()->monkeyTarget = mw::CameraView::HINT_VISIBLE_X + 0.05f;
  h.seconds(1);
  EXPECT_TRUE(camera()->isComplete);
  // The view stays past the mark and in focus for the rest of that second, yet the event is sent
  // once.
  EXPECT_EQ(mwtest::StoryLog::count("LEVEL13_CAMERA_HINT_SEEN"), 1u);
  EXPECT_TRUE(keypad()->canSkip) << "the code has been shown, so the keypad may be skipped";
  // The subscription is static and would outlive the test. Only EXPECTs stand between Subscribe
  // and this line, so a failed check still gets here; an ASSERT would return early and leave it in
  // place.
  mw::EventManager::OnViewEvent.Unsubscribe<&mwtest::StoryLog::On>();
}

// Each tap on Focus flips between two states, and the view starts with the actress sharp. Out of
// focus, the sharp code is dimmed to 0.2 rather than hidden.
TEST_F(Level13Test, TheFocusSwapsWhichOfTheCodeAndTheActressIsSharp) {
  Enter(CAMERA_VIEW);
  auto alpha = [this](const char* p) {
    return find(at(std::string("CameraView/") + p))->getComponent<eng::Sprite>()->color.a;
  };
  EXPECT_FLOAT_EQ(alpha("Monkey/CodeBlur"), 1);
  EXPECT_FLOAT_EQ(alpha("Woman/WomanBlur"), 0);
  ASSERT_TRUE(tap(at("CameraView/Focus")));
  h.seconds(0.5f);
  EXPECT_FLOAT_EQ(alpha("Monkey/CodeBlur"), 0);
  EXPECT_FLOAT_EQ(alpha("Monkey/CodeSharp"), 1);
  EXPECT_FLOAT_EQ(alpha("Woman/WomanBlur"), 1);
  ASSERT_TRUE(tap(at("CameraView/Focus")));
  h.seconds(0.5f);
  EXPECT_FLOAT_EQ(alpha("Monkey/CodeSharp"), 0.2f);
}

// --- the keypad ---

TEST_F(Level13Test, AWrongCodeKeepsItsDigitsUntilRestartAndTheRightOneOpensOnce) {
  Enter(Level13::TRAILER_LOCK_VIEW);
  EXPECT_FALSE(keypad()->canSkip) << "not before the camera has shown the code";
  // Four digits fit. 1, 2, 3 and 4 fill the slots, 5 is dropped, and Enter judges 1234 as wrong.
  for (const char* k : {"1", "2", "3", "4", "5", "E"}) Press(k);
  EXPECT_EQ(playsOf("wrong"), 1u);
  EXPECT_EQ(keypad()->currentKeyIndex, 4) << "the fifth digit was ignored and the entries stay";
  // The slots are still full, so this 7 is dropped too and the next Enter judges 1234 a second
  // time.
  Press("7");
  Press("E");
  EXPECT_EQ(playsOf("wrong"), 2u) << "still the wrong four";
  // Restart is the only key used here that empties the slots; without it the right digits would be
  // dropped like the 7 above.
  Press("R");
  for (const char* k : {"7", "8", "4", "2", "E"}) Press(k);
  EXPECT_TRUE(keypad()->isComplete);
  EXPECT_EQ(playsOf("unlockDoor"), 1u);
  Press("E");
  EXPECT_EQ(playsOf("unlockDoor"), 1u) << "a second Enter does nothing";
  // The views are switched over some time after the right code, so they are checked only after
  // this pause.
  h.seconds(1.5f);
  EXPECT_TRUE(level()->views[Level13::TRAILER_VIEW]->isEnabled);
  EXPECT_TRUE(level()->views[Level13::WOODEN_BLOCK_VIEW]->isEnabled);
  EXPECT_FALSE(level()->views[CAMERA_VIEW]->isEnabled);
  EXPECT_EQ(level()->currentViewId, Level13::MAIN_VIEW) << "the set opens on the trailer's door";
  EXPECT_TRUE(Enabled("MovieSetView/TrailerDoor"));
  EXPECT_TRUE(Enabled("ActressView/TrailerDoor"));
}

// --- the wooden blocks ---

TEST_F(Level13Test, BlocksSlideAlongOneAxisIntoFreeTilesOnly) {
  // The slides build on each other and must keep this order: block 7 can end at {1, 0} only
  // because block 0 has moved left out of that tile.
  Enter(Level13::WOODEN_BLOCK_VIEW);
  Slide(2, -1, 0);
  EXPECT_EQ(tileOf(2), (mw::BlockTile{2, 2})) << "the big block has no free neighbour";
  Slide(5, 0, -1);
  EXPECT_EQ(tileOf(5), (mw::BlockTile{2, 1})) << "boxed in";
  Slide(0, -1, 1);
  EXPECT_EQ(tileOf(0), (mw::BlockTile{0, 0})) << "only left is free: the down part of the drag is dropped";
  Slide(4, -1, 0);
  EXPECT_EQ(tileOf(4), (mw::BlockTile{0, 1}));
  Slide(7, 0, -3);
  EXPECT_EQ(tileOf(7), (mw::BlockTile{1, 0})) << "stopped by the board's top edge";
  // Five drags give five clicks, including the two that moved nothing.
  EXPECT_EQ(playsOf("ButtonClean"), 5u) << "every release clicks";
  // A covered cell holds 1 and a free one 0. A block that moved without clearing its old cells, or
  // without marking its new ones, would shift the sum away from 14.
  int covered = 0;
  for (auto& column : board()->grid)
    for (int c : column) covered += c;
  EXPECT_EQ(covered, 14) << "the cells follow the blocks";
}

TEST_F(Level13Test, ADropHalfwayLandsOnTheEvenTile) {
  // Exact halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Other values
  // go to the nearest tile, as 0.4 to 0 and 2.6 to 3.
  auto* b = board();
  struct Case {
    float x, y;
    mw::BlockTile tile;
  };
  for (Case c : {Case{0.5f, 0, {0, 0}}, Case{1.5f, 0, {2, 0}}, Case{2.5f, 1, {2, 1}}, Case{1, 0.5f, {1, 0}},
                 Case{1, 1.5f, {1, 2}}, Case{0.4f, 2.6f, {0, 3}}}) {
    // Rows run down from gridStart, so y is subtracted while x is added.
    eng::Vec3 p{b->gridStart.x + b->gridSize.x * c.x, b->gridStart.y - b->gridSize.y * c.y, 0};
    EXPECT_EQ(b->TileAt(p), c.tile) << c.x << "," << c.y;
  }
}

TEST_F(Level13Test, TheBigBlockInTheCornerCompletesOnceAndUnlocksTheBox) {
  level()->EnableView(Level13::TRAILER_VIEW, true);  // as the keypad left it
  Enter(Level13::WOODEN_BLOCK_VIEW);
  mw::WoodenBlockView* b = board();
  EXPECT_FALSE(b->isComplete) << "the start layout does not count";
  // Clear the corner by hand, then put the big block there as a release would.
  for (auto& column : b->grid) column.fill(0);
  // Block 0 is sent to the far corner first, so that it is out of the way when block 2, the big
  // one, lands on {0, 0}.
  b->PutBlockOnTile(block(0), {3, 3}, true);
  b->PutBlockOnTile(block(2), {0, 0}, false);
  EXPECT_TRUE(b->isComplete);
  EXPECT_TRUE(h.logged("PuzzleComplete_WoodenBlockView"));
  b->PutBlockOnTile(block(2), {0, 0}, false);
  // The grid was zeroed above, so no neighbour's cell stands in the way of block 3; the solved
  // state is what holds it.
  Slide(3, 1, 0);
  EXPECT_EQ(tileOf(3), (mw::BlockTile{2, 0})) << "a solved board no longer moves";
  EXPECT_FALSE(Enabled("TrailerView/Lid"));
  // The lid comes loose only after a delay, which is why it is checked both before and after this
  // wait.
  h.seconds(2.5f);
  EXPECT_EQ(level()->currentViewId, Level13::TRAILER_VIEW) << "the trailer opens on the box";
  EXPECT_TRUE(Enabled("TrailerView/Lid")) << "the lid slid loose";
  ASSERT_TRUE(tap(at("TrailerView/Lid")));
  h.seconds(1);
  EXPECT_TRUE(Enabled("TrailerView/Wick"));
}

// --- skipping through the hints window ---

TEST_F(Level13Test, EachPuzzleCanBeSkippedThroughTheHints) {
  // The puzzles are skipped in story order because each opens the way to the next: the keypad may
  // be skipped only once the camera is done, and the block board is enabled by the keypad.
  Enter(CAMERA_VIEW);
  // canSkipPuzzle is filled in by this call, so it is repeated after every Enter; otherwise the
  // flag would still describe the previous view.
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  h.seconds(0.5f);
  EXPECT_TRUE(camera()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleSkipped_CameraView"));

  Enter(Level13::TRAILER_LOCK_VIEW);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle) << "the camera has shown the code";
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(keypad()->isComplete);
  // Skipping leaves the four keys of the code pressed, as typing it would, and the check on Key1
  // shows that the others are not simply all down.
  for (const char* k : {"7", "8", "4", "2"})
    EXPECT_TRUE(find(at(std::string("TrailerLockView/Key") + k + "/Down"))->activeSelf()) << k;
  EXPECT_FALSE(find(at("TrailerLockView/Key1/Down"))->activeSelf());
  // Gives the keypad time to finish and enable the block board before that view is entered.
  h.seconds(2);

  Enter(Level13::WOODEN_BLOCK_VIEW);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(board()->isComplete);
  // A skip lays out all eight blocks from the table, block i on entry i, not just the big one.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(tileOf(i), mw::WoodenBlockView::SKIP_TILES[static_cast<size_t>(i)]) << i;
}

// --- the story ---

TEST_F(Level13Test, TheDynamiteCanBeTakenOnlyOnceTheCoconutKnockedItDown) {
  Enter(ACTRESS_VIEW);
  // The tap itself may land or not; the check fails only if it also brought the dynamite into the
  // inventory.
  EXPECT_FALSE(tap(at("ActressView/Dynamite")) && inv()->GetItemOfType("Dynamite13"));
  EXPECT_FALSE(inv()->GetItemOfType("Dynamite13"));
  Enter(DIRECTOR_VIEW);
  Use("Coconut13", "MonkeyDirectorView/CoconutTarget");
  // Long enough for the throw and the fall to play out; the two copies on the set change over
  // during that time.
  h.seconds(7);
  EXPECT_FALSE(find(at("MovieSetView/ActressHand/DynamiteHeld"))->activeSelf()) << "knocked out of her hand";
  EXPECT_TRUE(find(at("MovieSetView/Dynamite"))->activeSelf()) << "and fallen on the set";
  Enter(ACTRESS_VIEW);
  ASSERT_TRUE(tap(at("ActressView/Dynamite")));
  h.seconds(1.5f);
  EXPECT_TRUE(inv()->GetItemOfType("Dynamite13"));
  // Either outcome counts as gone, removed already or marked for removal. The null test comes
  // first because the second find is dereferenced.
  EXPECT_TRUE(!find(at("MovieSetView/Dynamite")) || find(at("MovieSetView/Dynamite"))->isDestroyPending())
      << "the set's copy goes with it";
}

TEST_F(Level13Test, TheCaveTakesDynamiteWickAndTorchInTurnAndItsExitOpensThreeSecondsAfterTheTorch) {
  Enter(CAVE_VIEW);
  EXPECT_FALSE(Enabled("BlockedCaveView/WickTarget")) << "the wick needs the dynamite first";
  Use("Dynamite13", "BlockedCaveView/DynamiteTarget");
  EXPECT_TRUE(find(at("MovieSetView/DynamiteUsed"))->activeSelf());
  Use("Wick13", "BlockedCaveView/WickTarget");
  EXPECT_TRUE(find(at("MovieSetView/WickUsed"))->activeSelf());
  Use("TorchLit13", "BlockedCaveView/TorchLitTarget");
  // Use has already waited 0.3 seconds after the tap, so this check falls at about 2.8 seconds,
  // just before the exit opens, and the next one at about 3.3, just after.
  h.seconds(2.5f);
  EXPECT_FALSE(Enabled("BlockedCaveView/Exit"));
  EXPECT_EQ(level()->currentViewId, Level13::MAIN_VIEW) << "the blast is watched from the set";
  h.seconds(0.5f);
  EXPECT_TRUE(Enabled("BlockedCaveView/Exit"));
  EXPECT_FALSE(find(at("BlockedCaveView/Stones"))->activeSelf());
}

}  // namespace
