// Level 1 and its tutorial, played through real input on the level scene with the HUD, and the walkthrough
// scripts run through the game executable.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/app/engine.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/render/sprite.h"
#include "game/hints/hints.h"
#include "game/levels/level01/cabin_views.h"
#include "game/levels/level01/ladder_views.h"
#include "game/progress/game_data.h"
#include "game/progress/save_load.h"
#include "game/scene/character.h"
#include "game/scene/effects/effect_tweens.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/hint_arrow.h"
#include "game/scene/rotator.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "tests/levels/level01_fixture.h"
#include "tests/levels/level_fixture.h"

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
  ASSERT_TRUE(w.tap("Level1/ControlRoom/PeriscopeInteractable"));
  ASSERT_TRUE(w.waitStep(T::SLIDE_DOOR, 1));
  note();
  w.wait(0.6f);
  w.slide("Level1/Periscope/Door", {2.6f, 0});
  ASSERT_TRUE(w.waitStep(T::BACK_BUTTON, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  ASSERT_TRUE(w.waitStep(T::GO_EXPLORE, 1));
  note();
  ASSERT_TRUE(w.tapInfoBox());
  w.wait(0.3f);
  // Free play: into the ladder room, where the wheel step starts.
  ASSERT_TRUE(w.tap("Level1/ControlRoom/LadderRoomDoor"));
  ASSERT_TRUE(w.waitStep(T::COLLECT_WHEEL, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("Level1/LadderRoom/Wheel"));
  ASSERT_TRUE(w.waitStep(T::USEFUL_WHEEL, 1));
  note();
  ASSERT_TRUE(w.tapInfoBox());
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level1/LadderRoom/ToolRoomInteractable"));
  w.wait(0.3f);
  w.slide("Level1/ToolRoom/Door2", {2.6f, 0});
  ASSERT_TRUE(w.tap("Level1/ToolRoom/CabinInteractable"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level1/Cabin/PillowInteractable"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level1/Pillow/BunkPillow"));
  w.wait(0.8f);
  ASSERT_TRUE(w.tap("Level1/Pillow/Key"));
  w.wait(1.5f);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level1/Cabin/LockerInteractable"));
  ASSERT_TRUE(w.waitStep(T::USE_KEY, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tapItem("Key1"));
  ASSERT_TRUE(w.tap("Level1/Locker/KeyTarget"));
  w.wait(1.5f);
  if (!replay) {
    ASSERT_TRUE(w.waitStep(T::UNLOCKED_SLIDE, 1));
    note();
    w.wait(0.6f);
  }
  w.slide("Level1/Locker/Shirt1", {-3.0f, 0.2f});
  w.slide("Level1/Locker/Shirt2", {-2.6f, 0});
  if (!replay) {
    ASSERT_TRUE(w.waitStep(T::COLLECT_MAP, 1));
    note();
    w.wait(0.6f);
    ASSERT_TRUE(w.tap("Level1/Locker/MapPiece"));
    w.wait(2.5f);
    // The map window is the menus' part; closing it is what the tutorial hears.
    mw::EventManager::FireMapPieceEvent(mw::EventManager::MapPieceEventType::WindowClosed, 0);
    ASSERT_TRUE(w.waitStep(T::MAP_COLLECTED, 1));
    note();
    ASSERT_TRUE(w.tapInfoBox());
    w.wait(0.3f);
  }
  ASSERT_TRUE(w.tap("Level1/Locker/BoxLid"));
  w.wait(0.5f);
  ASSERT_TRUE(w.tap("Level1/Locker/Scissors"));
  w.wait(1.5f);
  ASSERT_TRUE(w.tap("Level1/Locker/BoxOpen/TapeRoll"));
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
  ASSERT_TRUE(w.tap("Level1/ControlRoom/PeriscopeInteractable"));
  ASSERT_TRUE(w.waitStep(T::USE_BAND, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tapItem("Tape21"));
  ASSERT_TRUE(w.tap("Level1/Periscope/TapeTarget"));
  // The drain's cut scene ends in the control room: the vent step.
  ASSERT_TRUE(w.waitStep(T::BAND_USED, 5));
  note();
  ASSERT_EQ(w.view(), 0);
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("Level1/ControlRoom/Vent"));
  ASSERT_TRUE(w.waitStep(T::COLLECT_BOLT, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("Level1/Vent/LooseBolt"));
  ASSERT_TRUE(w.waitStep(T::BOLT_COLLECTED, 1));
  note();
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("Level1/ControlRoom/ControlPanelInteractable"));
  w.wait(0.6f);
  w.slide("Level1/ControlPanel/Lever", {0, -2.3f});
  ASSERT_TRUE(w.waitStep(T::LIFTED, 12));
  note();
  ASSERT_TRUE(w.tapInfoBox());
  w.wait(0.5f);
}

// The hatch: wheel, bolt, wrench, crane, exit.
void Escape(Level1World& w) {
  ASSERT_TRUE(w.tap("Level1/ControlRoom/LadderRoomDoor"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level1/LadderRoom/LadderInteractable"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level1/ShaftLadder/HatchInteractable"));
  w.wait(0.3f);
  ASSERT_EQ(w.view(), 7);
  ASSERT_TRUE(w.tapItem("Valve1"));
  ASSERT_TRUE(w.tap("Level1/SubmarineShaft/ValveTarget"));
  w.wait(1);
  ASSERT_TRUE(w.tapItem("Bolt1"));
  ASSERT_TRUE(w.tap("Level1/SubmarineShaft/BoltTarget"));
  w.wait(1);
  w.turn("Level1/SubmarineShaft/BoltGroup/Wrench", -400, 3);
  w.wait(1.5f);
  ASSERT_EQ(w.find("Level1/SubmarineShaft/BoltGroup/Wrench"), nullptr);
  w.turn("Level1/SubmarineShaft/Crane", 300, 3);
  w.wait(4);
  ASSERT_EQ(w.view(), 1) << "the hatch opens in a cut scene in the ladder room";
  w.wait(2);
  ASSERT_TRUE(w.tap("Level1/LadderRoom/LadderInteractable"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level1/ShaftLadder/HatchInteractable"));
  w.wait(0.3f);
  ASSERT_TRUE(w.tap("Level1/SubmarineShaft/Exit"));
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
  EXPECT_EQ(w.find("Level1/Locker/MapPiece"), nullptr) << "an owned piece is gone when the level starts";
  std::vector<int> steps;
  PlayTutorial(w, true, &steps);
  if (HasFatalFailure()) return;
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 14, 15, 16, 17, 18}));
  EXPECT_FALSE(w.get<mw::Slider>("Level1/Locker/Shirt1")->hintEnabled);
  EXPECT_FALSE(w.get<mw::Slider>("Level1/Locker/Shirt2")->hintEnabled);
}

}  // namespace

namespace {

using VE = mw::EventManager::ViewEventType;

// Counts the story events fired on the bus.
struct StoryEvents {
  static inline std::map<VE, int> count;
  static void Handle(VE type, mw::View*, const mw::Value&) { ++count[type]; }
  StoryEvents() {
    count.clear();
    mw::EventManager::OnViewEvent.Subscribe<&StoryEvents::Handle>();
  }
};

// The level without its tutorial: everything touchable from the start, as after the tutorial.
void FreePlay(Level1World& w) {
  w.level()->tutorial = nullptr;
  w.wait(0.3f);
  w.level()->ActivateComponents(true);
}

void Give(Level1World& w, const std::string& item) { w.inv()->CollectItem(item, {0, 0}, true); }

void Open(Level1World& w, int view) {
  w.level()->EnableView(view, true);
  w.level()->OpenView(view);
  w.wait(0.3f);
}

TEST(Level1Tutorial, EnteringTheLadderRoomWithTheWheelOrTheLockerWithTheKeyJumpsAhead) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  ASSERT_TRUE(w.waitStep(T::START_STEP, 3));
  ASSERT_TRUE(w.tapInfoBox());
  ASSERT_TRUE(w.waitStep(T::TAP_ON_WINDOW, 1));
  // Whatever the step, the ladder room with the wheel still on the floor is the wheel step.
  Open(w, 1);
  EXPECT_EQ(w.step(), T::COLLECT_WHEEL);
  w.wait(0.6f);
  EXPECT_TRUE(w.level()->ComponentInFocus() == w.get<mw::BaseComponent>("Level1/LadderRoom/Wheel"));
  EXPECT_TRUE(w.find("Level1/Tutorial/FocusRing")->activeSelf());
  // The locker without the key changes nothing; with it, the key step.
  Open(w, 4);
  EXPECT_EQ(w.step(), T::COLLECT_WHEEL);
  Give(w, "Key1");
  Open(w, 2);
  Open(w, 4);
  EXPECT_EQ(w.step(), T::USE_KEY);
  EXPECT_EQ(w.inv()->itemOnFocus, "Key1");
}

TEST(Level1Tutorial, TheBoxTapIsIgnoredAtTheBackButtonAndCombiningSteps) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  ASSERT_TRUE(w.waitStep(T::START_STEP, 3));
  Give(w, "Scissors1");
  Give(w, "Tape1");
  // Steps 3, 9 and 10 show the tap area but wait for the back button, the scissors and the combining;
  // step 4 is an ordinary tap step, for contrast.
  for (int s : {T::BACK_BUTTON, T::COMBINE1, T::COMBINE2, T::GO_EXPLORE}) {
    SCOPED_TRACE(s);
    w.tutorial()->step = s - 1;
    w.tutorial()->StartNextStep();
    ASSERT_EQ(w.step(), s);
    ASSERT_TRUE(w.tapInfoBox());
    w.wait(0.3f);
    if (s == T::GO_EXPLORE) {
      EXPECT_FALSE(w.tutorial()->stepInProgress);
      EXPECT_FALSE(w.infoShown());
    } else {
      EXPECT_TRUE(w.tutorial()->stepInProgress);
      EXPECT_EQ(w.step(), s);
    }
  }
}

