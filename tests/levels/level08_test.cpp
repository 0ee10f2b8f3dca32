// Level 8, the sailing ship: the walkthrough played through real input at both screen shapes, then the
// rules of its parts: the diamond lock's moves, the ships game's turns, the helm's lamps and heading, the
// anchor mirrored in the store room, the lids and the map piece, and skipping each puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "game/hints/hints.h"
#include "game/inventory/inventory.h"
#include "game/levels/level08/diamond_lock_view.h"
#include "game/levels/level08/helm_view.h"
#include "game/levels/level08/level8.h"
#include "game/levels/level08/ship_views.h"
#include "game/levels/level08/ships_game_view.h"
#include "game/progress/model.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/rotator.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::EventManager;
using mwtest::StoryLog;
using VE = EventManager::ViewEventType;

// --- the walkthrough, played by the game itself with its Main scene on a fresh data folder ---

class Level8Walkthrough : public ::testing::TestWithParam<const char*> {};

TEST_P(Level8Walkthrough, PlaysFromTheFirstViewToTheArrival) {
  mwtest::GameRun r = mwtest::PlayLevel(
      8, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level08.script") + "'");
  EXPECT_EQ(r.code, 0) << r.tail();
  for (const char* e :
       {"LevelStart_8", "LEVEL8_CRATE_OPENED", "LEVEL8_KEG_OPENED", "CollectItem_Knife8", "UseItem_KnifeTarget_Knife8",
        "LEVEL8_TEAPOT_MOVED", "LEVEL8_LOCK_READY", "PuzzleComplete_DiamondLockView",
        "UseItem_CannonsTarget_CannonBalls8", "PuzzleComplete_ShipsGameView", "CollectItem_Compass8",
        "UseItem_CompassTarget_Compass8", "LEVEL8_ANCHOR_PULLED", "PuzzleComplete_HelmView", "LevelComplete_8"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  // The diamonds and the wheel by hand; the captain's random board is skipped through the hints window.
  EXPECT_FALSE(r.sent("PuzzleSkipped_DiamondLockView") || r.sent("PuzzleSkipped_HelmView")) << r.tail();
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level8Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the level's parts, in its own scene ---

constexpr int STORES_VIEW = 1;
constexpr int ANCHOR_VIEW = 5;
constexpr int GOLD_VIEW = 6;
constexpr int BARRELS_VIEW = 8;
constexpr int CRATES_VIEW = 9;

// Completions of puzzles, by view id, since the test began.
struct Completions {
  static inline std::vector<int> ids;
  static void On(EventManager::PuzzleEventType t, mw::Puzzle* p, const mw::Value&) {
    if (t == EventManager::PuzzleEventType::Complete && p) ids.push_back(p->id);
  }
  static size_t of(int id) { return std::count(ids.begin(), ids.end(), id); }
};

struct Level8Test : mwtest::LevelFixture {
  Level8Test() : LevelFixture({"ClickDistinct", "wrong", "shoot", "openGate"}) {}
  void SetUp() override {
    StoryLog::events.clear();
    Completions::ids.clear();
    ASSERT_TRUE(LoadLevel(8));
    EventManager::OnViewEvent.Subscribe<&StoryLog::On>();
    EventManager::OnPuzzleEvent.Subscribe<&Completions::On>();
  }
  mw::DiamondLockView* lock() const { return view<mw::DiamondLockView>(mw::Level8::DIAMOND_LOCK_VIEW); }
  mw::ShipsGameView* game() const { return view<mw::ShipsGameView>(mw::Level8::SHIPS_GAME_VIEW); }
  mw::HelmView* helm() const { return view<mw::HelmView>(mw::Level8::HELM_VIEW); }
  // The fixture's item use, with a shorter pause after it.
  void UseItem(const std::string& item, const std::string& target) { LevelFixture::UseItem(item, target, 0.6f); }
  void FillSockets(int n) {
    static const char* items[] = {"DiamondBlue8", "DiamondBlue28", "DiamondGold8", "DiamondGold28"};
    for (int i = 0; i < n; ++i) UseItem(items[i], "Level8/DiamondLockView/Lock/Socket" + std::to_string(i));
  }
  // The lock woken and playable.
  void WakeLock() {
    Enter(mw::Level8::DIAMOND_LOCK_VIEW);
    FillSockets(4);
    h.seconds(4.5f);
  }
  std::array<int, 4> Positions() const {
    std::array<int, 4> p{};
    for (int i = 0; i < 4; ++i) p[i] = lock()->diamonds[i]->position;
    return p;
  }
  bool TapDiamond(int i) { return tap("Level8/DiamondLockView/Lock/Diamond" + std::to_string(i)); }
};

// --- the diamond lock ---

TEST_F(Level8Test, ThreeSocketsReportTheirFlagsWithoutWakingTheLock) {
  Enter(mw::Level8::DIAMOND_LOCK_VIEW);
  FillSockets(3);
  EXPECT_EQ(StoryLog::count("LEVEL8_UPDATE_DIAMONDS"), 3u);
  EXPECT_EQ(StoryLog::count("LEVEL8_LOCK_READY"), 0u);
  EXPECT_EQ(lock()->activeDiamonds, (std::array<bool, 4>{true, true, true, false}));
  // The store room shows the three diamonds in the small lock on the wardrobe.
  EXPECT_TRUE(find("Level8/StoresView/LockMini/Diamond2")->activeSelf());
  EXPECT_FALSE(find("Level8/StoresView/LockMini/Diamond3")->activeSelf());
  EXPECT_FALSE(lock()->canSkip);
  EXPECT_TRUE(lock()->diamonds[1]->busy) << "asleep, the diamonds ignore taps";

  UseItem("DiamondGold28", "Level8/DiamondLockView/Lock/Socket3");
  EXPECT_EQ(StoryLog::count("LEVEL8_LOCK_READY"), 1u);
  EXPECT_TRUE(lock()->diamonds[1]->busy);
  h.seconds(2.6f);
  EXPECT_FALSE(lock()->diamonds[1]->busy);
  EXPECT_TRUE(lock()->canSkip);
  EXPECT_TRUE(lock()->resetTouch.get()->isEnabled);
  // The colour bars have changed sides: blue now marks where the blue pair must go.
  EXPECT_GT(lock()->blueIndicator.get()->object().localPosition().x,
            lock()->goldIndicator.get()->object().localPosition().x);
}

// Which diamonds may move from an arrangement: slots of diamonds 0..3 (Right, Right, Left, Left), the empty slot.
struct MoveCase {
  std::array<int, 4> slots;
  int empty;
  std::array<bool, 4> movable;
};

class DiamondMoves : public Level8Test, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(DiamondMoves, OneStepOrOneJumpEachItsOwnWay) {
  const MoveCase& c = GetParam();
  for (int i = 0; i < 4; ++i) lock()->diamonds[i]->position = c.slots[i];
  lock()->emptySlot = c.empty;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lock()->CanMove(*lock()->diamonds[i]), c.movable[i]) << "diamond " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, DiamondMoves,
    ::testing::Values(MoveCase{{0, 1, 3, 4}, 2, {true, true, true, true}},     // start: steps and jumps
                      MoveCase{{0, 2, 3, 4}, 1, {true, false, true, false}},   // a jump over the other colour
                      MoveCase{{1, 0, 3, 4}, 2, {true, true, true, true}},     // over the same colour too
                      MoveCase{{2, 3, 0, 1}, 4, {true, true, false, false}},   // a step and a jump to the end
                      MoveCase{{3, 0, 4, 2}, 1, {false, true, false, true}},   // a Right one in 3, 4 taken: stuck
                      MoveCase{{3, 4, 1, 2}, 0, {false, false, true, true}},   // Left ones only go left
                      MoveCase{{0, 1, 2, 3}, 4, {false, false, false, false}}  // dead end
                      ));

TEST_F(Level8Test, ABlockedDiamondOnlyClicksAndADeadEndLightsTheResetButton) {
  WakeLock();
  mw::Touchable* reset = lock()->resetTouch.get();
  EXPECT_FALSE(reset->hintEnabled);
  // Blue 0 jumps over blue 1 into the middle: nothing can move any more.
  ASSERT_TRUE(TapDiamond(0));
  h.seconds(0.3f);
  EXPECT_EQ(Positions(), (std::array<int, 4>{2, 1, 3, 4}));
  EXPECT_EQ(lock()->emptySlot, 0);
  EXPECT_TRUE(reset->hintEnabled);
  size_t clicks = playsOf("ClickDistinct");
  ASSERT_TRUE(TapDiamond(3));
  h.seconds(0.3f);
  EXPECT_EQ(Positions(), (std::array<int, 4>{2, 1, 3, 4})) << "a diamond that may not move stays";
  EXPECT_EQ(playsOf("ClickDistinct"), clicks + 1) << "but clicks";
  // The reset puts every diamond back and switches its own hint off; the button comes back after its press.
  ASSERT_TRUE(tap("Level8/DiamondLockView/ResetButton"));
  h.seconds(0.5f);
  EXPECT_EQ(Positions(), (std::array<int, 4>{0, 1, 3, 4}));
  EXPECT_EQ(lock()->emptySlot, 2);
  EXPECT_FALSE(reset->hintEnabled);
  EXPECT_TRUE(reset->isEnabled);
  for (int i = 0; i < 4; ++i)
    EXPECT_FLOAT_EQ(lock()->diamonds[i]->object().localPosition().x, lock()->slots[Positions()[i]]);
}

TEST_F(Level8Test, TheLockOpensOnceThePairsHaveChangedSides) {
  WakeLock();
  for (int d : {1, 2, 3, 1, 0, 2, 3, 0}) {
    ASSERT_TRUE(TapDiamond(d));
    h.seconds(0.3f);
  }
  EXPECT_EQ(Positions(), (std::array<int, 4>{3, 4, 0, 1}));
  EXPECT_TRUE(lock()->isComplete);
  EXPECT_EQ(Completions::of(mw::Level8::DIAMOND_LOCK_VIEW), 1u);
  // The store room's door leads into the wardrobe now; the wardrobe opens a second later with the balls.
  EXPECT_FALSE(find("Level8/StoresView/DiamondLockDoor")->getComponent<mw::Touchable>()->isEnabled);
  EXPECT_TRUE(find("Level8/StoresView/WardrobeDoor")->getComponent<mw::Touchable>()->isEnabled);
  h.seconds(1.1f);
  EXPECT_EQ(level()->currentViewId, mw::Level8::WARDROBE_VIEW);
  h.seconds(1.0f);
  EXPECT_TRUE(find("Level8/WardrobeView/CannonBallsItem")->getComponent<mw::Touchable>()->isEnabled);
}

TEST_F(Level8Test, SkippingTheLockPutsGoldLeftAndBlueRightAndCompletesOnce) {
  Enter(mw::Level8::DIAMOND_LOCK_VIEW);
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "not while its sockets are empty";
  FillSockets(4);
  h.seconds(4.5f);
  ASSERT_TRUE(TapDiamond(1));
  h.seconds(0.3f);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  h.seconds(0.3f);
  EXPECT_EQ(Positions(), (std::array<int, 4>{3, 4, 1, 0}));
  EXPECT_EQ(lock()->emptySlot, 2);
  EXPECT_TRUE(lock()->isComplete);
  EXPECT_EQ(Completions::of(mw::Level8::DIAMOND_LOCK_VIEW), 1u);
  for (int i = 0; i < 4; ++i)
    EXPECT_FLOAT_EQ(lock()->diamonds[i]->object().localPosition().x, lock()->slots[lock()->diamonds[i]->position]);
}

// --- the ships game ---

TEST_F(Level8Test, EverySideHidesFiveShipSquaresAndNoShipSpansTheBoards) {
  Enter(mw::Level8::SHIPS_GAME_VIEW);
  for (int round = 0; round < 40; ++round) {
    game()->ResetBoard();
    for (int side = 0; side < 2; ++side) {
      int ships = 0;
      for (int i = side * 5; i < side * 5 + 5; ++i)
        for (int j = 0; j < 5; ++j) ships += game()->At(i, j)->hasShip;
      EXPECT_EQ(ships, 5) << "round " << round << " side " << side;
    }
    EXPECT_EQ(game()->ships.size(), 6u);
  }
  // The two squares of a two-square ship are found on one board whatever the offset.
  for (int r = 0; r < 4; ++r)
    for (int tries = 0; tries < 10; ++tries) {
      for (auto& column : game()->board)
        for (auto* s : column) s->hasShip = false;
      ASSERT_TRUE(game()->PlaceShip(1, r, false));
      for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 5; ++j)
          if (game()->At(i, j)->hasShip) {
            EXPECT_LT(i, 5) << "rotation " << r;
          }
    }
}

TEST_F(Level8Test, TurnsAlternateAndAHitSquareCannotBeFiredAgain) {
  Enter(mw::Level8::SHIPS_GAME_VIEW);
  mw::ShipSquare* target = game()->At(7, 2);
  ASSERT_TRUE(target->active);
  game()->OnUpdate(target);
  EXPECT_TRUE(target->isHit);
  EXPECT_TRUE(game()->isEnemyTurn);
  EXPECT_FALSE(game()->At(5, 0)->active) << "no shots while the ball flies and the captain answers";
  game()->OnUpdate(game()->At(5, 0));
  EXPECT_FALSE(game()->At(5, 0)->isHit);
  h.seconds(0.8f + game()->enemyDelay + 0.8f);  // the ball, the captain's wait, his ball
  EXPECT_FALSE(game()->isEnemyTurn);
  int captainHits = 0;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) captainHits += game()->At(i, j)->isHit;
  EXPECT_EQ(captainHits, 1);
  EXPECT_TRUE(game()->At(5, 0)->active);
  // A tap on the hit square does nothing; a tap on another fires.
  size_t shots = playsOf("shoot");
  target->onTouchDown();
  EXPECT_EQ(playsOf("shoot"), shots);
  game()->At(5, 0)->onTouchDown();
  EXPECT_EQ(playsOf("shoot"), shots + 1);
}

TEST_F(Level8Test, TheCaptainNeverFiresTwiceAtOneSquareAndHisFifthHitEndsTheGame) {
  Enter(mw::Level8::SHIPS_GAME_VIEW);
  game()->ActivateSquares(false);
  std::set<std::pair<int, int>> fired;
  int shots = 0;
  while (!game()->gameOver && shots < 25) {
    game()->EnemyShot();
    h.seconds(0.9f);
    ++shots;
    int hitNow = 0;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j)
        if (game()->At(i, j)->isHit) {
          ++hitNow;
          fired.insert({i, j});
        }
    EXPECT_EQ(hitNow, shots) << "one new square each shot";
  }
  EXPECT_TRUE(game()->gameOver);
  EXPECT_EQ(game()->shipsHit, 5);
  EXPECT_EQ(playsOf("wrong"), 1u);
  EXPECT_FALSE(game()->isComplete);
  size_t before = playsOf("shoot");
  h.seconds(5);
  EXPECT_EQ(playsOf("shoot"), before) << "no shots after the loss";
  game()->OnUpdate(game()->At(6, 1));
  EXPECT_EQ(playsOf("shoot"), before) << "nor from the player";
  // Only the reset button leads on: a new game.
  ASSERT_TRUE(tap("Level8/ShipsGameView/ResetButton"));
  h.frames(2);
  EXPECT_FALSE(game()->gameOver);
  EXPECT_EQ(game()->shipsHit, 0);
  EXPECT_TRUE(game()->At(6, 1)->active);
  EXPECT_FALSE(game()->At(2, 2)->isHit);
}

