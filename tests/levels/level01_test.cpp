// Level 1 and its tutorial, played through real input on the level scene with the HUD, and the walkthrough
// scripts run through the game executable.
#include <gtest/gtest.h>

#include "game/levels/level01/cabin_views.h"
#include "game/levels/level01/ladder_views.h"
#include "game/scene/rotator.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "tests/levels/level01_fixture.h"

namespace {

using mwtest::Level1World;
using T = mw::Tutorial;

// Plays from the first tutorial step to the moment the tutorial hands over after the surfacing. With
// the map piece already owned (a replay) the locker part skips the map steps.
void PlayTutorial(Level1World& w, bool replay, std::vector<int>* steps) {
  auto note = [&] {
    if (steps && (steps->empty() || steps->back() != w.step())) steps->push_back(w.step());
  };
  ASSERT_TRUE(w.waitStep(T::START_STEP, 3));
  note();
  ASSERT_TRUE(w.tapInfoBox());
  ASSERT_TRUE(w.waitStep(T::TAP_ON_WINDOW, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("Level/ControlRoom/PeriscopeInteractable"));
  ASSERT_TRUE(w.waitStep(T::SLIDE_DOOR, 1));
  note();
  w.wait(0.6f);
  w.slide("Level/Periscope/Door", {2.6f, 0});
  ASSERT_TRUE(w.waitStep(T::BACK_BUTTON, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  ASSERT_TRUE(w.waitStep(T::GO_EXPLORE, 1));
  note();
  ASSERT_TRUE(w.tapInfoBox());
  w.wait(0.3f);
  // Free play: into the ladder room, where the wheel step starts.
  ASSERT_TRUE(w.tap("Level/ControlRoom/LadderRoomDoor"));
  ASSERT_TRUE(w.waitStep(T::COLLECT_WHEEL, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("Level/LadderRoom/Wheel"));
  ASSERT_TRUE(w.waitStep(T::USEFUL_WHEEL, 1));
  note();
  ASSERT_TRUE(w.tapInfoBox());
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level/LadderRoom/ToolRoomInteractable"));
  w.wait(0.3f);
  w.slide("Level/ToolRoom/Door2", {2.6f, 0});
  ASSERT_TRUE(w.tap("Level/ToolRoom/CabinInteractable"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level/Cabin/PillowInteractable"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level/Pillow/BunkPillow"));
  w.wait(0.8f);
  ASSERT_TRUE(w.tap("Level/Pillow/Key"));
  w.wait(1.5f);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level/Cabin/LockerInteractable"));
  ASSERT_TRUE(w.waitStep(T::USE_KEY, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tapItem("Key1"));
  ASSERT_TRUE(w.tap("Level/Locker/KeyTarget"));
  w.wait(1.5f);
  if (!replay) {
    ASSERT_TRUE(w.waitStep(T::UNLOCKED_SLIDE, 1));
    note();
    w.wait(0.6f);
  }
  w.slide("Level/Locker/Shirt1", {-3.0f, 0.2f});
  w.slide("Level/Locker/Shirt2", {-2.6f, 0});
  if (!replay) {
    ASSERT_TRUE(w.waitStep(T::COLLECT_MAP, 1));
    note();
    w.wait(0.6f);
    ASSERT_TRUE(w.tap("Level/Locker/MapPiece"));
    w.wait(2.5f);
    // The map window is the menus' part; closing it is what the tutorial hears.
    mw::EventManager::FireMapPieceEvent(mw::EventManager::MapPieceEventType::WindowClosed, 0);
    ASSERT_TRUE(w.waitStep(T::MAP_COLLECTED, 1));
    note();
    ASSERT_TRUE(w.tapInfoBox());
    w.wait(0.3f);
  }
  ASSERT_TRUE(w.tap("Level/Locker/BoxLid"));
  w.wait(0.5f);
  ASSERT_TRUE(w.tap("Level/Locker/Scissors"));
  w.wait(1.5f);
  ASSERT_TRUE(w.tap("Level/Locker/BoxOpen/TapeRoll"));
  ASSERT_TRUE(w.waitStep(T::COMBINE1, 1));
  note();
  w.wait(1.6f);
  ASSERT_TRUE(w.tapItem("Scissors1"));
  ASSERT_TRUE(w.waitStep(T::COMBINE2, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tapItem("Tape1"));
  ASSERT_TRUE(w.waitStep(T::COMBINE_END, 2));
  note();
  w.wait(1.5f);
  ASSERT_TRUE(w.has("Tape21"));
  ASSERT_TRUE(w.tapInfoBox());
  w.wait(0.3f);
  // Back to the control room and the periscope with the cut tape.
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  w.wait(0.3f);
  ASSERT_EQ(w.view(), 1);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  w.wait(0.3f);
  ASSERT_EQ(w.view(), 0);
  ASSERT_TRUE(w.tap("Level/ControlRoom/PeriscopeInteractable"));
  ASSERT_TRUE(w.waitStep(T::USE_BAND, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tapItem("Tape21"));
  ASSERT_TRUE(w.tap("Level/Periscope/TapeTarget"));
  // The drain's cut scene ends in the control room: the vent step.
  ASSERT_TRUE(w.waitStep(T::BAND_USED, 5));
  note();
  ASSERT_EQ(w.view(), 0);
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("Level/ControlRoom/Vent"));
  ASSERT_TRUE(w.waitStep(T::COLLECT_BOLT, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("Level/Vent/LooseBolt"));
  ASSERT_TRUE(w.waitStep(T::BOLT_COLLECTED, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("Level/ControlRoom/ControlPanelInteractable"));
  w.wait(0.6f);
  w.slide("Level/ControlPanel/Lever", {0, -2.3f});
  ASSERT_TRUE(w.waitStep(T::LIFTED, 12));
  note();
  ASSERT_TRUE(w.tapInfoBox());
  w.wait(0.5f);
}

// The hatch: wheel, bolt, wrench, crane, exit.
void Escape(Level1World& w) {
  ASSERT_TRUE(w.tap("Level/ControlRoom/LadderRoomDoor"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level/LadderRoom/LadderInteractable"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level/ShaftLadder/HatchInteractable"));
  w.wait(0.3f);
  ASSERT_EQ(w.view(), 7);
  ASSERT_TRUE(w.tapItem("Valve1"));
  ASSERT_TRUE(w.tap("Level/SubmarineShaft/ValveTarget"));
  w.wait(1);
  ASSERT_TRUE(w.tapItem("Bolt1"));
  ASSERT_TRUE(w.tap("Level/SubmarineShaft/BoltTarget"));
  w.wait(1);
  w.turn("Level/SubmarineShaft/BoltGroup/Wrench", -400, 3);
  w.wait(1.5f);
  ASSERT_EQ(w.find("Level/SubmarineShaft/BoltGroup/Wrench"), nullptr);
  w.turn("Level/SubmarineShaft/Crane", 300, 3);
  w.wait(4);
  ASSERT_EQ(w.view(), 1) << "the hatch opens in a cut scene in the ladder room";
  w.wait(2);
  ASSERT_TRUE(w.tap("Level/LadderRoom/LadderInteractable"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level/ShaftLadder/HatchInteractable"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level/SubmarineShaft/Exit"));
  w.wait(1);
}

TEST(Level1Tutorial, FirstPlayWalksTheStepsInOrderAndTheLevelCompletes) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  std::vector<int> steps;
  PlayTutorial(w, false, &steps);
  if (HasFatalFailure()) return;
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 9, 10, 11, 14, 15, 16, 17, 18}));
  EXPECT_FALSE(w.tutorial()->Subscribed());
  Escape(w);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(w.level()->IsComplete());
  EXPECT_TRUE(w.h().logged("Level1: through the hatch"));
}

TEST(Level1Tutorial, ReplayWithThePieceOwnedSkipsTheMapSteps) {
  Level1World w(640, 360, true);
  ASSERT_TRUE(w.loaded);
  EXPECT_EQ(w.find("Level/Locker/MapPiece"), nullptr) << "an owned piece is gone when the level starts";
  std::vector<int> steps;
  PlayTutorial(w, true, &steps);
  if (HasFatalFailure()) return;
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 14, 15, 16, 17, 18}));
  EXPECT_FALSE(w.get<mw::Slider>("Level/Locker/Shirt1")->hintEnabled);
  EXPECT_FALSE(w.get<mw::Slider>("Level/Locker/Shirt2")->hintEnabled);
}

}  // namespace
