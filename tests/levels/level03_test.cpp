// Level 3, the tower lift: the walkthrough played through real input at 16:9 and 4:3, then the rules of
// its parts: the cable puzzle, the keypad lock, the old man's cure, the lift that needs light and cables,
// the sink, the cabinet lock and skipping both puzzles through the hints window.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>

#include "game/hints/hints.h"
#include "game/levels/level03/cabinet_view.h"
#include "game/levels/level03/level3.h"
#include "game/levels/level03/lift_cables_view.h"
#include "game/levels/level03/lift_lock_view.h"
#include "game/levels/level03/lift_view.h"
#include "game/levels/level03/old_man_view.h"
#include "game/levels/level03/sink_view.h"
#include "game/levels/level03/tower_bottom_view.h"
#include "game/levels/level03/tower_top_view.h"
#include "game/levels/level03/wire.h"
#include "game/progress/game_data.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "game/scene/character.h"
#include "game/scene/rotator.h"
#include "game/scene/touchable.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::EventManager;
using mw::Level3;
using VE = EventManager::ViewEventType;

// --- the walkthrough, played by the game itself with its Main scene on a fresh data folder ---

class Level3Walkthrough : public ::testing::TestWithParam<const char*> {};

// Runs the level through PlayLevel once for each screen size and judges it from outside, by the
// exit code and the events the run reported. No view or object of the scene is read here, so a
// failure has to be traced through the run's tail, which is printed with it.
TEST_P(Level3Walkthrough, PlaysFromTheFirstViewToTheExit) {
  mwtest::GameRun r = mwtest::PlayLevel(
      3, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level03.script") + "'");
  EXPECT_EQ(r.code, 0) << r.tail();
  // Each name is looked up on its own, so the list proves that every step happened but not in
  // which order. A step added to or dropped from the script needs the same change here.
  for (const char* e :
       {"LevelStart_3", "LEVEL3_CURTAIN_OPENED", "LEVEL3_WATER_TOGGLED", "UseItem_Water_Glass13",
        "UseItem_BoltTarget3_Screwdriver3", "LEVEL3_RADIO_LID_OPENED", "LEVEL3_PILLOW_MOVED", "LEVEL3_CABINET_UNLOCKED",
        "LEVEL3_CABINET_OPENED", "UseItem_GlassTarget_Glass33", "UseItem_KeyTarget_Key3", "UseItem_FuseTarget_Fuse3",
        "LEVEL3_CABLE_PLUGGED", "UseItem_LampTarget_Lamp3", "PuzzleComplete_LiftLock", "PuzzleComplete_LiftCables",
        "LEVEL3_BUTTON_PRESSED", "LevelComplete_3"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  // A skipped puzzle ends up complete as well, so reaching the exit does not prove that the script
  // worked the locks; the absence of both skip events does.
  EXPECT_FALSE(r.sent("PuzzleSkipped_LiftLock") || r.sent("PuzzleSkipped_LiftCables")) << "solved by hand";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level3Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the level scene under the test HUD ---

using mwtest::StoryLog;

// Loads the level afresh for each test and gives short names to the views the tests ask about. The
// accessors look the view up by its id on every call and keep no pointer. A failed assertion in
// SetUp makes gtest leave out the test body, so the bodies can rely on a loaded level.
struct Level3Test : mwtest::LevelFixture {
  void SetUp() override {
    // The event list is static and outlives a single test, so it has to be emptied before the
    // exact counts below can hold.
    StoryLog::events.clear();
    ASSERT_TRUE(LoadLevel(3));
    // Subscribing after the load keeps events raised while the scene is being set up out of the
    // counts.
    EventManager::OnViewEvent.Subscribe<&StoryLog::On>();
  }
  mw::LiftCablesView* cables() const { return view<mw::LiftCablesView>(Level3::LIFT_CABLES_VIEW); }
  mw::LiftLockView* lock() const { return view<mw::LiftLockView>(Level3::LIFT_LOCK_VIEW); }
  mw::LiftView* lift() const { return view<mw::LiftView>(Level3::LIFT_VIEW); }
  std::vector<bool> Wires() const { return cables()->ToggledFlags(); }
  // The key's name completes the object path, so "7", "Enter" and "Restart" all work. The
  // assertion returns from Press only: the test records a failure but carries on with its next
  // line.
  void Press(const std::string& key) { ASSERT_TRUE(tap("Level3/LiftLock/Key" + key)) << key; }
  bool KeyDown(const std::string& key) const { return Shown("Level3/LiftLock/Key" + key + "/Down"); }
};

// --- the cable puzzle ---

TEST_F(Level3Test, AWireFlipsItselfAndTheWiresTiedToIt) {
  // Wire2 flips wires 0, 1 and 2 and leaves 3 alone, so from all off the flags become {true, true,
  // true, false}. The same tap again flips the same three back to off. Each wire's Active and
  // Inactive pictures have to swap along with its flag.
  Enter(Level3::LIFT_CABLES_VIEW);
  ASSERT_TRUE(tap("Level3/LiftCables/Wire2"));
  EXPECT_EQ(Wires(), (std::vector<bool>{true, true, true, false}));
  EXPECT_TRUE(Shown("Level3/LiftCables/Wire0/Active"));
  EXPECT_FALSE(Shown("Level3/LiftCables/Wire0/Inactive"));
  EXPECT_FALSE(Shown("Level3/LiftCables/Wire3/Active"));
  ASSERT_TRUE(tap("Level3/LiftCables/Wire2"));
  EXPECT_EQ(Wires(), (std::vector<bool>(4, false))) << "a second tap undoes the first";
  EXPECT_TRUE(Shown("Level3/LiftCables/Wire0/Inactive"));
  EXPECT_FALSE(cables()->isComplete);
}

// Wire0 gives {true, true, false, false}, as the next test also shows. Wire1 and Wire3 together
// must then change just the last two on balance, and the box completes on the third tap, with no
// separate confirmation.
TEST_F(Level3Test, EveryWireLiveSolvesTheCablesAndTheLiftButtonWakes) {
  // The box is reached by way of the lift, which is the view the test expects to be back in after
  // the solve.
  Enter(Level3::LIFT_VIEW);
  Enter(Level3::LIFT_CABLES_VIEW);
  for (const char* w : {"Wire0", "Wire1"}) ASSERT_TRUE(tap(std::string("Level3/LiftCables/") + w));
  EXPECT_FALSE(cables()->isComplete);
  ASSERT_TRUE(tap("Level3/LiftCables/Wire3"));
  EXPECT_TRUE(cables()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleComplete_LiftCables"));
  // Had the box still been taking taps, this one would have flipped wires 0 and 1 off again, and
  // the flags would no longer be all true.
  ASSERT_TRUE(tap("Level3/LiftCables/Wire0"));
  EXPECT_EQ(Wires(), (std::vector<bool>(4, true))) << "a solved box takes no more taps";
  // Back in the lift half a second later: the box is done with and the button turns yellow.
  h.seconds(0.6f);
  EXPECT_EQ(level()->currentViewId, Level3::LIFT_VIEW);
  EXPECT_TRUE(lift()->buttonActive);
  EXPECT_EQ(countNamed("CablesDoor"), 0u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown("Level3/Lift/CableOn" + std::to_string(i))) << i;
  h.seconds(1.2f);
  // Red and yellow are separate objects, told apart by their alpha. They are read about 1.8 s
  // after the solve (0.6 + 1.2), when yellow has to be full and red gone.
  EXPECT_NEAR(mw::Utils::Alpha(*find("Level3/Lift/Button/Unpressed/Yellow")), 1, 1e-3);
  EXPECT_NEAR(mw::Utils::Alpha(*find("Level3/Lift/Button/Unpressed/Red")), 0, 1e-3);
}

// The wires' flags must survive leaving the box, and the lift's pictures of them must be brought
// up to date whichever way the player leaves: first through CloseView, later by opening the lift
// directly.
TEST_F(Level3Test, TheCablesKeepTheirStateAndTheLiftMirrorsThemOnEveryClose) {
  Enter(Level3::LIFT_VIEW);
  Enter(Level3::LIFT_CABLES_VIEW);
  ASSERT_TRUE(tap("Level3/LiftCables/Wire0"));
  level()->CloseView();
  level()->OpenView(Level3::LIFT_VIEW);
  h.frames(1);
  // Opening the lift straight after CloseView must not report the same change a second time.
  EXPECT_EQ(StoryLog::count("LEVEL3_CABLES_UPDATED"), 1u);
  EXPECT_TRUE(Shown("Level3/Lift/CableOn0"));
  EXPECT_TRUE(Shown("Level3/Lift/CableOn1"));
  EXPECT_FALSE(Shown("Level3/Lift/CableOff1"));
  EXPECT_FALSE(Shown("Level3/Lift/CableOn2"));
  Enter(Level3::LIFT_CABLES_VIEW);
  EXPECT_EQ(Wires(), (std::vector<bool>{true, true, false, false})) << "reopened as it was left";
  // A second tap on Wire0 takes {true, true, false, false} back to all off, so this visit checks
  // that the lift's cables can go dark again and not just light up.
  ASSERT_TRUE(tap("Level3/LiftCables/Wire0"));
  level()->OpenView(Level3::LIFT_VIEW);
  h.frames(1);
  EXPECT_FALSE(Shown("Level3/Lift/CableOn0"));
  EXPECT_TRUE(Shown("Level3/Lift/CableOff0"));
}

// --- the keypad lock ---

TEST_F(Level3Test, ADigitCountsOnceAndAFifthIsIgnored) {
  // Traces the entry: the first 7 moves the index to 1 and the second changes nothing. Then 3, 9
  // and 5 fill the remaining slots, so the 1 finds the index at 4 and is dropped. Its key still
  // goes down, so a key that looks pressed is not proof that its digit was recorded.
  Enter(Level3::LIFT_LOCK_VIEW);
  Press("7");
  Press("7");
  EXPECT_EQ(lock()->currentKeyIndex, 1) << "a pressed digit stays down until the reset";
  for (const char* k : {"3", "9", "5", "1"}) Press(k);
  EXPECT_EQ(lock()->currentKeyIndex, 4);
  EXPECT_EQ(lock()->currentCombination, (std::vector<int>{7, 3, 9, 5})) << "the fifth digit is not recorded";
  EXPECT_TRUE(KeyDown("1"));
}

// A wrong code does not clear itself: enter comes up again, but the digits stay down and block
// those keys until Restart is pressed.
TEST_F(Level3Test, AWrongCodeBuzzesAndLeavesTheKeysDownUntilTheReset) {
  Enter(Level3::LIFT_LOCK_VIEW);
  for (const char* k : {"1", "2", "3", "4", "Enter"}) Press(k);
  h.frames(2);
  EXPECT_FALSE(lock()->isComplete);
  EXPECT_TRUE(KeyDown("1") && KeyDown("4"));
  EXPECT_FALSE(KeyDown("Enter")) << "enter springs back";
  Press("Restart");
  h.frames(2);
  for (const char* k : {"1", "2", "3", "4", "Restart"}) EXPECT_FALSE(KeyDown(k)) << k;
  // The reset has to restore three things together: the keys, the index and the slots, where 0
  // stands for no entry.
  EXPECT_EQ(lock()->currentKeyIndex, 0);
  EXPECT_EQ(lock()->currentCombination, (std::vector<int>(4, 0)));
}

// The right digits alone are not enough; the code is judged when enter is pressed. Completing the
// lock then enables both the lift view and the cable box view, and the tower's door picture
// changes later than that.
TEST_F(Level3Test, TheOldMansCodeOpensTheLiftDoor) {
  Enter(Level3::TOWER_TOP_VIEW);
  Enter(Level3::LIFT_LOCK_VIEW);
  for (const char* k : {"7", "3", "9", "5"}) Press(k);
  EXPECT_FALSE(lock()->isComplete) << "not before enter";
  Press("Enter");
  EXPECT_TRUE(lock()->isComplete);
  // The two waits read different stages: after 0.6 s the lock has closed and the views are
  // enabled, and by about 2.2 s in all the open door has replaced the closed one and can be
  // tapped.
  h.seconds(0.6f);
  EXPECT_EQ(level()->currentViewId, Level3::TOWER_TOP_VIEW);
  EXPECT_TRUE(level()->views[Level3::LIFT_VIEW]->isEnabled);
  EXPECT_TRUE(level()->views[Level3::LIFT_CABLES_VIEW]->isEnabled);
  h.seconds(1.6f);
  EXPECT_TRUE(Shown("Level3/TowerTop/OpenedDoor"));
  EXPECT_FALSE(Shown("Level3/TowerTop/ClosedDoor"));
  ASSERT_TRUE(tap("Level3/TowerTop/LiftDoor"));
  EXPECT_EQ(level()->currentViewId, Level3::LIFT_VIEW);
}

// --- the old man ---

TEST_F(Level3Test, TheOldManShiversUntilTheCureAndThenTellsTheCode) {
  // The old man is drawn twice, in his own view and in the room (view 0), and each has its own
  // shiver. Both must stop on the cure, so each check is made on both.
  auto* man = view<mw::OldManView>(Level3::OLD_MAN_VIEW);
  auto* room = view<mw::TowerBottomView>(0);
  auto* oldMan = get<mw::Character>("Level3/OldMan/OldManTouch");
  Enter(Level3::OLD_MAN_VIEW);
  EXPECT_TRUE(man->Shiver().Running());
  EXPECT_TRUE(room->Shiver().Running());
  EXPECT_EQ(oldMan->state, 0);
  // Water alone, or the pill in an empty glass, is not the cure.
  for (const char* item : {"Glass23", "Glass43"}) {
    UseItem(item, "Level3/OldMan/GlassTarget", 0.6f);
    EXPECT_FALSE(man->cureGiven) << item;
    // A glass that is refused has to stay in the inventory, otherwise the player could lose what
    // the cure is made from.
    EXPECT_TRUE(inv()->GetItemOfType(item)) << item;
  }
  EXPECT_FALSE(lock()->canSkip);
  // Choosing the cure brings the target in front of the old man for touches; anything else puts him back.
  give("Glass33");
  h.seconds(0.1f);
  ASSERT_TRUE(tapItem("Glass33"));
  // A smaller z lies in front. While the cure is selected, the target has to be nearer than the
  // old man or the tap would land on him instead.
  EXPECT_LT(find("Level3/OldMan/GlassTarget")->localPosition().z, oldMan->object().localPosition().z);
  ASSERT_TRUE(tap("Level3/OldMan/GlassTarget"));
  EXPECT_TRUE(man->cureGiven);
  EXPECT_EQ(StoryLog::count("LEVEL3_OLD_MAN_CURED"), 1u);
  EXPECT_FALSE(man->Shiver().Running());
  EXPECT_FALSE(room->Shiver().Running());
  // The room's picture changes as soon as the cure is given. The close-up follows later, inside
  // the cut scene, and is checked further down.
  EXPECT_FALSE(Shown("Level3/TowerBottom/OldManBody/Thermometer"));
  EXPECT_TRUE(Shown("Level3/TowerBottom/OldManBody/CuredFace"));
  EXPECT_TRUE(lock()->canSkip) << "with the code told, the lock may be skipped";
  // The cut scene is sampled three times after the cure: running at 0.6 s, the old man in his
  // second state at about 2.1 s, and over by about 5.1 s.
  h.seconds(0.6f);
  EXPECT_TRUE(level()->inCutScene);
  EXPECT_EQ(level()->currentViewId, Level3::OLD_MAN_VIEW);
  h.seconds(1.5f);
  EXPECT_EQ(oldMan->state, 1) << "he speaks once the thermometer is out";
  EXPECT_TRUE(Shown("Level3/OldMan/OldManBody/CuredFace"));
  EXPECT_FALSE(Shown("Level3/OldMan/OldManBody/SickFace"));
  h.seconds(3);
  EXPECT_FALSE(level()->inCutScene);
}

// --- the sink ---

TEST_F(Level3Test, TheRunningWaterFillsAGlassAndThePillGlassBecomesTheCure) {
  Enter(9);
  auto* sink = view<mw::SinkView>(9);
  // The water is its own touch target and stays disabled until the tap is opened, so a glass
  // cannot be filled early.
  EXPECT_FALSE(sink->water->isEnabled) << "no water runs yet";
  ASSERT_TRUE(tap("Level3/Sink/SinkTap"));
  EXPECT_TRUE(sink->waterActive);
  EXPECT_TRUE(Shown("Level3/Sink/WaterEffects"));
  EXPECT_TRUE(Shown("Level3/TowerBottom/WaterEffects"));
  EXPECT_FALSE(sink->sinkTap->hintEnabled);
  // Water turns Glass13 into Glass23, and Glass43 into Glass33, the glass that cures the old man.
  // Filling the first glass must not use up the water, as the second needs it too.
  UseItem("Glass13", "Level3/Sink/Water", 0.6f);
  h.seconds(0.5f);
  EXPECT_FALSE(inv()->GetItemOfType("Glass13"));
  EXPECT_TRUE(inv()->GetItemOfType("Glass23"));
  EXPECT_FALSE(sink->sinkTap->hasHint) << "the tap has done its part";
  give("Glass43");
  UseItem("Glass43", "Level3/Sink/Water", 0.6f);
  h.seconds(0.5f);
  EXPECT_TRUE(inv()->GetItemOfType("Glass33"));
}

// A hint that points at the water must not outlive it: closing the tap disables the hint's target,
// so the level has to drop the hint in the same step.
TEST_F(Level3Test, TurningTheWaterOffCancelsAHintOnTheWater) {
  Enter(9);
  auto* sink = view<mw::SinkView>(9);
  ASSERT_TRUE(tap("Level3/Sink/SinkTap"));
  give("Glass13");
  auto hint = std::make_shared<mw::Hint>();
  hint->SetData(sink->water, 9);
  level()->ActivateHint(hint);
  // Makes sure a hint is really active first; without this the later check that none is left would
  // pass for nothing.
  ASSERT_TRUE(level()->hint);
  ASSERT_TRUE(tap("Level3/Sink/SinkTap"));
  EXPECT_FALSE(sink->waterActive);
  EXPECT_FALSE(level()->hint);
  EXPECT_FALSE(sink->water->isEnabled);
}

// --- the cabinet ---

TEST_F(Level3Test, TheCabinetLockSpringsOpenPastAQuarterTurnAndShutBelowIt) {
  Enter(5);
  auto* rotator = get<mw::Rotator>("Level3/Cabinet/DoorLock");
  // Sets the angle by hand and sends Stop, the event that makes the lock decide, so the outcome
  // does not depend on how a drag is measured. 80 falls short of 90 and goes back to 0; 95 is past
  // it and runs on to 270.
  rotator->currentAngle = 80;
  rotator->DispatchEvent(mw::BaseComponent::ComponentEventType::Stop);
  EXPECT_FLOAT_EQ(rotator->targetAngle, 0);
  h.seconds(1);
  EXPECT_EQ(StoryLog::count("LEVEL3_CABINET_UNLOCKED"), 0u);
  EXPECT_FALSE(get<mw::Touchable>("Level3/Cabinet/ClosedDoors")->isEnabled);
  rotator->currentAngle = 95;
  rotator->DispatchEvent(mw::BaseComponent::ComponentEventType::Stop);
  EXPECT_FLOAT_EQ(rotator->targetAngle, 270);
  h.seconds(1);
  EXPECT_EQ(StoryLog::count("LEVEL3_CABINET_UNLOCKED"), 1u);
  // Once open, the lock can no longer be turned, and the doors behind it start taking taps. The
  // room's small copy of the lock must show the same 270 degrees.
  EXPECT_FALSE(rotator->isEnabled);
  EXPECT_TRUE(get<mw::Touchable>("Level3/Cabinet/ClosedDoors")->isEnabled);
  EXPECT_FLOAT_EQ(find("Level3/TowerBottom/CabinetLock")->localRotation(), 270);
  ASSERT_TRUE(tap("Level3/Cabinet/ClosedDoors"));
  h.seconds(0.5f);
  EXPECT_TRUE(get<mw::Touchable>("Level3/Cabinet/KeyItem")->isEnabled);
  EXPECT_TRUE(Shown("Level3/TowerBottom/KeyItem"));
  ASSERT_TRUE(tap("Level3/Cabinet/KeyItem"));
  h.seconds(0.5f);
  EXPECT_EQ(countNamed("KeyItem"), 0u) << "the room's copy goes with the key";
}

// --- the lift ---

TEST_F(Level3Test, TheLiftRefusesToMoveWithoutCablesOrLight) {
  Enter(Level3::LIFT_VIEW);
  // Without the cables the button is dead.
  ASSERT_TRUE(tap("Level3/Lift/Button"));
  EXPECT_EQ(StoryLog::count("LEVEL3_BUTTON_PRESSED"), 0u);
  EXPECT_FALSE(Shown("Level3/Lift/OwlHud/Bubble"));
  // Sends the completion event without touching a wire: the lift reacts to the event, so the cable
  // puzzle need not be played here.
  EventManager::FirePuzzleEvent(EventManager::PuzzleEventType::Complete, cables());
  h.seconds(0.1f);
  EXPECT_FALSE(lift()->liftButton->hintEnabled) << "no hint for the button in the dark";
  // In the dark the owl hoots; a second press while she speaks does not start her bubble again.
  ASSERT_TRUE(tap("Level3/Lift/Button"));
  EXPECT_EQ(StoryLog::count("LEVEL3_BUTTON_PRESSED"), 1u);
  EXPECT_TRUE(lift()->owlSpeaking);
  h.seconds(0.4f);
  // The bubble grows from nothing, so its scale shows whether it was started again: a restart
  // would put it close to zero one frame after the second press.
  float scale = find("Level3/Lift/OwlHud/Bubble")->localScale().x;
  EXPECT_GT(scale, 0.3f);
  ASSERT_TRUE(tap("Level3/Lift/Button"));
  h.frames(1);
  EXPECT_GT(find("Level3/Lift/OwlHud/Bubble")->localScale().x, 0.3f) << "not restarted from nothing";
  EXPECT_EQ(StoryLog::count("LEVEL3_LIFT_STARTED"), 0u);
  h.seconds(2.5f);
  EXPECT_FALSE(lift()->owlSpeaking);
  EXPECT_FALSE(Shown("Level3/Lift/OwlHud/Bubble"));
  // With light the lift rises and the level completes three seconds later.
  EventManager::FireViewEvent(VE::LEVEL3_LIGHT_ACTIVATED);
  EXPECT_TRUE(lift()->liftButton->hintEnabled);
  EXPECT_TRUE(Shown("Level3/Lift/HouseLit"));
  ASSERT_TRUE(tap("Level3/Lift/Button"));
  EXPECT_EQ(StoryLog::count("LEVEL3_LIFT_STARTED"), 1u);
  // The button goes dead once the lift has started, so another press cannot start the ascent or
  // its timer twice.
  EXPECT_FALSE(lift()->liftButton->isEnabled);
  EXPECT_TRUE(level()->inCutScene);
  // Brackets the three seconds: not complete at 2.5 s, complete by 3.5 s.
  h.seconds(2.5f);
  EXPECT_FALSE(level()->IsComplete());
  h.seconds(1);
  EXPECT_TRUE(level()->IsComplete());
}

// Cable and bulb go in first and the power comes last, so the lamp must look at all its conditions
// again when the fuse event arrives. The event stands in for the fuse itself, and the lift must
// learn of the light as well.
TEST_F(Level3Test, TheLightNeedsPowerTheCableAndTheBulb) {
  Enter(Level3::TOWER_TOP_VIEW);
  auto* top = view<mw::TowerTopView>(Level3::TOWER_TOP_VIEW);
  ASSERT_TRUE(tap("Level3/TowerTop/Cable1"));
  UseItem("Lamp3", "Level3/TowerTop/LampTarget", 0.6f);
  EXPECT_TRUE(top->cablePlugged && top->LampSet());
  EXPECT_FALSE(top->lightOn) << "no power yet";
  EXPECT_EQ(StoryLog::count("LEVEL3_LIGHT_ACTIVATED"), 0u);
  EventManager::FireViewEvent(VE::LEVEL3_FUSE_USED);
  EXPECT_TRUE(top->lightOn);
  EXPECT_EQ(StoryLog::count("LEVEL3_LIGHT_ACTIVATED"), 1u);
  EXPECT_TRUE(Shown("Level3/TowerTop/LampOn"));
  EXPECT_TRUE(lift()->lightOn);
}

// --- skipping the puzzles through the hints window ---

TEST_F(Level3Test, TheLockCanBeSkippedOnlyOnceTheOldManIsCured) {
  Enter(Level3::LIFT_LOCK_VIEW);
  // The skip flag is worked out by UpdateHintsList, so the list has to be updated again after the
  // cure before the flag is read.
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle);
  EventManager::FireViewEvent(VE::LEVEL3_OLD_MAN_CURED);
  // Leaves a wrong digit down on purpose: the skip has to release it before it shows 7, 3, 9 and 5
  // pressed.
  Press("1");
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(lock()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleSkipped_LiftLock"));
  for (const char* k : {"7", "3", "9", "5"}) EXPECT_TRUE(KeyDown(k)) << k;
  for (const char* k : {"1", "2", "Enter"}) EXPECT_FALSE(KeyDown(k)) << k;
}

TEST_F(Level3Test, SkippingTheCablesJoinsEveryWire) {
  Enter(Level3::LIFT_VIEW);
  Enter(Level3::LIFT_CABLES_VIEW);
  // Starts the skip from {true, true, true, false}. It has to set every wire on; merely flipping
  // all four would leave {false, false, false, true}.
  ASSERT_TRUE(tap("Level3/LiftCables/Wire2"));
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(cables()->isComplete);
  EXPECT_EQ(Wires(), (std::vector<bool>(4, true)));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown("Level3/LiftCables/Wire" + std::to_string(i) + "/Active")) << i;
  h.seconds(0.6f);
  EXPECT_EQ(level()->currentViewId, Level3::LIFT_VIEW);
  EXPECT_TRUE(Shown("Level3/Lift/CableOn3"));
}

}  // namespace