// From the step after the drain: into the vent, which starts the bolt step, and the bolt taken.
void TakeTheBoltFromTheVent(Level1World& w) {
  ASSERT_TRUE(w.waitStep(T::START_STEP, 3));
  w.tutorial()->step = T::BAND_USED - 1;
  w.tutorial()->StartNextStep();
  Open(w, 11);
  ASSERT_EQ(w.step(), T::COLLECT_BOLT);
  w.wait(0.6f);
  ASSERT_TRUE(w.tap("Level1/Vent/LooseBolt"));
  ASSERT_TRUE(w.waitStep(T::BOLT_COLLECTED, 1));
}

TEST(Level1Tutorial, TheVentNeverMovesTheTutorialBack) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  ASSERT_NO_FATAL_FAILURE(TakeTheBoltFromTheVent(w));
  Open(w, 0);
  Open(w, 11);
  EXPECT_EQ(w.step(), T::BOLT_COLLECTED);
  // Back in the main room the step points at the control panel, then at the lever.
  Open(w, 0);
  EXPECT_TRUE(w.level()->ComponentInFocus() == w.get<mw::BaseComponent>("Level1/ControlRoom/ControlPanelInteractable"));
  Open(w, 9);
  EXPECT_TRUE(w.level()->ComponentInFocus() == w.get<mw::BaseComponent>("Level1/ControlPanel/Lever"));
}

