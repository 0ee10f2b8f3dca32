/*
 * Drives a dial with a simulated finger and checks the angles it reaches and the events it sends.
 * A test loads a one-dial scene with its own settings, turns the finger around the dial's centre
 * in small steps, then lifts it; the angles are read from the dial and the events from the scene's
 * log. The target angle keeps up with the finger, while the shown rotation eases after it, so
 * tests run extra frames before they check the rotation.
 */
#include "game/scene/rotator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "tests/game/motion_test_support.h"

namespace {

using mwtest::Evt;
using mwtest::MotionScene;

// A dial at the centre of the screen; `settings` are extra Rotator fields.
std::string Dial(const std::string& settings) {
  return R"({"name": "Dial", "components": [{"class": "CircleCollider", "radius": 1},
    {"class": "Rotator", "listeners": ["Log"], "targetAngle": 0, "currentAngle": 0)" +
         (settings.empty() ? "" : ", " + settings) + "}]}";
}

// The finger 80 pixels from the dial's centre, `degrees` counter-clockwise from the right.
eng::Vec2 Around(float degrees) {
  float r = degrees * eng::kDegToRad;
  // Screen y grows downwards, so the sine is subtracted: Around(90) is (640, 280), straight above
  // the centre.
  return {640 + 80 * std::cos(r), 360 - 80 * std::sin(r)};
}

struct RotatorTest : ::testing::Test {
  MotionScene s;
  mw::Rotator* dial = nullptr;
  void Load(const std::string& settings) {
    ASSERT_TRUE(s.Load(Dial(settings)));
    dial = s.Get<mw::Rotator>("Dial");
    ASSERT_NE(dial, nullptr);
  }
  // Turns the finger from `from` by `by` degrees (positive: counter-clockwise), 5 degrees a frame, then
  // holds it still for `hold` frames; the touch stays down.
  void Turn(float from, float by, int hold = 0) {
    // A touch still down is carried on, so `from` must then be where the last turn ended.
    if (!dial->dragging) s.Press(Around(from));
    // A turn of 725 degrees becomes 145 steps. Made in one jump, it would end at the same finger
    // position as a turn of 5 and could not be told from it.
    int steps = static_cast<int>(std::ceil(std::fabs(by) / 5));
    for (int i = 1; i <= steps; ++i) s.MoveTo(Around(from + by * static_cast<float>(i) / steps));
    s.h.frames(hold);
  }
};

TEST_F(RotatorTest, DirectionDecidesWhichTurnsCount) {
  struct Case {
    const char* direction;
    float turn, expected;
  };
  for (Case c : {Case{"All", 90, 90}, Case{"All", -90, -90}, Case{"Left", 90, 90}, Case{"Left", -90, 0},
                 Case{"Right", 90, 0}, Case{"Right", -90, -90}}) {
    SCOPED_TRACE(std::string(c.direction) + " " + std::to_string(c.turn));
    Load(std::string(R"("clamp": false, "direction": ")") + c.direction + "\"");
    Turn(0, c.turn);
    EXPECT_NEAR(dial->targetAngle, c.expected, 1e-2);
    s.Release();
  }
}

TEST_F(RotatorTest, ClampKeepsTheTargetWithinTheLimits) {
  Load(R"("targetAngle": 45, "currentAngle": 45, "minAngle": 0, "maxAngle": 90)");
  // The finger's 300 degrees would take the target from 45 to 345, and the limit stops it at 90.
  // The next turn starts at 300 because the touch was never lifted.
  Turn(0, 300);
  EXPECT_FLOAT_EQ(dial->targetAngle, 90);
  Turn(300, -500);
  EXPECT_FLOAT_EQ(dial->targetAngle, 0);
  s.Release();
  for (auto& v : s.Log().Data(Evt::Update)) {
    EXPECT_GE(v.AsFloat(), 0.0f);
    EXPECT_LE(v.AsFloat(), 90.0f);
  }
  EXPECT_FLOAT_EQ(dial->progress, 0.0f);
}

TEST_F(RotatorTest, UnclampedRotatorSnapsWithinOneTurn) {
  Load(R"("clamp": false, "snap": true, "snapAngles": [0, 90, 180, 270])");
  Turn(0, 725, 90);
  EXPECT_NEAR(dial->currentAngle, 725, 0.01);
  s.Release();
  EXPECT_EQ(dial->snapIndex, 0) << "725 wraps to 5, nearest to 0";
  EXPECT_FLOAT_EQ(dial->targetAngle, 0);
  EXPECT_EQ(s.Log().Count(Evt::Snap), 1);
  EXPECT_EQ(s.Log().Count(Evt::Stop), 1);
  s.h.frames(90);
  EXPECT_NEAR(dial->object().rotation(), 0, 0.01) << "eases 5 degrees back, not two turns";
  EXPECT_EQ(s.Log().Count(Evt::Finish), 1);
  EXPECT_NEAR(s.Log().Data(Evt::Update).back().AsFloat(), 0, 1e-6) << "the value is the target angle";
}

TEST_F(RotatorTest, TapKicksAndReturnsThenSnaps) {
  Load(R"("targetAngle": 80, "currentAngle": 80, "snap": true, "snapAngles": [0, 90])");
  // A tap without movement counts as a stop at 80, so the dial snaps to 90, which is 10 degrees
  // away, rather than to 0.
  s.h.tap(Around(30));
  EXPECT_EQ(s.Log().Count(Evt::Stop), 1);
  EXPECT_EQ(s.Log().Count(Evt::Snap), 1);
  EXPECT_FLOAT_EQ(dial->targetAngle, 90);
  EXPECT_FALSE(dial->doUpdate);

  s.Log().Clear();
  float lowest = dial->object().rotation();
  for (int i = 0; i < 22; ++i) {
    s.h.frames(1);
    lowest = std::min(lowest, dial->object().rotation());
  }
  EXPECT_NEAR(lowest, 70, 0.01) << "kicked by -10 degrees";
  EXPECT_EQ(s.Log().Count(Evt::Update), 0) << "the per-frame step is off during the kick";

  s.h.frames(90);
  EXPECT_TRUE(dial->doUpdate);
  EXPECT_NEAR(dial->object().rotation(), 90, 0.1);
  EXPECT_EQ(s.Log().Count(Evt::Finish), 1);
}

TEST_F(RotatorTest, SwitchingOffMidDragEndsItSilently) {
  Load(R"("snap": true, "snapAngles": [0, 90])");
  Turn(0, 40);
  dial->Enable(false);
  EXPECT_FALSE(dial->dragging);
  s.Release();
  s.h.frames(90);
  EXPECT_EQ(s.Log().Count(Evt::Stop), 0);
  EXPECT_EQ(s.Log().Count(Evt::Snap), 0);
  EXPECT_NEAR(dial->object().rotation(), 40, 0.1) << "no kick, no snap";

  // Deactivating the object releases a drag the usual way.
  dial->Enable(true);
  // Switching off ended the earlier drag, so this turn presses anew and gives the deactivation a
  // drag to release.
  Turn(40, 20);
  dial->object().setActive(false);
  EXPECT_FALSE(dial->dragging);
  EXPECT_EQ(s.Log().Count(Evt::Stop), 1);
  EXPECT_EQ(s.Log().Count(Evt::Snap), 1);
}

TEST_F(RotatorTest, FullTurnTicksAtEverySectorBoundary) {
  Load(R"("clamp": false)");
  // The turn goes 10 degrees past 360, so the fourth boundary is clearly crossed, and the 60 held
  // frames let the shown rotation catch up.
  Turn(0, 370, 60);
  EXPECT_EQ(s.MediumTicks(), 4) << "90, 180, 270 and 360";
  s.Release();
  EXPECT_EQ(s.MediumTicks(), 4);
}

}  // namespace
