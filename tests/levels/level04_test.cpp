// Level 4, the hospital ward: the walkthrough played through real input at both screen shapes, the
// autoplay, then the rules of its parts in its own scene: the heart monitor's six buttons, its match and
// flat line, the alarm, the nurse, the covers, the bed, the coconut, the misted mirror, the exit keypad and
// skipping both puzzles.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "game/hints/hints.h"
#include "game/inventory/inventory.h"
#include "game/levels/level04/door_lock_view.h"
#include "game/levels/level04/heart_rate_view.h"
#include "game/levels/level04/level4.h"
#include "game/levels/level04/ward_views.h"
#include "game/progress/game_data.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "game/scene/character.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/effects/wave.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::EventManager;
using mw::Level4;
using VE = EventManager::ViewEventType;
using BT = mw::HeartMonitorButton::ButtonType;

// --- the walkthrough, played by the game itself with its Main scene on a fresh data folder ---

class Level4Walkthrough : public ::testing::TestWithParam<const char*> {};

// Plays the level once for each screen size and checks the exit code and the reported events. The
// names are looked up one at a time, so their order is not tested.
TEST_P(Level4Walkthrough, PlaysFromTheFirstViewToTheExit) {
  mwtest::GameRun r = mwtest::PlayLevel(
      4, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level04.script") + "'");
  EXPECT_EQ(r.code, 0) << r.tail();
  for (const char* e :
       {"LevelStart_4", "LEVEL4_CALENDAR_REMOVED", "CollectItem_Rope4", "CollectItem_Cloth4", "LEVEL4_COVER1_OPENED",
        "UseItem_RopeTarget_Rope4", "LEVEL4_LEG_LIFTED", "LEVEL4_COVER2_OPENED", "LEVEL4_BLANKET_MOVED",
        "PuzzleComplete_HeartRateView", "CollectItem_Syringe4", "CollectItem_Key4", "UseItem_KeyTarget_Key4",
        "UseItem_SyringeTarget_Syringe4", "CollectItem_SyringeFull4", "CollectItem_Cloth24", "LEVEL4_CLOTH_USED",
        "PuzzleComplete_DoorLockView", "LevelComplete_4"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  EXPECT_FALSE(r.sent("PuzzleSkipped_HeartRateView") || r.sent("PuzzleSkipped_DoorLockView")) << "solved by hand";
  // Searches the whole event text for the prefix, so a hint for any target would be caught,
  // whatever name follows it.
  EXPECT_EQ(r.events.find("ActivatedHint_"), std::string::npos) << "played without hints";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level4Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the level's parts, in its own scene ---

using mwtest::StoryLog;

// These ids index the level's view list and are passed to Enter and OpenView, so they have to
// agree with the order of the views in the scene. Views that Level4 names itself are used through
// its own constants.
constexpr int WARD_VIEW = 0;
constexpr int BEDS_VIEW = 3;
constexpr int KEY_HOLE_VIEW = 5;
constexpr int COCONUT_VIEW = 7;
constexpr int MIRROR_VIEW = 8;
constexpr int CALENDAR_VIEW = 9;

// Loads the level for each test and adds the helpers for items, buttons and pictures. The names
// handed to the base are sound effects, which the tests count with playsOf. The log is emptied
// before the load and subscribed after it, so the counts start at zero and leave out events raised
// by loading.
struct Level4Test : mwtest::LevelFixture {
  Level4Test() : LevelFixture({"alarmShort", "wrong", "UIClick", "DoorCreak2", "woodenDoor", "ReleaseSlider"}) {}
  void SetUp() override {
    StoryLog::events.clear();
    ASSERT_TRUE(LoadLevel(4));
    EventManager::OnViewEvent.Subscribe<&StoryLog::On>();
  }
  void Use(const std::string& item, const std::string& target) {
    // Gives the item only when it is not held yet, so a test can give it earlier to check how
    // selecting it behaves and then call Use without getting a second one.
    if (!inv()->GetItemOfType(item)) give(item);
    h.seconds(0.1f);
    ASSERT_TRUE(tapItem(item)) << item;
    ASSERT_TRUE(tap(target)) << target;
    // Leaves time for the target's reaction, so waits in a test that follow a call to Use come on
    // top of this 0.8 s.
    h.seconds(0.8f);
  }
  // Reads the object's own active flag, not that of its parents, so a picture inside a closed view
  // can still count as shown. An object that does not exist counts as not shown, which lets the
  // tests use this for destroyed objects too.
  bool Shown(const std::string& path) const {
    eng::Object* o = find(path);
    return o && o->activeSelf();
  }
  // The object has to exist, as the result of find is used without a check; for something that may
  // have been destroyed use Shown.
  float Alpha(const std::string& path) const { return mw::Utils::Alpha(*find(path)); }
  mw::HeartRateView* heart() const { return view<mw::HeartRateView>(Level4::HEART_RATE_VIEW); }
  mw::DoorLockView* lock() const { return view<mw::DoorLockView>(Level4::DOOR_LOCK_VIEW); }
  mw::NurseView* nurse() const { return view<mw::NurseView>(Level4::NURSE_VIEW); }
  mw::HeartMonitorButton* button(const std::string& name) const {
    return get<mw::HeartMonitorButton>("Level4/HeartRateView/Button" + name);
  }
  // Holds a monitor button down through real input for a number of frames, then lets go.
  void Hold(const std::string& name, int frames) {
    // A drag that starts and ends at the same point is a plain hold. The frames become seconds at
    // 60 a second, so 5 frames last about 0.083 s. The extra frame lets the release take effect
    // before the caller reads anything.
    eng::Vec2 at = screenOfObject("Level4/HeartRateView/Button" + name);
    h.drag(at, at, static_cast<float>(frames) / 60.0f);
    h.frames(1);
  }
  bool Enabled(const std::string& path) const {
    auto* c = get<mw::BaseComponent>(path);
    // A missing component reads as disabled, so a false result does not prove that the object is
    // still there.
    return c && c->isEnabled;
  }
  void PressKey(const std::string& key) { ASSERT_TRUE(tap("Level4/DoorLockView/Key" + key)) << key; }
};

// --- the heart monitor ---

struct ButtonCase {
  // One row for each monitor button. The name completes both the object's path and the test's
  // name, and the type is compared with the one set in the scene, so that a row cannot silently
  // test the wrong button.
  const char* name;
  BT type;
  float amplitude;  // where the patient's wave's target amplitude ends after a long hold
  float position;   // and its position
};

struct HeartButtons : Level4Test, ::testing::WithParamInterface<ButtonCase> {};

// Calls the button's touch handlers directly so that the hold lasts for an exact number of frames.
// The button registers itself as currentPressed, and the patient's wave then moves a little every
// frame until the release clears it again.
TEST_P(HeartButtons, AHeldButtonMovesThePatientsWaveFrameByFrameUpToItsLimit) {
  const ButtonCase c = GetParam();
  Enter(Level4::HEART_RATE_VIEW);
  mw::Wave* wave = heart()->wave1;
  ASSERT_TRUE(wave);
  // The table's end values count from this start, amplitude 0.1 and position 1; if the scene's
  // start changes, the rows for buttons that leave a value alone change with it.
  EXPECT_NEAR(wave->targetAmplitude, 0.1f, 1e-5f);
  EXPECT_NEAR(wave->targetPosition.x, 1.0f, 1e-5f);
  auto* b = button(c.name);
  ASSERT_EQ(b->type, c.type);
  b->onTouchDown();
  EXPECT_EQ(heart()->currentPressed, b);
  EXPECT_TRUE(b->pressedState->activeSelf());
  float lastAmp = wave->targetAmplitude, lastPos = wave->targetPosition.x;
  // 300 frames must be enough for the longest way: Left goes from 1 to -2.85, a distance of 3.85,
  // so it needs at least about 0.013 a frame to arrive.
  for (int i = 0; i < 300; ++i) {
    h.frames(1);
    float amp = wave->targetAmplitude, pos = wave->targetPosition.x;
    // The limits are checked on every frame and not just at the end, so a wave that overshot and
    // was then pulled back would fail. The small slack is for float rounding.
    ASSERT_GE(amp, mw::HeartRateView::MIN_AMPLITUDE - 1e-5f);
    ASSERT_LE(amp, mw::HeartRateView::MAX_AMPLITUDE + 1e-5f);
    ASSERT_GE(pos, mw::HeartRateView::MIN_POSITION - 1e-5f);
    ASSERT_LE(pos, mw::HeartRateView::MAX_POSITION + 1e-5f);
    if (c.type == BT::Left) {
      ASSERT_LE(pos, lastPos);
    }
    if (c.type == BT::Right) {
      ASSERT_GE(pos, lastPos);
    }
    if (c.type == BT::Up) {
      ASSERT_GE(amp, lastAmp - 1e-5f);
    }
    lastAmp = amp;
    lastPos = pos;
  }
  EXPECT_NEAR(wave->targetAmplitude, c.amplitude, 1e-3f) << c.name;
  EXPECT_NEAR(wave->targetPosition.x, c.position, 1e-3f) << c.name;
  b->onTouchUp();
  EXPECT_EQ(heart()->currentPressed, nullptr);
  EXPECT_FALSE(b->pressedState->activeSelf());
  // None of the rows ends near the reference height of 0.5; the closest is Up at 0.75. Letting go
  // therefore must not complete the puzzle.
  EXPECT_FALSE(heart()->isComplete);
}

// Plus and Minus are expected to end where they began, at 0.1 and 1: holding them must change
// neither the height nor the position.
INSTANTIATE_TEST_SUITE_P(SixButtons, HeartButtons,
                         ::testing::Values(ButtonCase{"Up", BT::Up, 0.75f, 1}, ButtonCase{"Down", BT::Down, 0.05f, 1},
                                           ButtonCase{"Left", BT::Left, 0.1f, -2.85f},
                                           ButtonCase{"Right", BT::Right, 0.1f, 1.65f},
                                           ButtonCase{"Plus", BT::Plus, 0.1f, 1},
                                           ButtonCase{"Minus", BT::Minus, 0.1f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets the height first and then runs the position through the match with the button held. Only
// the release may complete the puzzle, so a player cannot win by sweeping across the right place.
TEST_F(Level4Test, TheWaveMatchesOnlyBetweenPressesAndOnlyWithTheRightHeight) {
  Enter(Level4::HEART_RATE_VIEW);
  mw::Wave* wave = heart()->wave1;
  mw::Wave* reference = heart()->wave2;
  ASSERT_TRUE(wave && reference);
  // Four taps of Up, each once the wave has settled, bring it from 0.1 to 0.52 (the reference is 0.5).
  for (int i = 0; i < 4; ++i) {
    Hold("Up", 1);
    h.seconds(0.6f);
  }
  // 0.52 against 0.5 is a difference of 0.02, so the height already fits and only the position is
  // left to decide the outcome.
  EXPECT_NEAR(wave->targetAmplitude, reference->targetAmplitude, mw::HeartRateView::WAVE_THRESHOLD);
  // Held through the reference's place the wave does not stop there.
  auto* left = button("Left");
  left->onTouchDown();
  float distance = wave->targetPosition.x - reference->targetPosition.x;
  // Left moves the wave by positionIncrement a frame, so the distance divided by it, rounded to a
  // whole number, is the frame on which the wave is nearest to the reference.
  int framesToReference = static_cast<int>(std::lround(distance / heart()->positionIncrement));
  h.frames(framesToReference);
  EXPECT_NEAR(wave->targetPosition.x, reference->targetPosition.x, 0.03f);
  EXPECT_FALSE(heart()->isComplete) << "never in the middle of a press";
  left->onTouchUp();
  // The match is looked for in the frame update, so one frame has to pass after the release before
  // the puzzle reads as complete.
  h.frames(1);
  EXPECT_TRUE(heart()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleComplete_HeartRateView"));
}

// Brackets the height tolerance with the position exact: 0.08 too high is refused even after half
// a second of checks, while 0.06 too low is accepted on the next frame.
TEST_F(Level4Test, APositionMatchWithTheHeightOffDoesNotComplete) {
  Enter(Level4::HEART_RATE_VIEW);
  mw::Wave* wave = heart()->wave1;
  mw::Wave* reference = heart()->wave2;
  wave->SetPosition(reference->targetPosition.x);
  wave->SetAmplitude(reference->targetAmplitude + 0.08f);
  h.seconds(0.5f);
  EXPECT_FALSE(heart()->isComplete);
  wave->SetAmplitude(reference->targetAmplitude - 0.06f);
  h.frames(1);
  EXPECT_TRUE(heart()->isComplete) << "within the tolerance";
}

TEST_F(Level4Test, TheMonitorFlatLinesOnceAndTheAlarmGoesOffOnce) {
  Enter(Level4::HEART_RATE_VIEW);
  // Puts the wave on the reference through its setters, since the buttons have their own tests.
  // What follows is timed from the match.
  heart()->wave1->SetPosition(heart()->wave2->targetPosition.x);
  heart()->wave1->SetAmplitude(heart()->wave2->targetAmplitude);
  h.frames(1);
  ASSERT_TRUE(heart()->isComplete);
  // Brackets the flat line between 0.9 s and 1.1 s after the match. All three waves then turn red,
  // the two main ones drop to zero height and the lamps change from green to red.
  h.seconds(0.9f);
  EXPECT_FALSE(heart()->FlatLined());
  h.seconds(0.2f);
  EXPECT_TRUE(heart()->FlatLined());
  for (mw::Wave* w : {heart()->wave1, heart()->wave2, heart()->reflectedWave})
    EXPECT_EQ(w->lr->color, (eng::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(heart()->wave1->targetAmplitude, 0);
  EXPECT_FLOAT_EQ(heart()->wave2->targetAmplitude, 0);
  for (auto* g : heart()->greenLamps) EXPECT_FALSE(g->playing());
  for (auto* r : heart()->redLamps) EXPECT_TRUE(r->playing());
  // Now 2.2 s after the match: the blinking starts later than the flat line, so it is checked
  // apart from it.
  h.seconds(1.1f);
  EXPECT_TRUE(heart()->wave1Blinkable->active());
  EXPECT_TRUE(heart()->reflectedWaveBlinkable->active());
  // 3.5 s after the match the ward is shown in a cut scene; at 4 s the alarm sounds and the nurse runs.
  h.seconds(1.5f);
  EXPECT_TRUE(level()->inCutScene);
  EXPECT_EQ(level()->currentViewId, WARD_VIEW);
  EXPECT_EQ(playsOf("alarmShort"), 0u);
  h.seconds(0.5f);
  EXPECT_EQ(playsOf("alarmShort"), 1u);
  EXPECT_TRUE(nurse()->Alarmed());
  EXPECT_TRUE(get<mw::GlowEffect>("Level4/WardRoomView/Alarm")->playing());
  EXPECT_TRUE(get<mw::GlowEffect>("Level4/BedsView/MonitorGlow")->playing());
  EXPECT_TRUE(Shown("Level4/BedsView/Nurse2"));
  EXPECT_FALSE(Enabled("Level4/BedsView/MonitorDoor"));
  // The ward's two nurse pictures trade places by alpha, so they are given until 5.7 s before they
  // are read.
  h.seconds(1.5f);
  EXPECT_NEAR(Alpha("Level4/WardRoomView/Nurse2"), 1, 0.01f);
  EXPECT_NEAR(Alpha("Level4/WardRoomView/Nurse1"), 0, 0.01f);
  // The nurse is gone from her desk: the key and the syringe are free.
  EXPECT_FALSE(Shown("Level4/NurseView/Nurse"));
  EXPECT_TRUE(Shown("Level4/NurseView/Nurse2"));
  EXPECT_TRUE(Enabled("Level4/NurseView/KeyItem"));
  EXPECT_TRUE(Enabled("Level4/NurseView/SyringeItem"));
  // The block takes the taps meant for the syringe while the nurse is at her desk. It has to be
  // gone altogether for the enabled item to be within reach.
  EXPECT_EQ(countNamed("SyringeBlock"), 0u);
  EXPECT_FALSE(Enabled("Level4/NurseView/MonitorDoor"));
  // Waits well beyond the whole sequence to catch an alarm that repeats, for instance if the
  // completed monitor were to match again on later frames.
  h.seconds(10);
  EXPECT_EQ(playsOf("alarmShort"), 1u) << "the alarm goes off once";
  EXPECT_TRUE(heart()->wave1Blinkable->active()) << "the flat line blinks for ever";
}

TEST_F(Level4Test, SkippingTheMonitorThroughTheHintsWindowFlatLinesIt) {
  Enter(Level4::HEART_RATE_VIEW);
  // Moves the wave away from the reference first, so Matches below can hold only if the skip
  // itself lines the wave up.
  Hold("Right", 5);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(heart()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleSkipped_HeartRateView"));
  EXPECT_TRUE(heart()->Matches());
  EXPECT_FALSE(button("Right")->pressedState->activeSelf());
  // A skip has to start the same timed sequence as a solve: flat line after about a second, alarm
  // by 4.6 s.
  h.seconds(1.1f);
  EXPECT_TRUE(heart()->FlatLined());
  h.seconds(3.5f);
  EXPECT_TRUE(nurse()->Alarmed());
}

// --- the nurse ---

TEST_F(Level4Test, TheNurseIsCrossForAWhileAndIgnoresTouchesUntilSheCalmsDown) {
  Enter(Level4::NURSE_VIEW);
  auto* character = get<mw::Character>("Level4/NurseView/Nurse");
  ASSERT_TRUE(tap("Level4/NurseView/Nurse"));
  h.seconds(0.4f);
  EXPECT_TRUE(nurse()->Reacting());
  EXPECT_FALSE(character->isEnabled);
  EXPECT_FALSE(Enabled("Level4/NurseView/SyringeBlock"));
  EXPECT_NEAR(Alpha("Level4/NurseView/Nurse/NurseExpression2"), 1, 0.01f);
  EXPECT_NEAR(Alpha("Level4/NurseView/NurseHand1"), 1, 0.01f) << "only the syringe makes her raise her hand";
  // Taps the syringe in the middle of the reaction. Had it been accepted, state would have become
  // 1 and the second hand would have appeared, as they do later when she is calm.
  ASSERT_TRUE(tap("Level4/NurseView/SyringeBlock"));
  h.seconds(0.4f);
  EXPECT_EQ(character->state, 0) << "a touch while she is cross does nothing";
  EXPECT_NEAR(Alpha("Level4/NurseView/NurseHand2"), 0, 0.01f);
  h.seconds(3);
  EXPECT_FALSE(nurse()->Reacting());
  EXPECT_TRUE(character->isEnabled);
  EXPECT_NEAR(Alpha("Level4/NurseView/Nurse/NurseExpression1"), 1, 0.01f);

  // The syringe: she speaks her second line and raises her hand.
  ASSERT_TRUE(tap("Level4/NurseView/SyringeBlock"));
  h.seconds(0.4f);
  EXPECT_EQ(character->state, 1);
  EXPECT_NEAR(Alpha("Level4/NurseView/NurseHand2"), 1, 0.01f);
  EXPECT_FALSE(Enabled("Level4/NurseView/SyringeItem")) << "the syringe stays hers";
  // Leaving the view calms her at once.
  level()->OpenView(WARD_VIEW);
  h.seconds(0.1f);
  EXPECT_FALSE(nurse()->Reacting());
  EXPECT_TRUE(character->isEnabled);
  EXPECT_EQ(character->state, 0);
  EXPECT_NEAR(Alpha("Level4/NurseView/NurseHand1"), 1, 0.01f);
  EXPECT_NEAR(Alpha("Level4/NurseView/Nurse/NurseExpression2"), 0, 0.01f);
}

// Lets the alarm arrive after a reaction has begun. Calming down normally enables the nurse again,
// and that must not happen once she has run off.
TEST_F(Level4Test, AfterTheAlarmTheNurseNoLongerReactsAndTheSyringeIsFree) {
  Enter(Level4::NURSE_VIEW);
  ASSERT_TRUE(tap("Level4/NurseView/Nurse"));
  h.seconds(0.2f);
  heart()->SkipPuzzle();
  // The alarm comes about 4 s after the monitor is complete, so 4.2 s is just past it. The further
  // 4 s cover any calming down that might still be due.
  h.seconds(4.2f);
  ASSERT_TRUE(nurse()->Alarmed());
  h.seconds(4);
  EXPECT_FALSE(get<mw::Character>("Level4/NurseView/Nurse")->isEnabled) << "her calming down does not bring her back";
  // The alarm's cut scene has moved the player to the ward, so the nurse's view has to be entered
  // again before the items can be tapped.
  Enter(Level4::NURSE_VIEW);
  ASSERT_TRUE(tap("Level4/NurseView/SyringeItem"));
  h.seconds(0.2f);
  ASSERT_TRUE(tap("Level4/NurseView/KeyItem"));
  h.seconds(1.5f);
  EXPECT_TRUE(inv()->GetItemOfType("Syringe4"));
  EXPECT_TRUE(inv()->GetItemOfType("Key4"));
}

// --- the covers, the bed ---

struct CoverFrom : Level4Test, ::testing::WithParamInterface<int> {};

// The same towel hangs in the bed view and in the nurse's view. Taking it off in either must
// remove both, enable both ways to the monitor and free the blanket, whichever view the player
// starts from.
TEST_P(CoverFrom, TheMonitorsTowelComesOffInBothViewsAndTheWardShowsItOnce) {
  int from = GetParam();
  std::string other = from == BEDS_VIEW ? "NurseView" : "BedsView";
  std::string here = from == BEDS_VIEW ? "BedsView" : "NurseView";
  Enter(from);
  ASSERT_TRUE(tap("Level4/" + here + "/Cover2"));
  h.seconds(0.5f);
  // One tap may report the event once or twice, as two covers share it; the limit of two shows
  // that they do not set each other off without end.
  EXPECT_LE(StoryLog::count("LEVEL4_COVER2_OPENED"), 2u);
  EXPECT_GE(StoryLog::count("LEVEL4_COVER2_OPENED"), 1u);
  for (const std::string& v : {here, other}) {
    EXPECT_FALSE(Shown("Level4/" + v + "/Cover2")) << v;
    EXPECT_TRUE(Enabled("Level4/" + v + "/MonitorDoor")) << v;
  }
  EXPECT_TRUE(Enabled("Level4/BedsView/Blanket"));
  EXPECT_TRUE(Shown("Level4/WardRoomView/Cover2Opened"));
  EXPECT_FALSE(Shown("Level4/WardRoomView/Cover2"));
  Enter(from == BEDS_VIEW ? Level4::NURSE_VIEW : BEDS_VIEW);
  // The result of the tap is left unchecked because the cover is already gone here. What counts is
  // that trying does not raise the number of events past two.
  tap("Level4/" + other + "/Cover2");
  h.seconds(0.5f);
  EXPECT_LE(StoryLog::count("LEVEL4_COVER2_OPENED"), 2u);
}

INSTANTIATE_TEST_SUITE_P(EitherView, CoverFrom, ::testing::Values(BEDS_VIEW, Level4::NURSE_VIEW),
                         [](const auto& info) { return std::string(info.param == BEDS_VIEW ? "Bed" : "Nurse"); });

// Two targets share one place over the bed, and z decides which gets the touch: -3 is in front and
// 0 behind. The rope target moves forward only while the rope is selected, and the sound target
// returns for any other item.
TEST_F(Level4Test, TheRopeTargetComesForwardOnlyWithTheRopeAndTheLegRisesIntoTheNewSling) {
  auto z = [&](const char* name) { return find(std::string("Level4/BedsView/") + name)->localPosition().z; };
  Enter(BEDS_VIEW);
  give("Rope4");
  give("Key4");
  EXPECT_FLOAT_EQ(z("SoundTarget"), -3);
  EXPECT_FALSE(Enabled("Level4/BedsView/RopeTarget")) << "under the towel";
  ASSERT_TRUE(tap("Level4/BedsView/Cover1"));
  h.seconds(0.5f);
  EXPECT_EQ(StoryLog::count("LEVEL4_COVER1_OPENED"), 1u);
  EXPECT_TRUE(Shown("Level4/WardRoomView/Cover1Opened"));
  EXPECT_TRUE(Enabled("Level4/BedsView/RopeTarget") && Enabled("Level4/BedsView/SoundTarget"));
  ASSERT_TRUE(tapItem("Rope4"));
  h.frames(1);
  EXPECT_FLOAT_EQ(z("RopeTarget"), -3);
  EXPECT_FLOAT_EQ(z("SoundTarget"), 0);
  ASSERT_TRUE(tapItem("Key4"));
  h.frames(1);
  EXPECT_FLOAT_EQ(z("SoundTarget"), -3) << "another item puts the sound target in front again";
  ASSERT_TRUE(tapItem("Key4"));
  h.frames(1);
  EXPECT_FALSE(Enabled("Level4/BedsView/ManTarget"));
  Use("Rope4", "Level4/BedsView/RopeTarget");
  EXPECT_EQ(StoryLog::count("LEVEL4_ROPE_PUT"), 1u);
  EXPECT_FALSE(Shown("Level4/BedsView/RopeBroken"));
  EXPECT_TRUE(Shown("Level4/WardRoomView/Rope"));
  EXPECT_FALSE(Shown("Level4/WardRoomView/RopeBroken"));
  // With the rope in place the touch moves on to the man's target and the sound target is switched
  // off, so the next tap lifts the leg instead of making a noise.
  EXPECT_TRUE(Enabled("Level4/BedsView/ManTarget"));
  EXPECT_FALSE(Enabled("Level4/BedsView/SoundTarget"));
  ASSERT_TRUE(tap("Level4/BedsView/ManTarget"));
  h.seconds(0.5f);
  EXPECT_EQ(StoryLog::count("LEVEL4_LEG_LIFTED"), 1u);
  // The lifted pose is rotation 0 for the leg and full height, scale 1, for the rope. The ward's
  // small copies must end in the same pose as the close-up.
  EXPECT_NEAR(find("Level4/BedsView/Leg")->localRotation(), 0, 0.01f);
  EXPECT_NEAR(find("Level4/BedsView/RopeUsed")->localScale().y, 1, 0.01f);
  EXPECT_NEAR(find("Level4/WardRoomView/Leg")->localRotation(), 0, 0.01f);
  EXPECT_NEAR(find("Level4/WardRoomView/Rope")->localScale().y, 1, 0.01f);
}

// --- the coconut ---

TEST_F(Level4Test, ThePlungerDrawsTheMilkAndTheCoconutCannotBeReopened) {
  auto* coconut = view<mw::CoconutView>(COCONUT_VIEW);
  Enter(BEDS_VIEW);
  ASSERT_TRUE(tap("Level4/BedsView/Cover2"));
  h.seconds(0.5f);
  // The blanket lies over the coconut and is free to slide only after the towel is off, which is
  // why Cover2 is tapped first.
  Slide("Level4/BedsView/Blanket", {-300, 0});
  EXPECT_EQ(StoryLog::count("LEVEL4_BLANKET_MOVED"), 1u);
  EXPECT_FALSE(Enabled("Level4/BedsView/Blanket"));
  ASSERT_TRUE(tap("Level4/BedsView/CoconutDoor"));
  h.frames(2);
  ASSERT_EQ(level()->currentViewId, COCONUT_VIEW);
  auto* liquid = find("Level4/CoconutView/Coconut/Liquid");
  EXPECT_NEAR(liquid->localPosition().y, coconut->maxLiquidLevel, 1e-4f);
  Use("Syringe4", "Level4/CoconutView/SyringeTarget");
  ASSERT_TRUE(Shown("Level4/CoconutView/Syringe"));
  auto* plunger = get<mw::Slider>("Level4/CoconutView/Syringe/Plunger");
  ASSERT_TRUE(plunger->isEnabled);
  // Checks the formula without the plunger: halfway gives 0.57 + 0.22 = 0.79, and a value beyond
  // the end of the stroke is held at the lowest level, 0.57, instead of sinking further.
  EXPECT_FLOAT_EQ(coconut->LiquidLevel(0.5f), 0.57f + 0.5f * 0.44f);
  EXPECT_FLOAT_EQ(coconut->LiquidLevel(2), 0.57f);
  Slide("Level4/CoconutView/Syringe/Plunger", {0, -260});
  EXPECT_NEAR(liquid->localPosition().y, coconut->minLiquidLevel, 1e-3f);
  // The plunger locks at the end of its stroke, so the milk cannot be pushed back into the
  // coconut.
  EXPECT_FALSE(plunger->isEnabled);
  h.seconds(0.5f);
  EXPECT_TRUE(coconut->Emptied());
  EXPECT_FALSE(coconut->isEnabled);
  EXPECT_EQ(StoryLog::count("LEVEL4_COCONUT_EMPTIED"), 1u);
  EXPECT_FALSE(Shown("Level4/CoconutView/Syringe"));
  // The full syringe reaches the inventory later than the emptied event, so the item is looked for
  // only after about two seconds.
  h.seconds(1.5f);
  EXPECT_TRUE(inv()->GetItemOfType("SyringeFull4"));
  level()->OpenView(BEDS_VIEW);
  h.frames(2);
  // The door may no longer take the tap, so its result is not asserted; the check is that the view
  // stays the same.
  tap("Level4/BedsView/CoconutDoor");
  h.frames(2);
  EXPECT_EQ(level()->currentViewId, BEDS_VIEW) << "the coconut is empty";
}

// --- the misted mirror ---

TEST_F(Level4Test, OnlyTheSoakedClothWipesTheMirrorAndOnlyInsideIt) {
  Enter(MIRROR_VIEW);
  auto* mask = get<mw::MaskCamera>("Level4/MirrorView/Mist");
  auto* brush = find("Level4/MirrorView/Brush");
  eng::Vec2 centre = find("Level4/MirrorView/Mist")->position().xy();
  eng::Vec2 code = find("Level4/MirrorView/Writing")->position().xy();
  // MistAt expects a point relative to the mirror view while the objects give world positions, so
  // the view's origin is subtracted here and in the checks below.
  EXPECT_GT(mask->MistAt(code - find("Level4/MirrorView")->position().xy()), 0.8f);
  // The dry cloth does nothing.
  give("Cloth4");
  h.seconds(0.1f);
  ASSERT_TRUE(tapItem("Cloth4"));
  h.frames(1);
  EXPECT_FALSE(mask->isEnabled);
  h.drag(screenOfWorld(centre), screenOfWorld(centre + eng::Vec2{1, 1}), 0.5f);
  EXPECT_EQ(mask->numHoles, 0);
  EXPECT_EQ(StoryLog::count("LEVEL4_CLOTH_USED"), 0u);
  ASSERT_TRUE(tapItem("Cloth4"));
  // The soaked one tells the keypad the code can be read, and wipes where the finger goes.
  give("Cloth24");
  h.seconds(0.1f);
  EXPECT_FALSE(lock()->canSkip);
  ASSERT_TRUE(tapItem("Cloth24"));
  h.frames(2);
  EXPECT_TRUE(mask->isEnabled);
  // Selecting the cloth is enough to raise the event and allow the keypad to be skipped, before a
  // single stroke has been made.
  EXPECT_EQ(StoryLog::count("LEVEL4_CLOTH_USED"), 1u);
  EXPECT_TRUE(lock()->canSkip);
  h.drag(screenOfWorld(code + eng::Vec2{-1.2f, 0}), screenOfWorld(code + eng::Vec2{1.2f, 0}), 0.6f);
  EXPECT_GT(mask->numHoles, 10);
  eng::Vec2 viewOrigin = find("Level4/MirrorView")->position().xy();
  // The drag ran 1.2 to each side of the writing, so its middle has to be clear, while a point 2.5
  // lower is out of the brush's reach and must still be misted.
  EXPECT_LT(mask->MistAt(code - viewOrigin), 0.05f) << "the code shows through";
  EXPECT_GT(mask->MistAt(code - viewOrigin + eng::Vec2{0, -2.5f}), 0.8f) << "the rest stays misted";
  // Outside the mirror the brush follows but cuts nothing, and it stays inside its bounds.
  int holes = mask->numHoles;
  // A point outside is refused, but the brush's target still moves to the nearest place allowed:
  // (6.5, 3.5) becomes (5, 3) and (-9, -9) becomes (-2, -3). The number of holes must stay as it
  // was.
  EXPECT_FALSE(mask->WipeAt({6.5f, 3.5f, 0}));
  EXPECT_EQ(mask->numHoles, holes);
  EXPECT_FLOAT_EQ(mask->targetPosition.x, 5);
  EXPECT_FLOAT_EQ(mask->targetPosition.y, 3);
  EXPECT_FALSE(mask->WipeAt({-9, -9, 0}));
  EXPECT_FLOAT_EQ(mask->targetPosition.x, -2);
  EXPECT_FLOAT_EQ(mask->targetPosition.y, -3);
  h.seconds(0.5f);
  // The brush glides towards its target rather than jumping there, hence the half second of
  // waiting and the wide tolerance.
  EXPECT_NEAR(brush->localPosition().x, -2, 0.05f);
  // Leaving the mirror puts the cloth down.
  level()->OpenView(WARD_VIEW);
  h.frames(2);
  EXPECT_EQ(inv()->GetSelectedItemType(), mw::Inventory::NO_ITEM);
  EXPECT_FALSE(mask->isEnabled);
  EXPECT_EQ(StoryLog::count("LEVEL4_CLOTH_USED"), 1u);
}

// --- the doors and the exit keypad ---

TEST_F(Level4Test, TheKeyOpensTheWardDoorAndTheKeyHoleClosesForGood) {
  EXPECT_FALSE(level()->views[Level4::CORRIDOR_VIEW]->isEnabled);
  Enter(KEY_HOLE_VIEW);
  Use("Key4", "Level4/KeyHoleView/KeyTarget");
  EXPECT_EQ(StoryLog::count("LEVEL4_DOOR_OPENED"), 1u);
  EXPECT_FALSE(level()->views[KEY_HOLE_VIEW]->isEnabled);
  EXPECT_TRUE(Shown("Level4/WardRoomView/OpenedDoor"));
  h.seconds(1.2f);
  EXPECT_EQ(level()->currentViewId, Level4::NURSE_VIEW);
  EXPECT_TRUE(level()->views[Level4::CORRIDOR_VIEW]->isEnabled);
  EXPECT_TRUE(level()->views[Level4::DOOR_LOCK_VIEW]->isEnabled);
  // The creak is counted half a second after the return, which leaves room for a sound that starts
  // with a delay.
  h.seconds(0.5f);
  EXPECT_EQ(playsOf("DoorCreak2"), 1u);
  EXPECT_TRUE(Enabled("Level4/NurseView/CorridorDoor"));
  EXPECT_FALSE(Enabled("Level4/NurseView/KeyHoleDoor"));
  ASSERT_TRUE(tap("Level4/NurseView/CorridorDoor"));
  h.frames(2);
  EXPECT_EQ(level()->currentViewId, Level4::CORRIDOR_VIEW);
}

TEST_F(Level4Test, AWrongCodeBuzzesAndTheMirrorsCodeOpensTheExit) {
  Enter(Level4::CORRIDOR_VIEW);
  Enter(Level4::DOOR_LOCK_VIEW);
  for (const char* k : {"1", "2", "3", "4", "E"}) PressKey(k);
  h.frames(2);
  EXPECT_FALSE(lock()->isComplete);
  EXPECT_EQ(playsOf("wrong"), 1u);
  // The wrong digits are not cleared by the buzz, so each new attempt has to begin with R, which
  // takes the index back to 0.
  PressKey("R");
  h.frames(2);
  EXPECT_EQ(lock()->currentKeyIndex, 0);
  for (const char* k : {"6", "2", "E"}) PressKey(k);
  EXPECT_FALSE(lock()->isComplete) << "three digits are not a code";
  PressKey("R");
  for (const char* k : {"6", "2", "9", "4", "E"}) PressKey(k);
  EXPECT_TRUE(lock()->isComplete);
  h.seconds(0.6f);
  EXPECT_EQ(level()->currentViewId, Level4::CORRIDOR_VIEW);
  // Just after the solve neither the keypad nor the exit can be tapped, so the player cannot leave
  // before the lock has released; the exit is enabled by about 1.3 s.
  EXPECT_FALSE(Enabled("Level4/CorridorView/DoorLockDoor"));
  EXPECT_FALSE(Enabled("Level4/CorridorView/ExitDoor"));
  h.seconds(0.7f);
  EXPECT_TRUE(Enabled("Level4/CorridorView/ExitDoor"));
  EXPECT_EQ(playsOf("ReleaseSlider"), 1u);
  // Opening has two sounds: the release comes first, and the door itself is checked a second
  // later, together with the change from the closed picture to the open one.
  h.seconds(1);
  EXPECT_EQ(playsOf("woodenDoor"), 1u);
  EXPECT_NEAR(Alpha("Level4/CorridorView/OpenedDoor"), 1, 0.01f);
  EXPECT_NEAR(Alpha("Level4/CorridorView/Door"), 0, 0.01f);
  EXPECT_FALSE(level()->IsComplete());
  ASSERT_TRUE(tap("Level4/CorridorView/ExitDoor"));
  EXPECT_TRUE(level()->IsComplete()) << "at once";
}

// The code is written on the mirror, so the skip is withheld until the cloth has been used. The
// event is fired directly here, which shows that the keypad needs nothing else from the mirror's
// view.
TEST_F(Level4Test, TheKeypadCanBeSkippedOnlyOnceTheMirrorIsWiped) {
  Enter(Level4::CORRIDOR_VIEW);
  Enter(Level4::DOOR_LOCK_VIEW);
  PressKey("1");
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle);
  EventManager::FireViewEvent(VE::LEVEL4_CLOTH_USED);
  // The first update's answer is out of date after the event, so the list has to be built again
  // before the flag is read.
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(lock()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleSkipped_DoorLockView"));
  auto down = [&](const std::string& k) { return Shown("Level4/DoorLockView/Key" + k + "/Down"); };
  for (const char* k : {"6", "2", "9", "4"}) EXPECT_TRUE(down(k)) << k;
  // 1 was pressed before the skip and has to come up again; 3 was not touched and E must not be
  // left down.
  for (const char* k : {"1", "3", "E"}) EXPECT_FALSE(down(k)) << k;
}

// --- the calendar ---

TEST_F(Level4Test, TheCalendarsTopSheetHidesTheMapPiece) {
  Enter(CALENDAR_VIEW);
  EXPECT_FALSE(Enabled("Level4/CalendarView/MapPiece"));
  // The sheet is a slider: pulling it 380 pixels to the right takes it off. It is then removed
  // from the scene, and only after that does the map piece take a tap.
  Slide("Level4/CalendarView/CalendarTop", {380, 0});
  EXPECT_EQ(StoryLog::count("LEVEL4_CALENDAR_REMOVED"), 1u);
  h.seconds(0.5f);
  EXPECT_EQ(countNamed("CalendarTop"), 0u);
  EXPECT_TRUE(Enabled("Level4/CalendarView/MapPiece"));
  ASSERT_TRUE(tap("Level4/CalendarView/MapPiece"));
  h.frames(1);
  EXPECT_FALSE(Shown("Level4/CalendarView/Mask"));
}

// Has no SetUp of its own, unlike Level4Test, because the test must change the saved progress
// before the level is loaded.
struct Level4PieceFound : mwtest::LevelFixture {};

TEST_F(Level4PieceFound, TheCalendarIsNotHintedAndItsSheetUncoversNothing) {
  // Marks this level's map piece as already found. piecesOrder translates the level's number into
  // the piece's index, and it has to be set before the load for the calendar to start without its
  // hints.
  mw::Model::unlockedPieces[static_cast<size_t>(mw::Model::piecesOrder[4])] = true;
  ASSERT_TRUE(LoadLevel(4));
  h.frames(1);
  EXPECT_FALSE(level()->views[CALENDAR_VIEW]->hintEnabled);
  EXPECT_FALSE(get<mw::Slider>("Level4/CalendarView/CalendarTop")->hasHint);
  level()->OpenView(CALENDAR_VIEW);
  h.frames(1);
  Slide("Level4/CalendarView/CalendarTop", {380, 0});
  h.seconds(0.5f);
  auto* piece = find("Level4/CalendarView/MapPiece");
  // Accepts either outcome, the piece missing or present but disabled, since in both cases the
  // player cannot collect it twice.
  EXPECT_TRUE(!piece || !piece->getComponent<mw::Touchable>()->isEnabled);
}

}  // namespace
