// Level 7, the beach: the walkthrough played through real input at both screen shapes, then the rules of
// its parts in its own scene: the metal detector's lamps and the two holes, the cup game's shuffle and
// picks, the ship door's buttons and skull, skipping each puzzle, and the jukebox's music and dance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/hints/hints.h"
#include "game/inventory/inventory.h"
#include "game/levels/level07/beach_views.h"
#include "game/levels/level07/jukebox.h"
#include "game/levels/level07/jukebox_views.h"
#include "game/levels/level07/level7.h"
#include "game/levels/level07/metal_detector_view.h"
#include "game/levels/level07/shell_game_view.h"
#include "game/levels/level07/ship_door_view.h"
#include "game/scene/character.h"
#include "game/scene/draggable.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/effects/jump.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::EventManager;
using mw::Level7;
using mwtest::StoryLog;
using VE = EventManager::ViewEventType;

// --- the walkthrough, played by the game itself with its Main scene on a fresh data folder ---

class Level7Walkthrough : public ::testing::TestWithParam<const char*> {};

// The script is run from outside by the game, and the test then reads the events and exit code of
// that run. The level has to be solved by hand, without skips or hints.
TEST_P(Level7Walkthrough, PlaysFromTheFirstViewToTheExit) {
  mwtest::GameRun r = mwtest::PlayLevel(
      7, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level07.script") + "'");
  // An EXPECT keeps the test going after a bad exit, so the event list below shows which steps
  // were not reached.
  EXPECT_EQ(r.code, 0) << r.tail();
  // Order is not checked. A coin is used twice, in the jukebox's slot and in the cup game's box,
  // so both coins have to be dug up.
  for (const char* e :
       {"LevelStart_7", "CollectItem_MetalDetector7", "CollectItem_Shovel7", "UseItem_RedMark_Shovel7",
        "UseItem_BlueMark_Shovel7", "CollectItem_Coin7", "LEVEL7_TOWEL_MOVED", "LEVEL7_BALL_MOVED",
        "CollectItem_WeightDisk7", "UseItem_CoinSlot_Coin7", "UseItem_CoinBox_Coin7", "PuzzleComplete_ShellGameView",
        "CollectItem_Skull7", "UseItem_LeftDiskTarget_WeightDisk7", "UseItem_RightDiskTarget_WeightDisk7",
        "UseItem_SkullTarget_Skull7", "PuzzleComplete_ShipDoorView", "LevelComplete_7"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  // The events are one text, and searching for the bare prefix rules out a skip of any puzzle.
  EXPECT_EQ(r.events.find("PuzzleSkipped_"), std::string::npos) << "solved by hand";
  EXPECT_EQ(r.events.find("ActivatedHint_"), std::string::npos) << "played without hints";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level7Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the level's parts, in its own scene ---

constexpr int RED = Level7::RED_DETECTOR;
constexpr int BLUE = Level7::BLUE_DETECTOR;
// View id of the cup game, passed to Enter and to view() in the same way as the ids named in
// Level7.
constexpr int SHELL_GAME = 5;

struct Level7Scene : mwtest::LevelFixture {
  // These are the four sounds whose plays the tests below count.
  Level7Scene() : LevelFixture({"UIClick", "Woosh", "coinDrop", "DoorCreak2"}) {
    EXPECT_TRUE(LoadLevel(7));
    // Clearing after the load leaves out whatever the load itself sent, so counts start from the
    // test's own actions.
    StoryLog::events.clear();
    EventManager::OnViewEvent.Subscribe<&StoryLog::On>();
  }
  // The event is static and outlives the fixture, so the handler is taken off here before the next
  // test subscribes its own.
  ~Level7Scene() override { EventManager::OnViewEvent.Unsubscribe<&StoryLog::On>(); }

  static std::string Colour(int id) { return id == RED ? "Red" : "Blue"; }
  // The colour name also occurs inside the view's path, so the red mark is found at
  // Level7/RedDetectorView/Sand/RedMark.
  std::string DetectorPath(int id) const { return id == RED ? "Level7/RedDetectorView" : "Level7/BlueDetectorView"; }
  mw::MetalDetectorView* Detector(int id) { return view<mw::MetalDetectorView>(id); }
  mw::ShellGameView* Cups() { return view<mw::ShellGameView>(SHELL_GAME); }
  mw::ShipDoorView* Door() { return view<mw::ShipDoorView>(Level7::SHIP_DOOR_VIEW); }

  // Puts the sand so that the mark lies `d` units to the right of the detector's sensing point.
  void SandAt(int id, float d) {
    mw::MetalDetectorView* v = Detector(id);
    // endPosition is where the sand lies when the mark is exactly at the sensing point, so d = 0
    // means found and d = 9 puts the mark 9 units to the right.
    eng::Vec3 end = v->endPosition;
    mw::Draggable* sand = v->background.get();
    // The draggable keeps a position of its own beside the object's, so both are set to the same
    // place. The frame that follows lets the view react to it.
    sand->position = {end.x + d, end.y, end.z};
    sand->object().setPosition(sand->position);
    h.frames(1);
  }
  // Uses the shovel on the found mark and waits for the hole.
  void Dig(int id) {
    UseOn(Level7::SHOVEL_ITEM, DetectorPath(id) + "/Sand/" + Colour(id) + "Mark");
    h.seconds(1.5f);
  }
  // Finds the mark of a detector view through the hints window's skip, as a player may.
  void SkipToMark(int id) {
    Enter(id);
    ASSERT_TRUE(level()->SkipPuzzle());
    h.seconds(1);
    ASSERT_TRUE(Detector(id)->Found());
  }
  // Puts a coin into the cup game and waits until the symbol has been shown and the cups are shuffled.
  void StartCupGame() {
    // This returns 1.5 s after the coin, with the game still under way. Tests that need the cups
    // to be pickable call WaitForShuffle afterwards.
    Enter(SHELL_GAME);
    give("Coin7");
    ASSERT_TRUE(tapItem("Coin7"));
    ASSERT_TRUE(tap("Level7/ShellGameView/CoinBox"));
    h.seconds(1.5f);
    ASSERT_TRUE(Cups()->coinInserted);
  }
  void WaitForShuffle() {
    // Enabled cups are the sign that the shuffle is over. The wait gives up silently after 1200
    // frames, 20 s at 60 frames a second, and leaves it to the caller's checks to fail.
    for (int i = 0; i < 60 * 20 && !CupsEnabled(); ++i) h.frames(1);
  }
  bool CupsEnabled() {
    // A missing cup counts as not enabled, so the wait cannot end early on an incomplete set.
    for (mw::Cup* c : Cups()->cups)
      if (!c || !c->isEnabled) return false;
    return true;
  }
  // Selects the item in the bar (unless it is selected already) and taps the target with it.
  void UseOn(const std::string& item, const std::string& target) {
    // After the first of two equal items is used, the type may still be selected, so the bar is
    // tapped only when needed.
    if (inv()->GetSelectedItemType() != item) {
      ASSERT_TRUE(tapItem(item));
    }
    ASSERT_TRUE(tap(target));
  }
  std::string ButtonPicture(int i) {
    // The picture is read from the sprite, not from the button's state, so the tests check what
    // the player sees.
    return Door()->buttons[static_cast<size_t>(i)]->object().getComponent<eng::Sprite>()->picture;
  }
};

TEST_F(Level7Scene, DetectorLampsFollowTheDistanceToTheMark) {
  give(Level7::DETECTOR_ITEM);
  Enter(RED);
  h.seconds(0.6f);
  mw::MetalDetectorView* v = Detector(RED);
  mw::Blinkable* red = v->redLamp.get();
  mw::Blinkable* yellow = v->yellowLamp.get();
  // Far away: red at its steady rate; near: yellow, blinking faster the closer it gets.
  SandAt(RED, 9);
  EXPECT_TRUE(red->active());
  EXPECT_FALSE(yellow->active());
  // Starts above the longest blink time of 0.6 s, so that the first comparison in the loop holds.
  float last = 1;
  // The distances shrink, so each rate must be lower than the one before. Red at 9 and yellow at
  // 7.9 place the change of lamps between those two distances.
  for (float d : {7.9f, 5.0f, 2.0f, 0.6f}) {
    SandAt(RED, d);
    EXPECT_FALSE(red->active()) << d;
    EXPECT_TRUE(yellow->active()) << d;
    EXPECT_NEAR(yellow->repeatRate, mw::MetalDetectorView::BlinkTime(d), 1e-4f) << d;
    EXPECT_LT(yellow->repeatRate, last) << d;
    last = yellow->repeatRate;
  }
  // The blink time is bounded at both ends: 0.05 s at the mark and 0.6 s far away.
  EXPECT_NEAR(mw::MetalDetectorView::BlinkTime(0), 0.05f, 1e-6f);
  EXPECT_NEAR(mw::MetalDetectorView::BlinkTime(20), 0.6f, 1e-6f);
  // Over the mark: green, the sand stops, and the mark can be dug once it has faded in.
  SandAt(RED, 0.2f);
  // The mark counts as found at 0.2 but was not yet at 0.6. Finding it locks the sand at once,
  // while the mark itself becomes usable only after the fade.
  EXPECT_TRUE(v->Found());
  EXPECT_FALSE(yellow->active());
  EXPECT_TRUE(v->greenLamp.get()->activeSelf());
  EXPECT_FALSE(v->background.get()->isEnabled);
  EXPECT_FALSE(v->mark.get()->isEnabled);
  h.seconds(0.8f);
  EXPECT_TRUE(v->mark.get()->isEnabled);
}

TEST_F(Level7Scene, WithoutTheDetectorTheSandShowsNothingAndIsNotHinted) {
  Enter(RED);
  mw::MetalDetectorView* v = Detector(RED);
  SandAt(RED, 0);
  EXPECT_FALSE(v->Found());
  EXPECT_FALSE(v->redLamp.get()->active());
  EXPECT_FALSE(v->background.get()->hasHint);
  give(Level7::DETECTOR_ITEM);
  // The hint follows the item at once, before a frame has passed, while finding the mark needs the
  // next update of the view.
  EXPECT_TRUE(v->background.get()->hasHint);
  h.frames(1);
  EXPECT_TRUE(v->Found()) << "the sand already lay over the mark";
  EXPECT_FALSE(v->background.get()->hasHint);
}

// The first hole hands the shovel back; the second takes both tools, whichever flag is dug first.
class Level7Holes : public Level7Scene, public ::testing::WithParamInterface<bool> {};

TEST_P(Level7Holes, SecondHoleTakesBothTools) {
  // The parameter only chooses which flag is dug first. All later checks are phrased by first and
  // second, so neither colour may be special.
  const int first = GetParam() ? RED : BLUE;
  const int second = GetParam() ? BLUE : RED;
  give(Level7::DETECTOR_ITEM);
  give(Level7::SHOVEL_ITEM);
  SkipToMark(first);
  Dig(first);
  EXPECT_EQ(StoryLog::count("LEVEL7_HOLE_DUG"), 1u);
  EXPECT_TRUE(inv()->GetItemOfType(Level7::SHOVEL_ITEM)) << "the shovel comes back";
  EXPECT_TRUE(inv()->GetItemOfType(Level7::DETECTOR_ITEM));
  // The shore shows the dug flag's hole, and only that one.
  auto* shore = view<mw::ShoreView>(Level7::SHORE_VIEW);
  // The shore has a separate flag and hole for each colour, and they are picked by the flag dug
  // first so that the untouched side can be checked too.
  eng::Object* dugFlag = (first == RED ? shore->redFlag : shore->blueFlag).get();
  eng::Object* dugHole = (first == RED ? shore->redHole : shore->blueHole).get();
  eng::Object* otherHole = (first == RED ? shore->blueHole : shore->redHole).get();
  EXPECT_FALSE(dugFlag->activeSelf());
  EXPECT_TRUE(dugHole->activeSelf());
  EXPECT_FALSE(otherHole->activeSelf());
  ASSERT_TRUE(tap(DetectorPath(first) + "/Sand/" + Colour(first) + "Coin"));
  h.seconds(1);
  // Taking the coin closes the view for good, though the shovel and the detector are still needed
  // for the other flag.
  EXPECT_FALSE(Detector(first)->isEnabled) << "nothing left to find there";

  SkipToMark(second);
  Dig(second);
  // The tools go with the digging of the second hole, before its coin has been picked up.
  EXPECT_FALSE(inv()->GetItemOfType(Level7::SHOVEL_ITEM));
  EXPECT_FALSE(inv()->GetItemOfType(Level7::DETECTOR_ITEM));
  ASSERT_TRUE(tap(DetectorPath(second) + "/Sand/" + Colour(second) + "Coin"));
  h.seconds(2.5f);
  mw::InventoryItem* coins = inv()->GetItemOfType("Coin7");
  ASSERT_TRUE(coins);
  // Equal items share one entry in the bar, so two coins are one item with quantity 2.
  EXPECT_EQ(coins->quantity, 2);
}

// The names tell the two orders apart in the test report.
INSTANTIATE_TEST_SUITE_P(EitherFlagFirst, Level7Holes, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "RedFirst" : "BlueFirst"; });

TEST_F(Level7Scene, CupGameTracksTheSymbolThroughEverySwap) {
  StartCupGame();
  mw::ShellGameView* g = Cups();
  // The symbol belongs to a fixed cup, not to a slot, so this one cup can be followed through the
  // whole shuffle.
  mw::Cup* hider = g->cups[mw::ShellGameView::SYMBOL_CUP];
  mw::BaseComponent* symbol = g->symbol.get();
  int swaps = 0, lastCount = g->swapsCount;
  // The game is stepped frame by frame so that no swap is missed: each change of swapsCount is
  // counted as one swap.
  for (int i = 0; i < 60 * 20 && !CupsEnabled(); ++i) {
    h.frames(1);
    if (g->updateSymbol) {
      // During the shuffle the symbol stays under cup 1, wherever it goes.
      EXPECT_NEAR(symbol->object().localPosition().x, hider->object().localPosition().x + g->symbolOffset.x, 1e-4f);
    }
    if (g->swapsCount != lastCount) {
      ++swaps;
      lastCount = g->swapsCount;
    }
    // In every frame, even in the middle of a swap, the order must hold each of the slots 0, 1 and
    // 2 exactly once. A sorted copy is compared so that the game's own order stays untouched.
    std::vector<int> slots(g->cupsOrder.begin(), g->cupsOrder.end());
    std::sort(slots.begin(), slots.end());
    ASSERT_EQ(slots, (std::vector<int>{0, 1, 2}));
  }
  // This also shows that no swap happened before the loop began, since it would be missing from
  // the count.
  EXPECT_EQ(swaps, g->maxSwaps);
  ASSERT_TRUE(CupsEnabled());
  // Every cup ends on the slot the order gives it.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(g->cups[i]->object().localPosition().x,
                g->positions[static_cast<size_t>(g->SlotOf(static_cast<int>(i)))].x, 1e-3f);
  EXPECT_GE(playsOf("Woosh"), 15u);
}

TEST_F(Level7Scene, WrongCupReplaysTheGameAndTheRightOneGivesTheSymbol) {
  StartCupGame();
  WaitForShuffle();
  mw::ShellGameView* g = Cups();
  // Cup0 names the cup, not its slot, so it is wrong however the shuffle ended. The symbol goes
  // with cup 1.
  ASSERT_TRUE(tap("Level7/ShellGameView/Cup0"));
  EXPECT_FALSE(CupsEnabled()) << "no second pick while the wrong cup is up";
  h.seconds(2.5f);
  EXPECT_TRUE(g->isPlaying);
  EXPECT_FALSE(g->isComplete);
  // A full shuffle ends with swapsCount at maxSwaps, so a lower count proves that it was reset. No
  // new coin is needed for the replay.
  EXPECT_LT(g->swapsCount, g->maxSwaps) << "the show and the shuffle start over";
  EXPECT_FALSE(g->symbol.get()->isEnabled);
  WaitForShuffle();
  ASSERT_TRUE(tap("Level7/ShellGameView/Cup1"));
  h.seconds(0.6f);
  EXPECT_TRUE(g->isComplete);
  // The symbol is an item to be picked up, and only taking it closes the view. Choosing the right
  // cup merely completes the game.
  ASSERT_TRUE(tap("Level7/ShellGameView/Symbol"));
  h.seconds(1);
  EXPECT_TRUE(inv()->GetItemOfType("Skull7"));
  EXPECT_FALSE(g->isEnabled) << "nothing more to play for";
}

TEST_F(Level7Scene, LeavingMidShuffleLeavesTheCupsInTheirSlotsAndComingBackStartsAgain) {
  StartCupGame();
  h.seconds(3.1f);  // a few swaps in
  mw::ShellGameView* g = Cups();
  // Makes sure that the shuffle is really running when the view is left. Otherwise the checks
  // below would prove nothing.
  ASSERT_TRUE(g->updateSymbol);
  level()->GoBack();
  h.frames(2);
  EXPECT_FALSE(g->isPlaying);
  EXPECT_FALSE(CupsEnabled());
  // This is a copy, so later changes to the game's order can be detected against it.
  const auto order = g->cupsOrder;
  for (size_t i = 0; i < 3; ++i) {
    eng::Vec3 at = g->cups[i]->object().localPosition();
    // The order is indexed by cup and holds slots: if order[0] is 2, cup 0 must stand at
    // positions[2]. Cups caught in the middle of a swap have to be put there, and down on the
    // ground, when the view closes.
    eng::Vec3 slot = g->positions[static_cast<size_t>(order[i])];
    EXPECT_NEAR(at.x, slot.x, 1e-4f) << i;
    EXPECT_NEAR(at.y, g->cups[i]->downY, 1e-4f) << i;
  }
  h.seconds(2);
  EXPECT_EQ(g->cupsOrder, order) << "nothing moves while away";
  Enter(SHELL_GAME);
  EXPECT_TRUE(g->isPlaying);
  // Only the count of swaps starts again. The cups stay where the last game left them, and the
  // paid coin still counts.
  EXPECT_EQ(g->swapsCount, 0);
  EXPECT_EQ(g->cupsOrder, order) << "the new game starts from the last slots";
  h.seconds(2);
  EXPECT_EQ(g->cupsOrder, order) << "the symbol is shown before the shuffle";
}

TEST_F(Level7Scene, DoorButtonsCycleFiveColoursAndTheDoorNeedsTheSkull) {
  Enter(Level7::SHIP_DOOR_VIEW);
  mw::ShipDoorView* d = Door();
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    // The picture is noted before each tap, so entries 0 to 4 are the five colours and entry 5 is
    // the one after five taps.
    seen.push_back(ButtonPicture(0));
    ASSERT_TRUE(tap("Level7/ShipDoorView/Button0"));
    h.frames(1);
  }
  EXPECT_EQ(seen[0], seen[5]) << "from the fifth colour back to the first";
  // std::unique drops only neighbouring duplicates, so the five entries are sorted first. The
  // comparison of entries 0 and 5 has to come before this, as sorting moves entry 0.
  std::sort(seen.begin(), seen.begin() + 5);
  EXPECT_EQ(std::unique(seen.begin(), seen.begin() + 5) - seen.begin(), 5) << "five different colours";
  EXPECT_EQ(playsOf("UIClick"), 6u);
  // Every button on its colour of the code: still shut without the skull.
  for (int b = 0; b < 5; ++b)
    while (d->buttons[static_cast<size_t>(b)]->state != d->correctCombo[static_cast<size_t>(b)]) {
      // Each tap moves the button on by one of its five colours, so at most four taps reach the
      // right one.
      ASSERT_TRUE(tap("Level7/ShipDoorView/Button" + std::to_string(b)));
      h.frames(1);
    }
  EXPECT_FALSE(d->isComplete);
  give("Skull7");
  ASSERT_TRUE(tapItem("Skull7"));
  ASSERT_TRUE(tap("Level7/ShipDoorView/SkullTarget"));
  h.seconds(1.5f);
  EXPECT_EQ(StoryLog::count("LEVEL7_SKULL_PUT"), 1u);
  // The colours were already right, so putting in the skull is what completes the door. The order
  // of the two conditions does not matter.
  EXPECT_TRUE(d->isComplete);
  // The shore door shows what was set when the close-up closes, then swings open on the exit.
  level()->GoBack();
  h.seconds(2.5f);
  auto* shore = view<mw::ShoreView>(Level7::SHORE_VIEW);
  // The shore has its own small buttons. Their pictures must match the code, which is translated
  // through the shore's own list of colours.
  for (int b = 0; b < 5; ++b)
    EXPECT_EQ(shore->buttons[static_cast<size_t>(b)]->getComponent<eng::Sprite>()->picture,
              shore->colors[static_cast<size_t>(d->correctCombo[static_cast<size_t>(b)])]);
  EXPECT_TRUE(get<mw::Touchable>("Level7/ShoreView/Exit")->isEnabled);
  EXPECT_EQ(playsOf("DoorCreak2"), 1u);
  EXPECT_FALSE(level()->views[Level7::TATTOO_VIEW]->isEnabled);
}

TEST_F(Level7Scene, DoorCanBeSkippedOnlyWithTheSkullInAndTheCodeShown) {
  Enter(Level7::SHIP_DOOR_VIEW);
  mw::ShipDoorView* d = Door();
  // Skipping needs two things, the skull in place and the code shown, and they are added one at a
  // time to test each condition.
  EXPECT_FALSE(d->canSkip);
  give("Skull7");
  ASSERT_TRUE(tapItem("Skull7"));
  ASSERT_TRUE(tap("Level7/ShipDoorView/SkullTarget"));
  h.seconds(1.5f);
  EXPECT_FALSE(d->canSkip) << "the code has not been shown yet";
  // The event is sent by hand in the name of the barbell view, id 4, which spares the test from
  // loading the disks. The door takes it as the sign that the code can be known.
  EventManager::FireViewEvent(VE::LEVEL7_BARBELL_LOADED, view<mw::BarbellView>(4));
  // canSkipPuzzle is a stored result, so it has to be refreshed after a condition changes.
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(d->isComplete);
  // The skip turns every button to its colour of the code, instead of only marking the door
  // complete.
  for (size_t b = 0; b < 5; ++b) EXPECT_EQ(d->buttons[b]->state, d->correctCombo[b]);
  EXPECT_EQ(ButtonPicture(0), d->colors[static_cast<size_t>(d->correctCombo[0])]);
}

TEST_F(Level7Scene, CupGameSkipsThroughTheHintsWindowOnceTheCoinIsIn) {
  Enter(SHELL_GAME);
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "no game without the coin";
  StartCupGame();
  h.seconds(4);  // mid-shuffle
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  // The skip has to end a running shuffle. The state and the symbol's place are checked with no
  // frame in between, so they must be set by the call itself.
  mw::Hints::SkipPuzzle();
  mw::ShellGameView* g = Cups();
  EXPECT_TRUE(g->isComplete);
  EXPECT_FALSE(g->isPlaying);
  mw::BaseComponent* s = g->symbol.get();
  EXPECT_TRUE(s->isEnabled);
  EXPECT_NEAR(s->object().position().y, g->symbolEndPos, 1e-4f);
  // The symbol is placed relative to cup 1 wherever the shuffle had carried it, not at a fixed
  // slot.
  EXPECT_NEAR(s->object().position().x, g->cups[1]->object().position().x + g->symbolOffset.x, 1e-4f);
  h.seconds(2);
  EXPECT_GT(g->cups[1]->object().localPosition().y, g->cups[1]->downY + 1) << "cup 1 lifts off the symbol";
}

TEST_F(Level7Scene, DetectorSkipsThroughTheHintsWindowOnlyWithTheDetectorAndOnlyUntilFound) {
  Enter(BLUE);
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle);
  give(Level7::DETECTOR_ITEM);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  // The frames let the view's own update notice that the mark has been reached.
  h.frames(2);
  EXPECT_TRUE(Detector(BLUE)->Found());
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "nothing left to skip";
  // As completion is never reported, the end of skipping must depend on the mark being found.
  EXPECT_FALSE(Detector(BLUE)->isComplete) << "the detector view does not report completion";
}