TEST(Level1Tutorial, EveryStepTextFitsTheBoxWhole) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  eng::HudText* text = w.ui->infoBox->textbox;
  ASSERT_NE(text, nullptr);
  const eng::Vec2 box = text->object().getComponent<eng::HudRect>()->sizeDelta;
  for (int s = 0; s < T::STEP_COUNT; ++s) {
    SCOPED_TRACE(s);
    const std::string story = mw::Language::GetText("tutorialText" + std::to_string(s));
    ASSERT_FALSE(story.empty());
    EXPECT_TRUE(w.h().engine().text().layout(text->style(1), story, box.x, box.y).fits) << story;
  }
}

// The ring round the target is not part of any view: it must follow the player's way through the rooms.
TEST(Level1Tutorial, TheFocusRingNeverStaysBehindInARoomThePlayerLeft) {
  {
    SCOPED_TRACE("the vent step starts in the vent");
    Level1World w(640, 360);
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.waitStep(T::START_STEP, 3));
    eng::Object* ring = w.find("Level1/Tutorial/FocusRing");
    w.tutorial()->step = T::BAND_USED - 1;
    w.tutorial()->StartNextStep();
    w.wait(0.6f);
    ASSERT_TRUE(ring->activeSelf()) << "round the vent in the control room";
    Open(w, 11);
    ASSERT_EQ(w.step(), T::COLLECT_BOLT);
    EXPECT_FALSE(ring->activeSelf()) << "not over the vent view where the control room's vent was";
    w.wait(0.4f);
    ASSERT_TRUE(ring->activeSelf());
    const eng::Vec3 bolt = w.find("Level1/Vent/LooseBolt")->position();
    EXPECT_NEAR(ring->position().x, bolt.x, 0.3f);
    EXPECT_NEAR(ring->position().y, bolt.y, 0.3f);
  }
  {
    SCOPED_TRACE("a replay: the red shirt in focus, then out of the locker");
    Level1World w(640, 360, true);
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.waitStep(T::START_STEP, 3));
    eng::Object* ring = w.find("Level1/Tutorial/FocusRing");
    Give(w, "Key1");
    Open(w, 2);
    Open(w, 4);
    ASSERT_EQ(w.step(), T::USE_KEY);
    w.wait(0.6f);
    ASSERT_TRUE(w.tapItem("Key1"));
    ASSERT_TRUE(w.tap("Level1/Locker/KeyTarget"));
    w.wait(2);
    ASSERT_FALSE(w.tutorial()->stepInProgress) << "with the piece owned the tutorial pauses here";
    w.slide("Level1/Locker/Shirt1", {-3.0f, 0.2f});
    ASSERT_TRUE(ring->activeSelf()) << "round the red shirt";
    Open(w, 2);
    EXPECT_FALSE(ring->activeSelf());
  }
}

