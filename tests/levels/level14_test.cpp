// Level 14, the cave: the walkthrough played through real input at both screen shapes (the autoplay is in
// autoplay_test.cpp), then the rules of its parts in its own scene: the levers' links and the power they
// wait for, the lights lock's toggles round its holes and its solved state, the coloured switches, the
// winch's ring that takes the hook and the bananas only while pulled in, what the hints point at by the
// winch, the toy used three times on the rocks, and skipping both puzzles through the hints window.
#include "game/levels/level14/level14.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hints/hints.h"
#include "game/inventory/inventory.h"
#include "game/levels/level14/cave_views.h"
#include "game/levels/level14/levers_view.h"
#include "game/levels/level14/lights_lock_view.h"
#include "game/scene/rotator.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::Level14;

// --- the walkthrough, played by the game itself with its Main scene on a fresh data folder ---

class Level14Walkthrough : public ::testing::TestWithParam<const char*> {};

// Runs once per screen shape. Everything is judged from outside, by the exit code and the events
// sent, so this test does not look into the level's objects.
TEST_P(Level14Walkthrough, PlaysFromTheFirstViewToTheExit) {
  mwtest::GameRun r = mwtest::PlayLevel(
      14, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level14.script") + "'");
  EXPECT_EQ(r.code, 0) << r.tail();
  // Presence is all that is checked. An event that the script causes several times, such as the
  // one for the rocks, needs to appear only once to pass.
  for (const char* e : {"LevelStart_14", "CollectItem_Accumulator14", "UseItem_AccumulatorTarget_Accumulator14",
                        "LEVEL14_UPDATE_LIGHTS", "CollectItem_Bananas14", "PuzzleComplete_LightsLockView",
                        "CollectItem_Hook14", "UseItem_HookTarget_Hook14", "UseItem_BananasTarget_Bananas14",
                        "LEVEL14_BANANAS_BAIT_SET", "PuzzleComplete_LeversView", "CollectItem_Kinky14",
                        "UseItem_RocksTarget_Kinky14", "LEVEL14_UPDATE_ROCKS", "LevelComplete_14"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  // Either skip event alone makes the check fail, so both puzzles must have been solved by the
  // script's own taps.
  EXPECT_FALSE(r.sent("PuzzleSkipped_LightsLockView") || r.sent("PuzzleSkipped_LeversView")) << "solved by hand";
  EXPECT_EQ(r.events.find("ActivatedHint_"), std::string::npos) << "played without hints";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level14Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the level's parts, in its own scene ---

constexpr int ROCKS_VIEW = 2;
// ROCKS_VIEW and this id are plain numbers, not constants of Level14, so they have to be kept in
// step with the level's view ids by hand.
constexpr int LIGHTS_VIEW = 4;

// The three sounds handed to the base are those that playsOf counts below. Each test loads the
// level afresh, so power, levers and lights start from their first state.
struct Level14Test : mwtest::LevelFixture {
  Level14Test() : LevelFixture({"Click", "UIClick", "Electricity1"}) {}
  void SetUp() override { ASSERT_TRUE(LoadLevel(14)); }
  mw::LeversView* levers() const { return view<mw::LeversView>(Level14::LEVERS_VIEW); }
  mw::LightsLockView* lock() const { return view<mw::LightsLockView>(Level14::LIGHTS_LOCK_VIEW); }
  mw::RocksView* rocks() const { return view<mw::RocksView>(ROCKS_VIEW); }
  mw::LightsView* lights() const { return view<mw::LightsView>(LIGHTS_VIEW); }
  // Leaves the lights view open. A test that goes on in another view must call Enter again
  // afterwards, as the lever tests do.
  void Power() {
    Enter(LIGHTS_VIEW);
    UseItem("Accumulator14", "Level14/LightsView/AccumulatorTarget", 1.2f);
  }
  // The wait lets the lever finish its move, so that a series of taps is not lost to one still in
  // motion.
  void Lever(int i) {
    ASSERT_TRUE(tap("Level14/LeversView/Lever" + std::to_string(i)));
    h.seconds(0.4f);
  }
  // Holes have no light object, so At gives null there and this reads as not lit.
  bool LightOn(int r, int c) const { return lock()->At(r, c) && lock()->At(r, c)->isOn; }
  // Turns the crank to a share of its range, as a finger would, and lets the parts follow.
  void Crank(float share) {
    // The share is turned into an angle over the whole span: 0 asks for angle 0 and 1 for the full
    // maxAngle - minAngle. Only the target is set; the crank and the ring move there during the
    // wait.
    mw::Rotator* r = get<mw::Rotator>("Level14/RocksView/Crank");
    r->targetAngle = share * (r->maxAngle - r->minAngle);
    h.seconds(1.5f);
  }
  // The best thing the hints offer in the rocks view, by its object's name; empty when nothing there.
  std::string RocksHint() const {
    // The list covers the whole level, so entries for other views are passed over. The first one
    // left is taken as the best, which relies on the list being in order of preference.
    mw::Hints::UpdateHintsList();
    for (const auto& c : mw::Hints::availableHints)
      if (c->viewId == ROCKS_VIEW) return c->name;
    return "";
  }
  float RingX() const { return find("Level14/RocksView/Winch/Ring")->localPosition().x; }
};

// --- the levers ---

TEST_F(Level14Test, ALeverMovesItsLinkedLeversEachInItsOwnDirection) {
  Enter(Level14::LEVERS_VIEW);
  // Counted from here, so that sounds made by loading or entering do not matter. A tap clicks once
  // even though two levers move.
  size_t clicks = playsOf("Click");
  Lever(0);
  EXPECT_EQ(playsOf("Click"), clicks + 1);
  EXPECT_EQ(levers()->States(), (std::vector<int>{1, 1, 0, 0})) << "lever 0 takes lever 1 along";
  // The link runs one way: lever 1 takes lever 2 from 0 to 1 but leaves lever 0 alone. Links do
  // not chain either, for lever 0's taps never move lever 2.
  Lever(1);
  EXPECT_EQ(levers()->States(), (std::vector<int>{1, 2, 1, 0}));
  Lever(0);
  // Lever 1 stood at 2 and goes back; lever 0 goes on up.
  EXPECT_EQ(levers()->States(), (std::vector<int>{2, 1, 1, 0}));
  // Every lever keeps its own direction between 0 and 2 and turns round at the ends. Lever 1
  // stands at 1 here and goes to 0, not 2, because it was already on its way down.
  Lever(0);
  EXPECT_EQ(levers()->States(), (std::vector<int>{1, 0, 1, 0})) << "lever 0 at 2 comes back to 1, lever 1 to 0";
  EXPECT_NEAR(find("Level14/LeversView/Lever0")->localPosition().y, 0, 0.01) << "state 1 is the middle of the slot";
}

TEST_F(Level14Test, TheLeversOpenThePanelOnlyWithPowerAndTheCodeFromTheWall) {
  Enter(Level14::LEVERS_VIEW);
  // The states run 0110, 0220, 0110 for the three taps on lever 1, then 0101 for lever 2, which
  // drops to 0 and lifts lever 3, and finally 0102. Lever 3 reaches 2 with a single tap of its own
  // because lever 2 had moved it first.
  for (int i : {1, 1, 1, 2, 3}) Lever(i);
  EXPECT_EQ(levers()->States(), (std::vector<int>{0, 1, 0, 2}));
  // The right positions alone are not enough; without power they are passed over.
  EXPECT_FALSE(levers()->isComplete) << "no power yet";
  mw::Hints::UpdateHintsList();
  EXPECT_FALSE(mw::Hints::canSkipPuzzle) << "nor can it be skipped before power";

  // Power also sets every lever back to 0, so the code has to be entered again and cannot take
  // effect by itself the moment the accumulator goes in.
  Power();
  EXPECT_EQ(levers()->States(), (std::vector<int>{0, 0, 0, 0})) << "power resets the levers";
  Enter(Level14::LEVERS_VIEW);
  // These four leave 0101, one step short, which shows that the panel does not open early.
  for (int i : {1, 1, 1, 2}) Lever(i);
  EXPECT_FALSE(levers()->isComplete);
  Lever(3);
  EXPECT_TRUE(levers()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleComplete_LeversView"));
  // The view closing (the monkey's close-up opens) tells the cave and that close-up where the handles stand.
  h.seconds(1.5f);
  EXPECT_EQ(level()->currentViewId, Level14::BIG_MONKEY_VIEW);
  // The handle in the cave is a separate object from the lever in the panel. Lever 3 ended at
  // state 2, so its handle must stand at the end of its slide.
  auto* handle = get<mw::Slider>("Level14/CaveView/Handle3");
  EXPECT_NEAR(handle->object().position().y, handle->endPosition.y, 0.01) << "lever 3 is up";
  h.seconds(3);
  EXPECT_FALSE(level()->views[LIGHTS_VIEW]->isEnabled) << "the switch box has served";
  EXPECT_TRUE(Shown("Level14/CaveView/Car"));
}

// --- the lights lock ---

TEST_F(Level14Test, ALightTogglesItselfAndTheNeighboursThatExist) {
  Enter(Level14::LIGHTS_LOCK_VIEW);
  EXPECT_EQ(lock()->LightsOn(), 0);
  // The board is five by five with two holes, at 1,2 and 3,2, which leaves the 23 lights that the
  // solved state counts.
  EXPECT_EQ(lock()->At(1, 2), nullptr);
  EXPECT_EQ(lock()->At(3, 2), nullptr);
  struct Case {
    int r, c;
    std::vector<std::pair<int, int>> lit;
  };
  // Between them the cases cover a missing neighbour at the board's edge, a hole on one side,
  // holes on two sides, and a light with all four neighbours.
  const Case cases[] = {
      {0, 0, {{0, 0}, {1, 0}, {0, 1}}},                  // a corner: three
      {0, 2, {{0, 2}, {0, 1}, {0, 3}}},                  // above a hole: the hole toggles nothing
      {2, 2, {{2, 2}, {2, 1}, {2, 3}}},                  // between the holes: only left and right
      {2, 1, {{2, 1}, {1, 1}, {3, 1}, {2, 0}, {2, 2}}},  // inside: five
  };
  for (const Case& k : cases) {
    // Presses toggle, so lights left over from the previous case would go out instead of on and
    // spoil the count.
    lock()->ResetLights();
    size_t clicks = playsOf("UIClick");
    ASSERT_TRUE(tap("Level14/LightsLockView/Light" + std::to_string(k.r) + std::to_string(k.c)));
    EXPECT_EQ(playsOf("UIClick"), clicks + 1);
    // The total and the list work together: if every listed light is on and the number matches, no
    // other light can be on.
    EXPECT_EQ(lock()->LightsOn(), static_cast<int>(k.lit.size())) << k.r << "," << k.c;
    for (auto [r, c] : k.lit) EXPECT_TRUE(LightOn(r, c)) << k.r << "," << k.c << " lights " << r << "," << c;
  }
  // Twice is nothing.
  lock()->ResetLights();
  // A second press undoes all five toggles of the first, so what matters for a light is whether it
  // was pressed an odd or even number of times.
  lock()->Press(2, 1);
  lock()->Press(2, 1);
  EXPECT_EQ(lock()->LightsOn(), 0);
}

TEST_F(Level14Test, TheLockOpensWithEveryLightOnAndThenIgnoresTapsAndReset) {
  Enter(Level14::LIGHTS_LOCK_VIEW);
  lock()->Press(0, 0);
  ASSERT_TRUE(tap("Level14/LightsLockView/Reset"));
  h.seconds(0.5f);
  EXPECT_EQ(lock()->LightsOn(), 0) << "the reset puts every light out";
  EXPECT_TRUE(Enabled("Level14/LightsLockView/Reset")) << "and can be pressed again";
  // The six presses light 3, 4, 5, 4, 3 and 4 lights. None of these groups overlap, so they add up
  // to exactly 23 and the order of the presses does not matter.
  for (auto [r, c] : {std::pair{0, 0}, {0, 3}, {2, 1}, {2, 4}, {4, 0}, {4, 3}}) lock()->Press(r, c);
  EXPECT_TRUE(lock()->isComplete);
  EXPECT_EQ(lock()->LightsOn(), 23);
  EXPECT_FALSE(Enabled("Level14/LightsLockView/Reset"));
  // On an unsolved board this press would put out three lights; the count staying at 23 shows that
  // it is ignored.
  lock()->Press(0, 0);
  EXPECT_EQ(lock()->LightsOn(), 23) << "a solved lock stays solved";
  // The change of view and the opening of the box play after the last press, so the results are
  // read only once they are over.
  h.seconds(4);
  EXPECT_EQ(level()->currentViewId, Level14::BANANAS_VIEW) << "back to the box to watch it open";
  EXPECT_TRUE(Enabled("Level14/BananasView/Box/Hook"));
  EXPECT_FALSE(Shown("Level14/CaveView/Cap"));
}

// --- the switches ---

TEST_F(Level14Test, TheLitSwitchPressedAgainPutsTheWhiteLightBack) {
  // The colours show only with power, so it comes first. Power also leaves the lights view open,
  // which the taps on the panel need.
  Power();
  EXPECT_TRUE(Shown("Level14/CaveView/WhiteLight"));
  ASSERT_TRUE(tap("Level14/LightsView/Panel/Switch2"));
  h.seconds(0.4f);
  EXPECT_EQ(lights()->current, 2);
  EXPECT_TRUE(Shown("Level14/CaveView/OrangeLight"));
  EXPECT_TRUE(Shown("Level14/WallView/OrangeLight"));
  EXPECT_FALSE(Shown("Level14/CaveView/WhiteLight"));
  EXPECT_NEAR(find("Level14/LightsView/Panel/Switch2")->localPosition().y, mw::LightsView::SWITCH_UP_Y, 0.01);
  // Choosing another switch replaces the first: its light goes out and it drops back down, so one
  // colour at most is lit.
  ASSERT_TRUE(tap("Level14/LightsView/Panel/Switch1"));
  h.seconds(0.4f);
  EXPECT_FALSE(Shown("Level14/CaveView/OrangeLight"));
  EXPECT_TRUE(Shown("Level14/WallView/GreenLight"));
  EXPECT_NEAR(find("Level14/LightsView/Panel/Switch2")->localPosition().y, mw::LightsView::SWITCH_DOWN_Y, 0.01);
  // The same switch again means none: current becomes -1 and the white light returns. The other
  // views follow the choice as well, which is why the rocks view is searched for all four colours.
  ASSERT_TRUE(tap("Level14/LightsView/Panel/Switch1"));
  h.seconds(0.4f);
  EXPECT_EQ(lights()->current, -1);
  EXPECT_TRUE(Shown("Level14/CaveView/WhiteLight"));
  for (const char* c : {"Yellow", "Green", "Orange", "Red"})
    EXPECT_FALSE(Shown(std::string("Level14/RocksView/") + c + "Light"));
}

TEST_F(Level14Test, TheColouredLightsWaitForTheAccumulatorAndTheCablesSparkUntilThen) {
  Enter(LIGHTS_VIEW);
  // The cables spark on their own while the view is open. At least two more sparks in three
  // seconds are asked for, which leaves their exact interval free.
  size_t sparks = playsOf("Electricity1");
  h.seconds(3);
  EXPECT_GE(playsOf("Electricity1"), sparks + 2);
  // The choice is remembered without power, and that is why the yellow light comes on later with
  // no further tap.
  ASSERT_TRUE(tap("Level14/LightsView/Panel/Switch0"));
  h.seconds(0.4f);
  EXPECT_FALSE(Shown("Level14/CaveView/YellowLight")) << "no power, no light";
  UseItem("Accumulator14", "Level14/LightsView/AccumulatorTarget", 1.2f);
  EXPECT_TRUE(Shown("Level14/CaveView/YellowLight")) << "the chosen colour lights up with the power";
  // Counted afresh once the power is on, since sparks from before it would otherwise be held
  // against the silence expected here.
  sparks = playsOf("Electricity1");
  h.seconds(3);
  EXPECT_EQ(playsOf("Electricity1"), sparks);
}

// --- the winch ---

TEST_F(Level14Test, TheRingTakesTheHookThenTheBananasOnlyWhilePulledIn) {
  Enter(ROCKS_VIEW);
  EXPECT_TRUE(Enabled("Level14/RocksView/HookTarget"));
  EXPECT_FALSE(Enabled("Level14/RocksView/BananasTarget")) << "the bananas need the hook";
  // Under a third of a turn already carries the ring past 1.5 and switches its target off, so the
  // item can be used only with the crank wound back.
  Crank(0.3f);
  EXPECT_FALSE(Enabled("Level14/RocksView/HookTarget")) << "the ring is out of reach";
  EXPECT_GT(find("Level14/RocksView/Winch/Ring")->localPosition().x, 1.5f);
  Crank(0);
  UseItem("Hook14", "Level14/RocksView/HookTarget", 1.2f);
  EXPECT_TRUE(rocks()->hookUsed);
  EXPECT_TRUE(Enabled("Level14/RocksView/BananasTarget"));
  // The same reach rule is tried again with the hook on, because the bananas have a target of
  // their own that must follow the ring too.
  Crank(0.5f);
  EXPECT_FALSE(Enabled("Level14/RocksView/BananasTarget"));
  Crank(0);
  UseItem("Bananas14", "Level14/RocksView/BananasTarget", 1.2f);
  EXPECT_TRUE(get<mw::Rotator>("Level14/RocksView/Crank")->hintEnabled) << "the crank leads on now";
  // With the bananas on the hook, a full turn sets the bait. That enables the levers view and
  // starts the monkey's scene, which needs the longer wait below.
  Crank(1);
  h.seconds(1);
  EXPECT_TRUE(h.logged("LEVEL14_BANANAS_BAIT_SET"));
  EXPECT_TRUE(level()->views[Level14::LEVERS_VIEW]->isEnabled);
  h.seconds(5);
  EXPECT_FALSE(Shown("Level14/BigMonkeyView/Monkey"));
  EXPECT_TRUE(Enabled("Level14/BigMonkeyView/LeversDoor"));
  EXPECT_LT(find("Level14/CaveView/Monkey")->localPosition().y, -4) << "the monkey is in the water";
  // The crank springs back, but the bait stays out over the water, as the cave shows it.
  Enter(ROCKS_VIEW);
  EXPECT_NEAR(get<mw::Rotator>("Level14/RocksView/Crank")->currentAngle, 0, 0.01f);
  // The crank is back at 0, where the ring would normally sit at its start. More than nine tenths
  // of its travel shows that the ring no longer follows the crank once the bait is set.
  EXPECT_GT(RingX(), mw::RocksView::RING_START_X + 0.9f * mw::RocksView::RING_TRAVEL);
}

// One pass through the whole story of this view. The order matters, as each stage is built on what
// the one before left behind.
TEST_F(Level14Test, TheHintsInTheRocksViewPointAtWhatToDoThereAtEachStage) {
  Enter(ROCKS_VIEW);
  EXPECT_EQ(RocksHint(), "") << "nothing to do here with empty hands";
  give("Hook14");
  EXPECT_EQ(RocksHint(), "HookTarget");
  Crank(0.5f);
  EXPECT_EQ(RocksHint(), "") << "the ring is out of reach";
  Crank(0);
  UseItem("Hook14", "Level14/RocksView/HookTarget", 1.2f);
  // The hook's own hint has gone as soon as it is used, and turning the crank is not offered until
  // the bananas hang on it.
  EXPECT_EQ(RocksHint(), "") << "the bananas are not held yet, and the crank has nothing to carry";
  give("Bananas14");
  EXPECT_EQ(RocksHint(), "BananasTarget");
  UseItem("Bananas14", "Level14/RocksView/BananasTarget", 1.2f);
  EXPECT_EQ(RocksHint(), "Crank");
  Crank(1);
  // The bait's scene has to finish first; it leads away from this view, so the view is entered
  // again before asking for hints.
  h.seconds(6);
  Enter(ROCKS_VIEW);
  EXPECT_EQ(RocksHint(), "") << "the bait is out: nothing here until the toy";

  give("Kinky14");
  h.seconds(0.1f);
  ASSERT_TRUE(tapItem("Kinky14"));
  // The same target is offered on all three goes, and only after the last does the hint change to
  // the exit.
  for (int go = 0; go < 3; ++go) {
    EXPECT_EQ(RocksHint(), "RocksTarget") << go;
    ASSERT_TRUE(tap("Level14/RocksView/RocksTarget")) << go;
    h.seconds(1.5f);
  }
  EXPECT_EQ(RocksHint(), "Exit");
}

// --- the rocks ---

TEST_F(Level14Test, TheToyClearsTheRocksInThreeGoesAndOnlyThenOpensTheExit) {
  Enter(ROCKS_VIEW);
  give("Kinky14");
  h.seconds(0.1f);
  ASSERT_TRUE(tapItem("Kinky14"));
  // The first rock still standing after each go: rocks 0 to 2 go first, then 3 to 5, then the last
  // four, 6 to 9.
  const int ends[] = {3, 6, 10};
  for (int go = 0; go < 3; ++go) {
    EXPECT_FALSE(Enabled("Level14/RocksView/Exit")) << go;
    EXPECT_FALSE(Shown("Level14/RocksView/ExitGlow")) << go;
    // The toy stays chosen from one go to the next.
    ASSERT_TRUE(tap("Level14/RocksView/RocksTarget")) << go;
    h.seconds(1.5f);
    // Counts goes, not rocks, so it ends at 3 although ten rocks are gone.
    EXPECT_EQ(rocks()->cleared, go + 1);
    // All ten are checked each time, so a rock that vanishes too early fails the test just as one
    // that stays too long does.
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(Shown("Level14/CaveView/Rock" + std::to_string(i)), i >= ends[go]) << go << " rock " << i;
  }
  EXPECT_TRUE(Enabled("Level14/RocksView/Exit"));
  // The exit works at once, while its glow is looked for a second later.
  h.seconds(1);
  EXPECT_TRUE(Shown("Level14/RocksView/ExitGlow")) << "daylight shows the way out";
  EXPECT_FALSE(Enabled("Level14/RocksView/RocksTarget"));
  // The toy stays in the inventory through the first two goes, as the taps above rely on it, and
  // is taken away after the third.
  EXPECT_EQ(inv()->GetItemOfType("Kinky14"), nullptr) << "the toy has done its job";
  ASSERT_TRUE(tap("Level14/RocksView/Exit"));
  h.seconds(2);
  EXPECT_TRUE(level()->IsComplete());
}

// --- skipping through the hints window ---

TEST_F(Level14Test, BothPuzzlesCanBeSkipped) {
  // The lock needs no power, so it can be skipped straight away, unlike the levers further down.
  Enter(Level14::LIGHTS_LOCK_VIEW);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  EXPECT_TRUE(lock()->isComplete);
  EXPECT_EQ(lock()->LightsOn(), 23);
  EXPECT_TRUE(h.logged("PuzzleSkipped_LightsLockView"));
  // Lets the lock's closing scene and its change of view finish, so that it cannot pull the test
  // out of the lights view that Power enters next.
  h.seconds(4);

  // Needed before the levers can be skipped, and done before the skip because power resets them to
  // 0.
  Power();
  Enter(Level14::LEVERS_VIEW);
  mw::Hints::UpdateHintsList();
  ASSERT_TRUE(mw::Hints::canSkipPuzzle);
  mw::Hints::SkipPuzzle();
  h.seconds(0.5f);
  // The skip leaves the same positions as solving by hand, so the handles elsewhere are set from
  // the same states either way.
  EXPECT_EQ(levers()->States(), (std::vector<int>{0, 1, 0, 2}));
  EXPECT_TRUE(levers()->isComplete);
  EXPECT_TRUE(h.logged("PuzzleSkipped_LeversView"));
}

}  // namespace