TEST_F(Level8Test, SinkingTheCaptainsShipsWinsTheCompassAndOnlyThen) {
  level()->EnableView(mw::Level8::SHIPS_GAME_VIEW, true);
  Enter(mw::Level8::CAPTAIN_VIEW);
  Enter(mw::Level8::SHIPS_GAME_VIEW);
  std::vector<mw::ShipSquare*> ships;
  for (int i = 5; i < 10; ++i)
    for (int j = 0; j < 5; ++j)
      if (game()->At(i, j)->hasShip) ships.push_back(game()->At(i, j));
  ASSERT_EQ(ships.size(), 5u);
  // The player shoots first in every round: the captain has fired four times at most by the fifth hit.
  for (mw::ShipSquare* s : ships) {
    ASSERT_FALSE(game()->isComplete);
    EXPECT_EQ(inv()->GetItemOfType("Compass8"), nullptr);
    ASSERT_TRUE(s->active);
    game()->OnUpdate(s);
    h.seconds(0.8f);
    if (game()->isComplete) break;
    h.seconds(game()->enemyDelay + 0.8f);
  }
  EXPECT_TRUE(game()->isComplete);
  EXPECT_EQ(Completions::of(mw::Level8::SHIPS_GAME_VIEW), 1u);
  EXPECT_EQ(game()->enemyShipsHit, 5);
  EXPECT_EQ(level()->currentViewId, mw::Level8::SHIPS_GAME_VIEW);
  h.seconds(1.4f);
  EXPECT_EQ(level()->currentViewId, mw::Level8::CAPTAIN_VIEW);
  EXPECT_EQ(inv()->GetItemOfType("Compass8"), nullptr) << "handed over 1.6 s after the win";
  h.seconds(0.4f);
  EXPECT_NE(inv()->GetItemOfType("Compass8"), nullptr);
  EXPECT_FALSE(find("Level8/CaptainView/Compass")->activeSelf());
  EXPECT_FALSE(find("Level8/DeckView/CompassCaptain")->activeSelf());
  EXPECT_FALSE(find("Level8/CaptainView/ShipsGameDoor")->getComponent<mw::Touchable>()->isEnabled);
}