TEST(Level1Tutorial, AQuickWayBackFromTheVentKeepsTheControlPanelInFocus) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  ASSERT_NO_FATAL_FAILURE(TakeTheBoltFromTheVent(w));
  // Back before the step's own focus is due: that focus must not take the control panel's away.
  w.wait(0.15f);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  ASSERT_EQ(w.view(), 0);
  w.wait(1);
  EXPECT_TRUE(w.level()->ComponentInFocus() == w.get<mw::BaseComponent>("Level1/ControlRoom/ControlPanelInteractable"));
}

TEST(Level1, TheLeverCannotRaiseTheSubmarineBeforeTheDrainAndRaisesItOnceAfter) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  StoryEvents events;
  FreePlay(w);
  Open(w, 9);
  auto* lever = w.get<mw::Slider>("Level1/ControlPanel/Lever");
  EXPECT_FALSE(lever->hintEnabled);
  w.slide("Level1/ControlPanel/Lever", {0, -2.3f});
  w.wait(0.5f);
  EXPECT_EQ(events.count[VE::LEVEL1_SUBMARINE_RAISED], 0);
  EXPECT_NEAR(lever->progress, 0, 1e-4) << "the stuck lever springs back";
  // The flood stands in every room it has reached, the ladder room behind the periscope's door too.
  const char* floods[] = {"Level1/ControlRoom/Water", "Level1/Periscope/Water", "Level1/LadderRoom/Water"};
  auto wet = [&w](const char* path) {
    eng::Object* water = w.find(path);
    return water && water->activeSelf() && water->getComponent<eng::Sprite>()->color.a > 0.01f;
  };
  for (const char* flood : floods) EXPECT_TRUE(wet(flood)) << flood;
  // Patch the leak: the water drains and the lever's travel opens up.
  Give(w, "Tape21");
  Open(w, 8);
  ASSERT_TRUE(w.tapItem("Tape21"));
  ASSERT_TRUE(w.tap("Level1/Periscope/TapeTarget"));
  EXPECT_EQ(events.count[VE::LEVEL1_WATER_LOWERED], 1);
  EXPECT_TRUE(w.level()->alarmStopped);
  EXPECT_FALSE(w.level()->views[8]->isEnabled);
  EXPECT_TRUE(w.level()->views[11]->isEnabled);
  EXPECT_FALSE(w.ambience("stream"));
  w.wait(4);  // the drain's cut scene
  EXPECT_FALSE(w.level()->inCutScene);
  EXPECT_TRUE(lever->hintEnabled);
  for (const char* flood : floods) EXPECT_FALSE(wet(flood)) << flood;
  ASSERT_TRUE(w.tap("Level1/ControlRoom/ControlPanelInteractable"));
  w.wait(0.3f);
  ASSERT_EQ(w.view(), 9);
  w.slide("Level1/ControlPanel/Lever", {0, -0.6f});
  EXPECT_EQ(events.count[VE::LEVEL1_SUBMARINE_RAISED], 0) << "a snap back to 0 fires nothing";
  w.slide("Level1/ControlPanel/Lever", {0, -2.3f});
  EXPECT_EQ(events.count[VE::LEVEL1_SUBMARINE_RAISED], 1);
  EXPECT_FALSE(lever->isEnabled);
  EXPECT_FALSE(w.level()->views[9]->isEnabled);
  EXPECT_FALSE(w.level()->views[11]->isEnabled);
  w.wait(1.2f);
  EXPECT_EQ(w.view(), 0) << "the surfacing is watched from the main room";
  EXPECT_TRUE(w.level()->inCutScene);
  w.wait(9);
  EXPECT_FALSE(w.level()->inCutScene);
  EXPECT_TRUE(w.ambience("ambienceNature2"));
  // The girl in the room cheers although the surfacing began while she was off screen.
  EXPECT_EQ(w.get<eng::Sprite>("Level1/ControlRoom/Girl")->picture, "Level1/Common/GirlCheer");
  EXPECT_EQ(w.get<mw::Character>("Level1/ControlRoom/Girl")->state, 1);
  EXPECT_FALSE(w.ambience("underwaterAmbience"));
  EXPECT_LT(w.find("Level1/ControlRoom/Sea")->localPosition().y, -4.9f);
  EXPECT_FLOAT_EQ(w.find("Level1/Cabin/Sea")->localPosition().y, -7.49f);
}

