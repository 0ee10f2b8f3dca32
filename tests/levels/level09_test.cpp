// Level 9, the canyon road: the walkthrough played through real input, then the rules of its parts:
// the car test, the map piece, the marble lock, the candles puzzle and skipping both puzzles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/levels/level09/broken_car_view.h"
#include "game/levels/level09/candle.h"
#include "game/levels/level09/candles_view.h"
#include "game/levels/level09/level9.h"
#include "game/levels/level09/marble.h"
#include "game/levels/level09/marble_lock_view.h"
#include "game/levels/level09/marble_slot.h"
#include "game/levels/level09/swing.h"
#include "game/scene/character.h"
#include "game/scene/touchable.h"
#include "tests/levels/level_fixture.h"

namespace {

// --- the walkthrough, played by the game itself with its Main scene on a fresh data folder ---

class Level9Walkthrough : public ::testing::TestWithParam<const char*> {};

TEST_P(Level9Walkthrough, PlaysFromTheFirstViewToTheExit) {
  mwtest::GameRun r = mwtest::PlayLevel(
      9, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level09.script") + "'");
  EXPECT_EQ(r.code, 0) << r.tail();
  EXPECT_NE(r.output.find("GotoLevel 9"), std::string::npos);
  for (const char* e : {"LevelStart_9", "LEVEL9_SHAFT_UNLOCKED", "LEVEL9_SHAFT_OPENED", "LEVEL9_BROKEN_HOSE_REMOVED",
                        "LEVEL9_ENGINE_FIXED", "LEVEL9_DOG_PUSHED", "PuzzleComplete_CandlesView",
                        "PuzzleComplete_MarbleLockView", "UseItem_CardTarget_Card9", "LevelComplete_9"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  EXPECT_FALSE(r.sent("PuzzleSkipped_CandlesView") || r.sent("PuzzleSkipped_MarbleLockView")) << "solved by hand";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level9Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

using mw::EventManager;
using VE = EventManager::ViewEventType;

using mwtest::StoryLog;

struct Level9Test : mwtest::LevelFixture {
  void SetUp() override {
    StoryLog::events.clear();
    ASSERT_TRUE(LoadLevel(9));
    EventManager::OnViewEvent.Subscribe<&StoryLog::On>();
  }
  // The fixture's item use, with a shorter pause after it.
  void UseItem(const std::string& item, const std::string& target) { LevelFixture::UseItem(item, target, 0.6f); }
};

// --- the car test ---

struct CarOrder : Level9Test, ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(CarOrder, TheEngineIsFixedOnceWhateverTheOrderOfTheRepairs) {
  auto* car = view<mw::BrokenCarView>(mw::Level9::BROKEN_CAR_VIEW);
  auto* candles = view<mw::Puzzle>(mw::Level9::CANDLES_VIEW);
  auto repair = [&](int which) {
    if (which == 0) EventManager::FireViewEvent(VE::LEVEL9_HOSE_REPLACED);
    if (which == 1) EventManager::FireViewEvent(VE::LEVEL9_BRACKETS_PUT);
    if (which == 2) EventManager::FirePuzzleEvent(EventManager::PuzzleEventType::Complete, candles);
  };
  auto order = GetParam();
  repair(order[0]);
  repair(order[1]);
  repair(order[0]);  // a repeated report changes nothing
  EXPECT_FALSE(car->ready);
  EXPECT_EQ(StoryLog::count("LEVEL9_ENGINE_FIXED"), 0u);
  repair(order[2]);
  EXPECT_TRUE(car->ready);
  repair(order[1]);
  EXPECT_EQ(StoryLog::count("LEVEL9_ENGINE_FIXED"), 1u);

  // The lid shuts after 2 s, the engine starts and the girl offers her card.
  auto* card = get<mw::Touchable>("Level9/BrokenCarView/Car/GirlCard");
  EXPECT_FALSE(card->isEnabled);
  h.seconds(2.5f);
  EXPECT_TRUE(card->isEnabled);
  EXPECT_TRUE(find("Level9/BrokenCarView/Car/GirlPose2")->activeSelf());
  EXPECT_EQ(get<mw::Character>("Level9/BrokenCarView/Car/Girl")->state, 1);
  EXPECT_FALSE(get<mw::Touchable>("Level9/BrokenCarView/Car/EngineDoor")->isEnabled);
  EXPECT_EQ(level()->currentViewId, mw::Level9::BROKEN_CAR_VIEW) << "the cut scene shows the car";
  EXPECT_TRUE(level()->inCutScene);
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, CarOrder,
                         ::testing::Values(std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 1},
                                           std::array<int, 3>{1, 0, 2}, std::array<int, 3>{1, 2, 0},
                                           std::array<int, 3>{2, 0, 1}, std::array<int, 3>{2, 1, 0}));

// --- the map piece ---

TEST_F(Level9Test, TheCabinetOffersTheMapPieceWithTheCandle) {
  Enter(1);
  ASSERT_TRUE(tap("Level9/CanalsView/CabinetClosed"));
  h.seconds(0.5f);
  EXPECT_TRUE(get<mw::Touchable>("Level9/CanalsView/CandleItem")->isEnabled);
  auto* map = get<mw::Touchable>("Level9/CanalsView/MapPiece");
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->isEnabled);
  EXPECT_NEAR(mw::Utils::Alpha(map->object()), 1, 1e-3);
}

struct Level9Collected : Level9Test {
  void SetUp() override {
    mw::Model::unlockedPieces.fill(false);
    mw::Model::unlockedPieces[mw::Model::piecesOrder[9]] = true;
    // The fixture's constructor cleared the pieces; the scene loads after this.
    Level9Test::SetUp();
  }
};

TEST_F(Level9Collected, APieceAlreadyOnTheMapIsNotOfferedAgain) {
  Enter(1);
  ASSERT_TRUE(tap("Level9/CanalsView/CabinetClosed"));
  h.seconds(0.5f);
  EXPECT_EQ(countNamed("MapPiece"), 0u);
  EXPECT_TRUE(get<mw::Touchable>("Level9/CanalsView/CandleItem")->isEnabled) << "the candle is still there";
}

// --- the spider ---

TEST(Level9Swing, APushGoesTheWayTheSpiderSwingsAndStopsAtTheLimit) {
  mw::Swing s;
  s.targetAngle = -70;
  s.Push(30);
  EXPECT_FLOAT_EQ(s.targetAngle, -90);
  s.targetAngle = 10;
  s.Push(30);
  EXPECT_FLOAT_EQ(s.targetAngle, 40);
  s.targetAngle = 0;
  s.Push(30);
  EXPECT_FLOAT_EQ(s.targetAngle, 30) << "at rest it swings positive";
}

TEST_F(Level9Test, TheSpiderSwingsBackAndForthLosingItsSwing) {
  Enter(1);
  auto* swing = get<mw::Swing>("Level9/CanalsView/Spider");
  float lowest = 0, highest = 0;
  for (int i = 0; i < 120; ++i) {
    h.frames(1);
    lowest = std::min(lowest, swing->angle());
    highest = std::max(highest, swing->angle());
  }
  EXPECT_GT(highest, 15);
  EXPECT_LT(lowest, -10) << "it swings back past the middle";
  EXPECT_LT(-lowest, highest) << "each swing is smaller";
}

// --- the marble lock ---

struct MarbleLockTest : Level9Test {
  mw::MarbleLockView* lock = nullptr;
  void SetUp() override {
    Level9Test::SetUp();
    lock = view<mw::MarbleLockView>(mw::Level9::MARBLE_LOCK_VIEW);
    level()->EnableView(mw::Level9::GATE_VIEW, true);  // as the extended bridge leaves it
    Enter(mw::Level9::MARBLE_LOCK_VIEW);
  }
  void PutDisks() {
    UseItem("Disk19", "Level9/MarbleLockView/BlueSocket");
    UseItem("Disk29", "Level9/MarbleLockView/GreenSocket");
    ASSERT_TRUE(lock->puzzleReady);
  }
  mw::Marble* MarbleIn(int slot) {
    int m = lock->slots[slot]->currentMarble;
    return m < 0 ? nullptr : lock->marbles[m];
  }
  eng::Vec2 Screen(int slot) {
    eng::Vec2 w = find("Level9/MarbleLockView/Slot" + std::to_string(slot))->position().xy();
    return {640 + (w.x - 2.15f) * 720 / 7.48f, 360 - w.y * 720 / 7.48f};
  }
  // Drags from a slot a share of the way towards another and lets go.
  void DragTowards(int from, int to, float share) {
    eng::Vec2 a = Screen(from), b = Screen(to);
    h.drag(a, a + (b - a) * share, 0.3f);
    h.seconds(0.5f);
  }
};

TEST_F(MarbleLockTest, NothingMovesBeforeBothDisksAreIn) {
  EXPECT_FALSE(lock->canSkip);
  UseItem("Disk19", "Level9/MarbleLockView/BlueSocket");
  EXPECT_TRUE(lock->blueRotatorPut);
  EXPECT_TRUE(find("Level9/MarbleLockView/BlueRotator")->activeSelf());
  EXPECT_FALSE(lock->canSkip) << "false after the first disk";
  EXPECT_FALSE(lock->marbles[9]->isEnabled);
  EXPECT_FALSE(lock->rotators[0]->isEnabled);
  EXPECT_EQ(StoryLog::count("LEVEL9_BLUE_ROTATOR_PUT"), 1u);
  UseItem("Disk29", "Level9/MarbleLockView/GreenSocket");
  EXPECT_TRUE(lock->canSkip);
  EXPECT_TRUE(lock->rotators[0]->isEnabled);
  EXPECT_TRUE(find("Level9/GateView/GreenRotator")->activeSelf()) << "the gate shows the turntable too";
}

TEST_F(MarbleLockTest, TheSelectedDisksSocketComesInFront) {
  give("Disk19");
  give("Disk29");
  h.seconds(0.1f);
  auto z = [&](const char* socket) { return find(std::string("Level9/MarbleLockView/") + socket)->localPosition().z; };
  ASSERT_TRUE(tapItem("Disk19"));
  EXPECT_EQ(z("BlueSocket"), mw::MarbleLockView::FRONT_DEPTH);
  EXPECT_EQ(z("GreenSocket"), 0);
  ASSERT_TRUE(tapItem("Disk29"));
  EXPECT_EQ(z("GreenSocket"), mw::MarbleLockView::FRONT_DEPTH);
  EXPECT_EQ(z("BlueSocket"), 0);
}

TEST_F(MarbleLockTest, AMarbleWithoutABridgeCannotBeDraggedUntilATurnBringsItToOne) {
  PutDisks();
  mw::Marble* top = MarbleIn(0);  // slot 0 has no groove
  ASSERT_TRUE(top);
  EXPECT_FALSE(top->isEnabled);
  DragTowards(0, 1, 1);
  EXPECT_EQ(top->slot, 1) << "the press went to the turntable, which turned";
  h.seconds(0.3f);
  EXPECT_TRUE(top->isEnabled) << "slot 1 has a groove";
  EXPECT_EQ(top->object().parent()->name(), "PinkRotator");
}

TEST_F(MarbleLockTest, ADragTowardsATakenCupStopsShortAndReturns) {
  PutDisks();
  mw::Marble* m = MarbleIn(1);  // groove to slot 5, which holds a marble
  ASSERT_TRUE(m && MarbleIn(5));
  eng::Vec2 a = Screen(1), b = Screen(5);
  h.world().input().pointerMove(a);
  h.world().input().pointerDown(a);
  h.frames(1);
  for (int i = 1; i <= 20; ++i) {
    h.world().input().pointerMove(a + (b - a) * (i / 20.0f));
    h.frames(1);
  }
  h.seconds(0.5f);
  EXPECT_TRUE(m->dragging);
  EXPECT_NEAR(m->maxPos.x, 1.05f - 0.5f, 1e-4f);
  EXPECT_NEAR(m->Position().x, 0.55f, 0.02f) << "held 0.5 short of the taken cup";
  h.world().input().pointerUp(b);
  h.seconds(0.6f);
  EXPECT_EQ(m->slot, 1);
  EXPECT_NEAR(m->Position().x, -0.8f, 0.02f);
}

TEST_F(MarbleLockTest, LessThanATenthOfTheWayReturnsHomeMoreGoesAcross) {
  PutDisks();
  ASSERT_TRUE(tap("Level9/MarbleLockView/BlueRotator"));  // slot 4 empties
  h.seconds(0.4f);
  ASSERT_EQ(MarbleIn(4), nullptr);
  mw::Marble* m = MarbleIn(8);
  ASSERT_TRUE(m);
  DragTowards(8, 4, 0.07f);
  EXPECT_EQ(m->slot, 8);
  EXPECT_EQ(MarbleIn(8), m);
  DragTowards(8, 4, 0.2f);
  EXPECT_EQ(m->slot, 4);
  EXPECT_EQ(MarbleIn(4), m);
  EXPECT_EQ(MarbleIn(8), nullptr);
  h.seconds(0.5f);
  EXPECT_NEAR(m->Position().y, 1.025f, 0.02f) << "it glides the rest of the way";
}

TEST_F(MarbleLockTest, SkippingPutsEveryMarbleHomeAndTheGatesOpen) {
  PutDisks();
  ASSERT_TRUE(level()->SkipPuzzle());
  EXPECT_TRUE(lock->isComplete);
  EXPECT_TRUE(lock->IsSolved());
  EXPECT_TRUE(h.logged("PuzzleSkipped_MarbleLockView"));
  h.seconds(1.1f);
  EXPECT_EQ(level()->currentViewId, mw::Level9::GATE_VIEW);
  auto* exit = get<mw::Touchable>("Level9/GateView/ExitDoor");
  EXPECT_FALSE(exit->isEnabled);
  h.seconds(2.1f);
  EXPECT_TRUE(exit->isEnabled);
  EXPECT_FALSE(find("Level9/BridgeView/ClosedGates")->activeSelf());
  ASSERT_TRUE(tap("Level9/GateView/ExitDoor"));
  EXPECT_TRUE(level()->IsComplete());
}

// --- the candles ---

struct CandlesTest : Level9Test {
  mw::CandlesView* puzzle = nullptr;
  void SetUp() override {
    Level9Test::SetUp();
    puzzle = view<mw::CandlesView>(mw::Level9::CANDLES_VIEW);
    Enter(mw::Level9::CANDLES_VIEW);
  }
  void Prepare() {
    UseItem("Wrench9", "Level9/CandlesView/WrenchTarget");
    h.seconds(1.5f);
    UseItem("Candle9", "Level9/CandlesView/CandleTarget");
    ASSERT_TRUE(puzzle->canSkip);
  }
  bool TapCandle(int i) { return tap("Level9/CandlesView/Candle" + std::to_string(i)); }
};

TEST_F(CandlesTest, TheNewCandleGoesInOnlyAfterTheBrokenOneIsOut) {
  EXPECT_FALSE(puzzle->canSkip);
  EXPECT_FALSE(find("Level9/CandlesView/Candle2")->activeSelf());
  UseItem("Candle9", "Level9/CandlesView/CandleTarget");
  EXPECT_TRUE(inv()->GetItemOfType("Candle9")) << "refused while the broken candle is in";
  Prepare();
  EXPECT_TRUE(find("Level9/CandlesView/Candle2")->activeSelf());
  EXPECT_TRUE(puzzle->candles[0]->isEnabled);
}

TEST_F(CandlesTest, OnlyConnectedCandlesSwapAndTheSelectionStaysOtherwise) {
  Prepare();
  auto* c3 = puzzle->candles[3];
  ASSERT_TRUE(TapCandle(3));
  EXPECT_EQ(puzzle->candle1, c3);
  ASSERT_TRUE(TapCandle(4));  // slot 3 only swaps with slot 0
  EXPECT_EQ(puzzle->candle1, c3);
  EXPECT_EQ(puzzle->candle2, nullptr);
  EXPECT_TRUE(c3->isSelected);
  ASSERT_TRUE(TapCandle(3));
  EXPECT_EQ(puzzle->candle1, nullptr) << "a second tap puts it down";
  EXPECT_FALSE(c3->isSelected);

  ASSERT_TRUE(TapCandle(3));
  ASSERT_TRUE(TapCandle(0));
  EXPECT_EQ(puzzle->candle2, puzzle->candles[0]);
  EXPECT_FALSE(puzzle->candles[1]->isEnabled) << "nothing is tapped during a swap";
  h.seconds(0.55f);
  EXPECT_EQ(c3->slot, 0);
  EXPECT_EQ(puzzle->candles[0]->slot, 3);
  h.seconds(0.8f);
  EXPECT_EQ(puzzle->candle1, nullptr);
  EXPECT_TRUE(puzzle->candles[1]->isEnabled);
  EXPECT_NEAR(c3->object().localPosition().x, -4, 0.01f) << "it stands in slot 0";
}

TEST_F(CandlesTest, TheLockCompletesWhenTheLastSwapStarts) {
  Prepare();
  const std::array<std::array<int, 2>, 8> swaps{{{0, 2}, {2, 3}, {3, 0}, {3, 4}, {0, 4}, {4, 2}, {1, 3}, {0, 1}}};
  for (size_t i = 0; i < swaps.size(); ++i) {
    ASSERT_TRUE(TapCandle(swaps[i][0]));
    ASSERT_TRUE(TapCandle(swaps[i][1]));
    if (i + 1 < swaps.size()) {
      h.seconds(1.3f);
      EXPECT_FALSE(puzzle->isComplete);
    }
  }
  h.seconds(0.55f);
  EXPECT_TRUE(puzzle->isComplete) << "complete as the arcs begin";
  EXPECT_NE(puzzle->candle1, nullptr) << "the arcs are still under way";
  h.seconds(1.0f);
  EXPECT_EQ(level()->currentViewId, mw::Level9::BROKEN_CAR_VIEW) << "the car view opens 1 s later";
  EXPECT_FALSE(get<mw::Touchable>("Level9/CarEngineView/CandlesDoor")->isEnabled);
}

TEST_F(CandlesTest, SkippingStandsEveryCandleInItsSlot) {
  Prepare();
  ASSERT_TRUE(level()->SkipPuzzle());
  EXPECT_TRUE(puzzle->isComplete);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(puzzle->candles[i]->slot, puzzle->correctSlots[i]);
    EXPECT_NEAR(puzzle->candles[i]->object().localPosition().x, -4 + 2 * puzzle->correctSlots[i], 1e-4f);
  }
  EXPECT_TRUE(view<mw::BrokenCarView>(mw::Level9::BROKEN_CAR_VIEW)->engineDone);
  EXPECT_TRUE(h.logged("PuzzleSkipped_CandlesView"));
}

}  // namespace

namespace {

struct Level9Texts : mwtest::FrameworkTest {};

TEST_F(Level9Texts, TheOpeningTextTheItemNamesAndTheGirlsLinesExist) {
  mw::Language::SetSystemLanguage("English");
  mw::Language::Init();
  for (const char* key : {"storyLevel9_1", "levelName9", "card9", "hose9", "brackets9", "candle9", "wrench9", "disk19",
                          "disk29", "canyonGirl0", "canyonGirl1", "canyonGirl2"})
    EXPECT_FALSE(mw::Language::GetText(key).empty()) << key;
  mw::Language::textItems.clear();
}

}  // namespace