TEST_F(Level8Test, ANewGameDuringTheCaptainsWaitKeepsHisShotForTheNewBoard) {
  Enter(mw::Level8::SHIPS_GAME_VIEW);
  game()->OnUpdate(game()->At(5, 0));
  h.seconds(0.9f);  // the ball has landed; the captain waits
  ASSERT_TRUE(game()->isEnemyTurn);
  game()->ResetBoard();
  h.seconds(game()->enemyDelay + 0.9f);
  int hit = 0;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) hit += game()->At(i, j)->isHit;
  EXPECT_EQ(hit, 1);
  EXPECT_FALSE(game()->At(5, 0)->isHit);
}

// --- the helm ---

TEST(HelmHeading, MatchesWithinFifteenDegreesOnceBothAreInOneTurn) {
  struct Case {
    float arrow, wheel;
    bool match;
  };
  for (Case c : {Case{-30, 330, true}, Case{330, -30, true}, Case{0, 14.9f, true}, Case{0, 15, false},
                 Case{355, 5, false}, Case{730, 10, true}, Case{-100, 250, true}, Case{115, 60, false}})
    EXPECT_EQ(mw::HelmView::Matches(c.arrow, c.wheel), c.match) << c.arrow << " / " << c.wheel;
}

class LampOrder : public Level8Test, public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(LampOrder, SailingStartsAsTheLastLampBeginsToLight) {
  auto order = GetParam();
  Enter(mw::Level8::HELM_VIEW);
  size_t gates = playsOf("openGate");
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(helm()->sailing);
    EXPECT_FALSE(helm()->canSkip);
    helm()->LightTop(order[k], 0.5f);
    h.seconds(0.4f);
    EXPECT_FALSE(helm()->sailing) << "not before the fade starts";
    h.seconds(0.2f);
  }
  EXPECT_TRUE(helm()->sailing);
  EXPECT_TRUE(helm()->canSkip);
  EXPECT_TRUE(helm()->helm.get()->isEnabled);
  EXPECT_EQ(playsOf("openGate"), gates + 3);
  EXPECT_EQ(StoryLog::count("LEVEL8_UPDATE_TOPS"), 3u);
  // The deck's lamps follow.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(find("Level8/DeckView/TopOpen" + std::to_string(i))->activeSelf());
    EXPECT_FALSE(find("Level8/DeckView/TopClosed" + std::to_string(i))->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, LampOrder,
                         ::testing::Values(std::array<int, 3>{0, 1, 2}, std::array<int, 3>{2, 0, 1},
                                           std::array<int, 3>{1, 2, 0}));