TEST(Level1, TheAlarmRepeatsUntilTheDrainAndThenStopsForGood) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  FreePlay(w);
  int heard = 0;
  for (int i = 0; i < 12 * 60; ++i) {
    w.h().frames(1);
    heard = std::max(heard, w.playing("alarmLoud"));
  }
  EXPECT_GE(heard, 1);
  EXPECT_TRUE(w.h().world().scheduler().isInvoking(w.level(), "AlarmLoop"));
  mw::EventManager::FireViewEvent(VE::LEVEL1_WATER_LOWERED, w.level()->views[8]);
  w.wait(6);  // any alarm already sounding dies out
  EXPECT_FALSE(w.h().world().scheduler().isInvoking(w.level(), "AlarmLoop"));
  for (int i = 0; i < 12 * 60; ++i) {
    w.h().frames(1);
    ASSERT_EQ(w.playing("alarmLoud"), 0);
  }
}

// The alarm lights go dark with the drain everywhere, also in rooms the player first enters afterwards
// (the shaft ladder is not on the way to the leak).
TEST(Level1, AfterTheDrainNoAlarmLightPulsesInAnyRoom) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  FreePlay(w);
  Give(w, "Tape21");
  Open(w, 8);
  ASSERT_TRUE(w.tapItem("Tape21"));
  ASSERT_TRUE(w.tap("Level1/Periscope/TapeTarget"));
  w.wait(5);  // the drain and its cut scene
  ASSERT_FALSE(w.level()->inCutScene);
  for (int id : {1, 2, 3, 4, 5, 6, 7}) Open(w, id);
  w.wait(1);
  int lights = 0;
  for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    for (mw::GlowEffect* glow : w.level()->views[id]->object().getComponentsInChildren<mw::GlowEffect>(true)) {
      if (!glow->object().activeSelf()) continue;  // put out by hiding it (the periscope's halo)
      ++lights;
      SCOPED_TRACE(glow->object().path());
      EXPECT_FALSE(glow->playing());
      EXPECT_LT(mw::GetAlpha(glow->object()), 0.01f);
    }
  }
  EXPECT_GE(lights, 12);
}