// The jukebox's music and the monkey's dance restart whenever a view that shows them opens after the
// coin, and stop when it closes.
TEST_F(Level7Scene, MusicAndDanceFollowTheViewsThatShowThem) {
  Enter(Level7::BAR_VIEW);
  give("Coin7");
  ASSERT_TRUE(tapItem("Coin7"));
  ASSERT_TRUE(tap("Level7/BarView/CoinSlot"));
  // The event goes out with the tap itself. The dance and the disk are checked only after the cut
  // scene.
  EXPECT_EQ(StoryLog::count("LEVEL7_JUKEBOX_PLAYED"), 1u);
  h.seconds(6);  // the cut scene
  auto* bar = view<mw::BarView>(Level7::BAR_VIEW);
  auto* beach = view<mw::BeachView>(0);
  auto* bb = view<mw::BodybuilderView>(Level7::BODYBUILDER_VIEW);
  EXPECT_EQ(playsOf("coinDrop"), 1u);
  EXPECT_TRUE(bar->jukeBox.get()->playing());
  EXPECT_TRUE(bar->Dancing());
  EXPECT_TRUE(get<mw::Touchable>("Level7/BarView/LeftDisk")->isEnabled) << "the disk can be taken now";
  // Neither of these views is open, yet both must already know that the music plays. The casts
  // give the list a single element type.
  for (mw::JukeboxView* v : {static_cast<mw::JukeboxView*>(beach), static_cast<mw::JukeboxView*>(bb)})
    EXPECT_TRUE(v->playingMusic && v->jukeBox.get()->playing());
  struct Visit {
    int id;
    mw::JukeboxView* view;
  };
  for (Visit visit : {Visit{0, beach}, Visit{Level7::BODYBUILDER_VIEW, bb}, Visit{Level7::BAR_VIEW, bar}}) {
    level()->OpenView(visit.id);
    h.frames(2);
    EXPECT_TRUE(visit.view->Dancing()) << visit.id;
    // Lets the monkey get into his jumping, so that closing the view has a movement to stop.
    h.seconds(1.6f);
    mw::Jump* monkey = visit.view->monkey2.get();
    level()->OpenView(Level7::SHORE_VIEW);
    h.frames(2);
    EXPECT_FALSE(visit.view->Dancing()) << visit.id;
    EXPECT_FALSE(monkey->moving) << visit.id;
    // Closing the view sets him back on the ground, so he is not left hanging in the air.
    EXPECT_NEAR(monkey->object().localPosition().y, monkey->ground, 1e-4f) << visit.id;
  }
  // Taking the disk from under the monkey brings him down in every view.
  level()->OpenView(Level7::BAR_VIEW);
  h.frames(2);
  ASSERT_TRUE(tap("Level7/BarView/LeftDisk"));
  h.seconds(1);
  EXPECT_EQ(StoryLog::count("LEVEL7_WEIGHT_TAKEN"), 1u);
  // The beach is closed, so the monkey stands still there and his position can be compared. In the
  // open bar he may be in the middle of a jump, so only his ground height is checked.
  EXPECT_NEAR(beach->monkey2.get()->object().localPosition().y, beach->monkeyGroundWithoutDisk, 1e-4f);
  EXPECT_NEAR(bar->monkey2.get()->ground, bar->monkeyGroundWithoutDisk, 1e-4f);
}