TEST_F(Level8Test, TheShipOnlyAdvancesWhileTheWheelFollowsTheArrow) {
  Enter(mw::Level8::HELM_VIEW);
  UseItem("Compass8", "Level8/HelmView/CompassTarget");
  for (int k : {0, 2}) helm()->LightTop(k, 0);
  h.seconds(0.5f);
  ASSERT_TRUE(helm()->sailing);
  mw::Rotator* wheel = helm()->helm.get();
  mw::Rotator* arrow = helm()->compassArrow.get();
  wheel->SetRotation(arrow->currentAngle + 15);  // just outside the window
  h.seconds(2);
  EXPECT_EQ(helm()->progress, 0);
  EXPECT_EQ(helm()->timer, 0);
  eng::Vec3 shipAt = helm()->mapShip.get()->localPosition();
  wheel->SetRotation(arrow->currentAngle + 360 - 10);  // a turn further and inside it
  h.seconds(helm()->timeThreshold + 0.05f);
  EXPECT_EQ(helm()->step, 1);
  EXPECT_NEAR(helm()->progress, mw::HelmView::PROGRESS_SPEED * (helm()->timeThreshold + 0.05f), 0.002f);
  EXPECT_FLOAT_EQ(arrow->targetAngle, -30) << "the second heading";
  EXPECT_NE(helm()->mapShip.get()->localPosition().x, shipAt.x);
  EXPECT_GT(helm()->duvaduGroup.get()->localScale().x, 0.4f);
  h.seconds(1);
  EXPECT_FALSE(helm()->matching) << "the arrow has swung away to the new heading";
}