// The shark peeks in at random through the ladder room's porthole while the submarine lies deep, and
// no more once it is on the surface; a peek under way when it surfaces still swims off.
TEST(Level1, TheSharkStopsPeekingOnceTheSubmarineHasSurfaced) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  FreePlay(w);
  StoryEvents events;
  w.wait(30);
  EXPECT_GE(events.count[VE::LEVEL1_SHARK_PEEK], 2);
  mw::EventManager::FireViewEvent(VE::LEVEL1_SUBMARINE_RAISED, w.level()->views[0]);
  w.wait(6);
  const int before = events.count[VE::LEVEL1_SHARK_PEEK];
  w.wait(60);
  EXPECT_EQ(events.count[VE::LEVEL1_SHARK_PEEK], before);
  eng::Object* shark = w.find("Level1/LadderRoom/Shark");
  ASSERT_TRUE(shark);
  EXPECT_NEAR(shark->localPosition().x, mw::LadderRoomView::SHARK_HIDDEN.x, 0.01f);
}

TEST(Level1, TheWrenchAndTheCraneEachFireOnce) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  StoryEvents events;
  FreePlay(w);
  Give(w, "Valve1");
  Give(w, "Bolt1");
  Open(w, 7);
  // The bolt only fits once the wheel is on.
  EXPECT_FALSE(w.get<mw::Touchable>("Level1/SubmarineShaft/BoltTarget")->isEnabled);
  ASSERT_TRUE(w.tapItem("Valve1"));
  ASSERT_TRUE(w.tap("Level1/SubmarineShaft/ValveTarget"));
  w.wait(1);
  EXPECT_EQ(events.count[VE::LEVEL1_VALVE_PUT], 1);
  ASSERT_TRUE(w.tapItem("Bolt1"));
  ASSERT_TRUE(w.tap("Level1/SubmarineShaft/BoltTarget"));
  w.wait(1);
  EXPECT_EQ(events.count[VE::LEVEL1_BOLT_PUT], 1);
  auto* crane = w.get<mw::Rotator>("Level1/SubmarineShaft/Crane");
  EXPECT_FALSE(crane->isEnabled);
  w.turn("Level1/SubmarineShaft/BoltGroup/Wrench", -400, 3);
  w.wait(1.5f);
  EXPECT_EQ(events.count[VE::LEVEL1_BOLT_SCREWED], 1);
  EXPECT_TRUE(crane->isEnabled);
  EXPECT_FLOAT_EQ(crane->targetAngle, 20);
  w.turn("Level1/SubmarineShaft/Crane", 300, 3);
  w.wait(1.5f);  // the wheel eases after the finger
  EXPECT_EQ(events.count[VE::LEVEL1_HATCH_OPENED], 1);
  EXPECT_FALSE(crane->isEnabled);
  EXPECT_NEAR(w.find("Level1/SubmarineShaft/Holder1")->localRotation(), 180 * std::min(1.0f, crane->currentProgress),
              1);
  // The crane keeps reporting its angle as it settles; nothing fires again.
  w.wait(3);
  EXPECT_EQ(events.count[VE::LEVEL1_BOLT_SCREWED], 1);
  EXPECT_EQ(events.count[VE::LEVEL1_HATCH_OPENED], 1);
  EXPECT_TRUE(w.get<mw::Touchable>("Level1/SubmarineShaft/Exit")->isEnabled);
}

TEST(Level1, ThePillowViewClosesForGoodOnceTheKeyIsTaken) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  FreePlay(w);
  Open(w, 2);
  Open(w, 5);
  ASSERT_TRUE(w.tap("Level1/Pillow/BunkPillow"));
  w.wait(0.8f);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  w.wait(0.3f);
  EXPECT_TRUE(w.level()->views[5]->isEnabled) << "the key is still there";
  ASSERT_TRUE(w.tap("Level1/Cabin/PillowInteractable"));
  w.wait(0.3f);
  ASSERT_EQ(w.view(), 5);
  ASSERT_TRUE(w.tap("Level1/Pillow/Key"));
  w.wait(1.2f);
  EXPECT_TRUE(w.has("Key1"));
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  w.wait(0.3f);
  EXPECT_FALSE(w.level()->views[5]->isEnabled);
  ASSERT_TRUE(w.tap("Level1/Cabin/PillowInteractable"));
  w.wait(0.3f);
  EXPECT_EQ(w.view(), 2);
}