TEST_F(Level7Scene, TwoDisksLoadTheBarbellAndTheBodybuilderShowsHisTattoo) {
  Enter(4);
  // Both disks are the same kind of item, and either side of the barbell accepts one.
  give("WeightDisk7");
  give("WeightDisk7");
  for (const char* t : {"Level7/BarbellView/LeftDiskTarget", "Level7/BarbellView/RightDiskTarget"}) {
    UseOn("WeightDisk7", t);
    h.seconds(1);
  }
  EXPECT_EQ(StoryLog::count("LEVEL7_LEFT_DISK_PLACED"), 1u);
  EXPECT_EQ(StoryLog::count("LEVEL7_RIGHT_DISK_PLACED"), 1u);
  // Loading is reported once for the pair, not once for each disk.
  EXPECT_EQ(StoryLog::count("LEVEL7_BARBELL_LOADED"), 1u);
  h.seconds(1.5f);
  auto* bb = view<mw::BodybuilderView>(Level7::BODYBUILDER_VIEW);
  EXPECT_TRUE(bb->barbellLoaded);
  // Once the barbell is loaded, the bodybuilder view trades its ways in: the tattoo can be
  // touched, while the barbell and the man no longer can.
  EXPECT_TRUE(bb->tattooInteractable.get()->isEnabled);
  EXPECT_FALSE(bb->barbellInteractable.get()->isEnabled);
  EXPECT_FALSE(bb->bodyBuilder.get()->isEnabled);
  EXPECT_NEAR(mw::Utils::Alpha(*bb->hero2.get()), 1, 1e-3f);
  // The door hears of it as well, which is one of the two conditions for skipping its puzzle.
  EXPECT_TRUE(Door()->barbellLoaded);
  EXPECT_TRUE(find("Level7/BeachView/Hero2Pivot")->activeSelf());
}

}  // namespace