TEST_F(Level8Test, SkippingTheHelmPutsTheShipAtTheIslandAndCompletesTheLevel) {
  Enter(mw::Level8::HELM_VIEW);
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "not before the three lamps are lit";
  for (int k = 0; k < 3; ++k) helm()->LightTop(k, 0);
  h.seconds(0.5f);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(helm()->isComplete);
  EXPECT_FALSE(helm()->helm.get()->isEnabled);
  EXPECT_FLOAT_EQ(helm()->progress, 1);
  eng::Vec2 end = helm()->RouteAt(1);
  EXPECT_NEAR(helm()->mapShip.get()->localPosition().x, end.x, 1e-4);
  EXPECT_FLOAT_EQ(helm()->mapShip.get()->localRotation(), 80);
  EXPECT_FLOAT_EQ(helm()->duvaduGroup.get()->localScale().x, 1);
  EXPECT_EQ(Completions::of(mw::Level8::HELM_VIEW), 1u);
  EXPECT_FALSE(level()->IsComplete());
  h.seconds(0.6f);
  EXPECT_TRUE(level()->IsComplete());
}

// --- the rest of the ship ---

TEST_F(Level8Test, AWinchLeftHalfTurnedShowsTheStoreRoomsAnchorAtTheSameHeight) {
  Enter(STORES_VIEW);
  Enter(ANCHOR_VIEW);
  UseItem("WinchHandle8", "Level8/AnchorView/Socket");
  h.seconds(1);
  auto* winch = view<mw::AnchorView>(ANCHOR_VIEW);
  mw::Rotator* r = winch->handleRotator.get();
  ASSERT_TRUE(r->isEnabled);
  EXPECT_TRUE(find("Level8/StoresView/Handle")->activeSelf());
  eng::Vec2 c = screenOfObject("Level8/AnchorView/Handle");
  h.drag({c.x + 80, c.y}, {c.x, c.y + 80}, 0.4f);  // a quarter turn clockwise
  h.seconds(1);
  float p = r->currentProgress;
  ASSERT_GT(p, 0.05f);
  ASSERT_LT(p, 0.5f);
  EXPECT_NEAR(find("Level8/AnchorView/Anchor")->localPosition().y, -2.21f + (1 - p) * (-11.65f + 2.21f), 0.01f);
  level()->GoBack();
  h.frames(2);
  EXPECT_EQ(StoryLog::count("LEVEL8_UPDATE_ANCHOR"), 1u);
  auto* stores = view<mw::StoresView>(STORES_VIEW);
  EXPECT_NEAR(stores->anchor.get()->localPosition().y, -1.27f + (1 - p) * (-7 + 1.27f), 0.01f);
  EXPECT_NEAR(stores->rope.get()->localScale().y, 1 + (1 - p) * 5.37f, 0.01f);
  EXPECT_FLOAT_EQ(stores->reel.get()->localRotation(), r->currentAngle);
  EXPECT_EQ(StoryLog::count("LEVEL8_ANCHOR_PULLED"), 0u);
}