TEST(Level1, TheWarmRimsGoWhenThePeriscopeAndTheVentHaveNothingMoreToOffer) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  FreePlay(w);
  auto shown = [&](const std::string& path) {
    eng::Object* o = w.find(path);
    return o && o->activeInHierarchy();
  };
  const std::string periscope = "Level1/ControlRoom/PeriscopeRim", vent = "Level1/ControlRoom/Vent/Rim";
  ASSERT_EQ(w.view(), 0);
  EXPECT_TRUE(shown(periscope));
  EXPECT_FALSE(shown(vent)) << "the vent opens only after the drain";
  mw::EventManager::FireViewEvent(mw::EventManager::ViewEventType::LEVEL1_WATER_LOWERED, nullptr);
  w.wait(4);  // the drain's cut scene
  EXPECT_FALSE(shown(periscope)) << "the periscope area is closed for good";
  EXPECT_TRUE(shown(vent));
  ASSERT_TRUE(w.tap("Level1/ControlRoom/Vent"));
  w.wait(0.3f);
  ASSERT_EQ(w.view(), 11);
  ASSERT_TRUE(w.tap("Level1/Vent/LooseBolt"));
  w.wait(1.2f);
  ASSERT_TRUE(w.tap("LevelUI/BackButton"));
  w.wait(0.3f);
  ASSERT_EQ(w.view(), 0);
  EXPECT_FALSE(shown(vent)) << "nothing is left in the duct";
  ASSERT_TRUE(w.tap("Level1/ControlRoom/Vent"));
  w.wait(0.3f);
  EXPECT_EQ(w.view(), 0);
}

// A hint on a drag or a turn shows the gesture: the hand slides the way the slider is to go, or circles
// the control the way it turns; a tap keeps the pointing arrows.
TEST(Level1, HintsShowTheGestureOfASliderOrARotator) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  FreePlay(w);
  auto hint = [&](const std::string& path, int viewId) {
    if (w.level()->hint) w.level()->DeactivateHint();
    w.level()->EnableView(viewId, true);
    auto h = std::make_shared<mw::Hint>();
    h->hintType = mw::Hint::HintType::Touch;
    h->viewId = viewId;
    h->component = w.get<mw::BaseComponent>(path);
    h->name = w.find(path)->name();
    w.level()->ActivateHint(h);
    w.wait(0.5f);
  };
  eng::Object* hand = w.find("LevelUI/HintArrow/Hand");
  eng::Object* arrow = w.find("LevelUI/HintArrow/Arrow");
  auto* marker = w.get<mw::HintArrow>("LevelUI/HintArrow");
  ASSERT_TRUE(hand && arrow && marker);
  // The way the hand's slide runs on the screen, in degrees (the scene's slide is down and right).
  auto slideAngle = [&] {
    return std::remainder(std::atan2(-160.0f, 105.0f) * eng::kRadToDeg + hand->localRotation(), 360.0f);
  };

  hint("Level1/ControlPanel/Lever", 9);
  ASSERT_EQ(w.view(), 9);
  ASSERT_TRUE(hand->activeInHierarchy());
  EXPECT_FALSE(arrow->activeInHierarchy());
  EXPECT_NEAR(slideAngle(), -90, 0.5f) << "the lever is pulled down";

  hint("Level1/SubmarineShaft/Crane", 7);
  ASSERT_EQ(w.view(), 7);
  ASSERT_TRUE(marker->IsTurning());
  eng::Object* moving = hand;
  const eng::Vec3 a = moving->localPosition();
  w.wait(0.2f);
  const eng::Vec3 b = moving->localPosition();
  EXPECT_NEAR(std::hypot(a.x, a.y), mw::HintArrow::TURN_RADIUS, 0.5f);
  EXPECT_GT(a.x * b.y - a.y * b.x, 0) << "counter-clockwise, the only way the crane turns";

  w.level()->OpenView(0);
  w.wait(0.3f);
  hint("Level1/ControlRoom/ControlPanelInteractable", 0);
  EXPECT_TRUE(arrow->activeInHierarchy()) << "a tap points";
  EXPECT_FALSE(hand->activeInHierarchy());
  EXPECT_FALSE(marker->IsTurning());
}