TEST_F(Level8Test, AKegLidLetGoShortOfTheEndStaysShut) {
  Enter(BARRELS_VIEW);
  auto* lid = get<mw::Slider>("Level8/BarrelsView/KegLid");
  Slide("Level8/BarrelsView/KegLid", {100, 0});  // a third of the way
  h.seconds(1);
  EXPECT_LT(lid->progress, 0.01f);
  EXPECT_EQ(StoryLog::count("LEVEL8_KEG_OPENED"), 0u);
  EXPECT_FALSE(get<mw::Touchable>("Level8/BarrelsView/KegDiamond")->isEnabled);
  Slide("Level8/BarrelsView/KegLid", {310, 0});
  h.seconds(1);
  EXPECT_EQ(StoryLog::count("LEVEL8_KEG_OPENED"), 1u);
  EXPECT_TRUE(get<mw::Touchable>("Level8/BarrelsView/KegDiamond")->isEnabled);
  EXPECT_FALSE(lid->isEnabled);
  EXPECT_NEAR(find("Level8/DeckView/KegLid")->localPosition().x, 0.349f, 1e-4);
}

TEST_F(Level8Test, AMapPieceFoundBeforeIsNotInTheCrateAgainAndTheEmptiedCrateCloses) {
  mw::Model::unlockedPieces[static_cast<size_t>(mw::Model::piecesOrder[8])] = true;
  Enter(CRATES_VIEW);
  Slide("Level8/CratesView/BoxLid", {-380, 0});
  h.seconds(1);
  EXPECT_EQ(StoryLog::count("LEVEL8_CRATE_OPENED"), 1u);
  EXPECT_EQ(find("Level8/CratesView/BoxLid"), nullptr) << "the lid is gone";
  EXPECT_FALSE(find("Level8/CratesView/MapPiece")->activeSelf());
  EXPECT_TRUE(get<mw::Touchable>("Level8/CratesView/KnifeBladeItem")->isEnabled);
  ASSERT_TRUE(tap("Level8/CratesView/KnifeBladeItem"));
  h.seconds(1);
  level()->GoBack();
  h.frames(2);
  EXPECT_FALSE(view<mw::View>(CRATES_VIEW)->isEnabled) << "nothing is left in it";
}

TEST_F(Level8Test, TheGoldCabinetClosesForGoodOnceItsDiamondIsTaken) {
  Enter(STORES_VIEW);
  Enter(GOLD_VIEW);
  Slide("Level8/GoldView/Teapot", {320, 0});
  h.seconds(1);
  EXPECT_EQ(StoryLog::count("LEVEL8_TEAPOT_MOVED"), 1u);
  EXPECT_NEAR(find("Level8/StoresView/Teapot")->localPosition().x, 0.34f, 1e-4);
  ASSERT_TRUE(tap("Level8/GoldView/Diamond"));
  h.seconds(1);
  EXPECT_NE(inv()->GetItemOfType("DiamondBlue28"), nullptr);
  EXPECT_FALSE(view<mw::View>(GOLD_VIEW)->isEnabled);
}

}  // namespace