TEST(Level1, AShirtLetGoShortOfTheEndFiresNothing) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  StoryEvents events;
  FreePlay(w);
  w.get<mw::Slider>("Level1/Locker/Shirt1")->Enable(true);
  Open(w, 2);
  Open(w, 4);
  w.slide("Level1/Locker/Shirt1", {-0.8f, 0});
  EXPECT_EQ(events.count[VE::LEVEL1_YELLOW_SHIRT_MOVED], 0);
  w.slide("Level1/Locker/Shirt1", {-3.0f, 0.2f});
  EXPECT_EQ(events.count[VE::LEVEL1_YELLOW_SHIRT_MOVED], 1);
  EXPECT_TRUE(w.get<mw::Slider>("Level1/Locker/Shirt2")->isEnabled);
  EXPECT_FLOAT_EQ(w.find("Level1/Cabin/Shirt1")->localPosition().x, -1.11f);
}

// Dragged as far as they go, the shirts end up piled on the bottom shelf, not over the locker's frame.
TEST(Level1, TheShirtsStayInsideTheLockerWhenSlidOut) {
  Level1World w(640, 360);
  ASSERT_TRUE(w.loaded);
  FreePlay(w);
  w.get<mw::Slider>("Level1/Locker/Shirt1")->Enable(true);
  Open(w, 2);
  Open(w, 4);
  w.slide("Level1/Locker/Shirt1", {-5.0f, 0.2f});
  w.slide("Level1/Locker/Shirt2", {-5.0f, 0});
  w.wait(1);
  // The locker's inside, from the view's centre: x -3.5 to 3.7.
  for (const char* shirt : {"Level1/Locker/Shirt1", "Level1/Locker/Shirt2"}) {
    SCOPED_TRACE(shirt);
    eng::Object* o = w.find(shirt);
    eng::Rect r = o->getComponent<eng::Sprite>()->localBounds();
    float x = o->localPosition().x;
    EXPECT_LT(x, -1.5f) << "slid clear of the map piece";
    EXPECT_GE(x + r.x, -3.5f - 1e-3f);
    EXPECT_LE(x + r.x + r.w, 3.7f);
  }
}

}  // namespace

namespace {

using mwtest::LevelScript;
using mwtest::RunGame;

class Level1FirstPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(Level1FirstPlay, UnderTheTutorialToTheExit) {
  mwtest::GameRun run =
      mwtest::PlayLevel(1, "--size " + std::string(GetParam()) + " --script '" + LevelScript("level01.script") + "'");
  ASSERT_EQ(run.code, 0) << run.tail();
  EXPECT_NE(run.output.find("Tutorial complete"), std::string::npos);
  auto& saved = run.saved;
  ASSERT_TRUE(saved) << "completing the level saves progress";
  EXPECT_EQ(saved->lastCompleteLevel, 1);
  EXPECT_TRUE(saved->unlockedPieces[mw::Model::piecesOrder[1]]) << "the map piece from under the red shirt";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level1FirstPlay, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

TEST(Level1Walkthrough, ReplayWithTheMapPieceAlreadyFound) {
  mwtest::TempDir data;
  mw::GameData record;
  record.lastCompleteLevel = 1;
  record.unlockedPieces[mw::Model::piecesOrder[1]] = true;
  {
    const auto bytes = mw::SerializeGameData(record);
    std::ofstream out(data.path() / ("mirthwood" + mw::SaveLoad::saveVersion + ".dat"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  mwtest::GameRun run =
      RunGame(data.path(), "--size 640x360 --level 1 --script '" + LevelScript("level01_replay.script") + "'");
  ASSERT_EQ(run.code, 0) << run.tail();
  EXPECT_EQ(run.output.find("Tutorial step 8"), std::string::npos) << "no shirt step on a replay";
  EXPECT_EQ(run.output.find("Tutorial step 12"), std::string::npos) << "no map step on a replay";
  EXPECT_NE(run.output.find("LevelComplete_1"), std::string::npos);
}

TEST(IntroWalkthrough, AFreshDataFolderStartsWithTheIntroAndItPlaysOrSkipsToTheStartScreen) {
  for (const char* script : {"intro.script", "intro_skip.script"}) {
    SCOPED_TRACE(script);
    mwtest::TempDir data;
    mwtest::GameRun run = RunGame(data.path(), "--size 640x360 --script '" + LevelScript(script) + "'");
    EXPECT_EQ(run.code, 0) << run.tail();
    EXPECT_NE(run.output.find("GotoLevel 0"), std::string::npos);
  }
}

}  // namespace
