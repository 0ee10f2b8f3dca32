/*
 * Drags, taps and scripts sliders in a small scene and checks three things that move separately:
 * progress (0 to 1) follows the input at once, value (0 to 100) is what listeners are told, and
 * the object's position eases after progress over the following frames. Tests therefore compare
 * progress right after a gesture but run more frames before they compare positions. A recording
 * listener named Log counts the Start, Update, Stop and Snap events.
 */
#include "game/scene/slider.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/motion_test_support.h"

namespace {

using mwtest::Evt;
using mwtest::MotionScene;

// A bolt on a track from (-2, 0) to (2, 0); a second slider under a HUD square at (-4, 2).
constexpr const char* kSliders = R"(
  {"name": "Bolt", "position": [-2, 0], "components": [
    {"class": "BoxCollider", "size": [0.6, 0.6]},
    {"class": "Slider", "startPosition": [-2, 0], "endPosition": [2, 0], "listeners": ["Log"],
     "snap": true, "snapPositions": [0, 0.5, 1]}]},
  {"name": "Covered", "position": [-4, 2], "components": [
    {"class": "BoxCollider", "size": [0.6, 0.6]},
    {"class": "Slider", "startPosition": [-4, 2], "endPosition": [-4, 0], "listeners": ["Log"]}]},
  {"name": "Hud", "components": [{"class": "Canvas", "referenceResolution": [1280, 720]}], "children": [
    {"name": "Cover", "position": [-400, 200], "components": [
      {"class": "HudRect", "sizeDelta": [100, 100]}, {"class": "HudImage", "color": [0, 0, 1, 1]}]}]}
)";

// Loads a fresh scene for each test; a failed ASSERT in SetUp keeps the test body from running
// with a null bolt.
struct SliderTest : ::testing::Test {
  MotionScene s;
  mw::Slider* bolt = nullptr;
  void SetUp() override {
    ASSERT_TRUE(s.Load(kSliders));
    bolt = s.Get<mw::Slider>("Bolt");
    ASSERT_NE(bolt, nullptr);
  }
  // The bolt's track runs from x = -2 to 2, so a settled bolt stands at -2 + 4 * progress;
  // progress 0.5 is x = 0.
  float X() const { return bolt->object().position().x; }
};

TEST_F(SliderTest, DraggingPastEitherEndPinsTheSliderThere) {
  // With snapping on, the rest positions 0 and 1 would also pull the bolt to the ends and hide a
  // missing clamp.
  bolt->snap = false;
  // The finger ends beyond the track and one unit above it, which tests both the clamp and the
  // projection onto the line.
  s.h.drag(MotionScene::Screen(-2, 0), MotionScene::Screen(5, 1), 0.5f);
  EXPECT_EQ(bolt->progress, 1.0f);
  EXPECT_EQ(bolt->value, 100.0f);
  s.h.frames(60);
  EXPECT_NEAR(X(), 2, 1e-3);
  EXPECT_NEAR(bolt->object().position().y, 0, 1e-6) << "the track is straight whatever the finger does";

  s.h.drag(MotionScene::Screen(2, 0), MotionScene::Screen(-6, 0), 0.5f);
  EXPECT_EQ(bolt->progress, 0.0f);
  EXPECT_EQ(bolt->value, 0.0f);
  s.h.frames(60);
  EXPECT_NEAR(X(), -2, 1e-3);

  auto& log = s.Log();
  EXPECT_EQ(log.Count(Evt::Start), 2);
  EXPECT_EQ(log.Count(Evt::Stop), 2);
  auto updates = log.Data(Evt::Update);
  ASSERT_FALSE(updates.empty());
  for (auto& v : updates) {
    EXPECT_GE(v.AsFloat(), 0.0f);
    EXPECT_LE(v.AsFloat(), 100.0f);
  }
  // The second drag ends at the start of the track, so the last value reported must be 0.
  EXPECT_EQ(updates.back().AsFloat(), 0.0f);
}

TEST_F(SliderTest, TouchWithoutMovementNudgesTowardsTheMiddleAndBack) {
  struct Case {
    float at, farthest;
  };
  // The nudge is 0.08 of the track towards the middle: 0.2 goes up to 0.28, and 0.9 goes down to
  // 0.82. One case on each side of 0.5 tests both directions.
  for (Case c : {Case{0.2f, 0.28f}, Case{0.9f, 0.82f}}) {
    SCOPED_TRACE(c.at);
    bolt->SetPosition(c.at, true);
    // Cleared so that the events counted below come from this tap alone.
    s.Log().Clear();
    s.h.tap(MotionScene::Screen(-2 + 4 * c.at, 0));
    s.h.frames(40);
    auto& log = s.Log();
    EXPECT_EQ(log.Count(Evt::Stop), 1);
    EXPECT_EQ(log.Count(Evt::Snap), 0) << "a tap never snaps";
    auto updates = log.Data(Evt::Update);
    ASSERT_FALSE(updates.empty()) << "listeners see the nudge";
    // Picks the update farthest from the start on either side, so a nudge in the wrong direction
    // would be picked too and fail the comparison. Values run to 100, hence 20 to 28 in the first
    // case.
    float farthest = updates.front().AsFloat();
    for (auto& v : updates)
      if (std::fabs(v.AsFloat() - 100 * c.at) > std::fabs(farthest - 100 * c.at)) farthest = v.AsFloat();
    EXPECT_NEAR(farthest, 100 * c.farthest, 0.05f);
    EXPECT_NEAR(updates.back().AsFloat(), 100 * c.at, 0.01f);
    EXPECT_NEAR(X(), -2 + 4 * c.at, 1e-4);
    // The nudge borrows these two settings; if they were not put back, later drags would follow
    // the finger differently.
    EXPECT_TRUE(bolt->doUpdate);
    EXPECT_FLOAT_EQ(bolt->smoothing, 0.1f) << "smoothing restored";
  }
}

TEST_F(SliderTest, ReleaseSnapsToTheNearestRestPosition) {
  struct Case {
    float releasedAt, snapped;
    int index;
  };
  // The rest positions are 0, 0.5 and 1, so the divide between the last two is 0.75: a release at
  // 0.74 goes back to 0.5 (index 1), one at 0.76 goes on to 1 (index 2).
  for (Case c : {Case{0.74f, 0.5f, 1}, Case{0.76f, 1.0f, 2}}) {
    SCOPED_TRACE(c.releasedAt);
    bolt->SetPosition(0, true);
    s.Log().Clear();
    s.h.drag(MotionScene::Screen(-2, 0), MotionScene::Screen(-2 + 4 * c.releasedAt, 0), 0.5f);
    EXPECT_EQ(bolt->snapIndex, c.index);
    EXPECT_EQ(bolt->progress, c.snapped);
    EXPECT_EQ(bolt->value, 100 * c.snapped);
    ASSERT_EQ(s.Log().Count(Evt::Snap), 1);
    EXPECT_EQ(s.Log().Data(Evt::Snap).front().AsFloat(), 100 * c.snapped) << "the value goes with the snap";
    s.h.frames(60);
    EXPECT_NEAR(X(), -2 + 4 * c.snapped, 1e-3);
  }
}

TEST_F(SliderTest, CrossingSectionsTicksOncePerBoundaryWhileVibrationIsOn) {
  s.h.drag(MotionScene::Screen(-2, 0), MotionScene::Screen(2, 0), 1.0f);
  EXPECT_EQ(s.MediumTicks(), 2) << "boundaries at one and two thirds";
  // Lets the bolt arrive at x = 2, so that the next press lands on it. The tick counter is not
  // reset between drags, which is why it reads 4 after the second.
  s.h.frames(60);
  s.h.drag(MotionScene::Screen(2, 0), MotionScene::Screen(-2, 0), 1.0f);
  EXPECT_EQ(s.MediumTicks(), 4) << "and the same two on the way back";

  mw::Haptics::enabled = false;
  s.h.frames(60);
  s.h.drag(MotionScene::Screen(-2, 0), MotionScene::Screen(2, 0), 1.0f);
  EXPECT_EQ(s.MediumTicks(), 4);
}

TEST_F(SliderTest, SetPositionGlidesOrJumpsWithoutReporting) {
  // Progress 0.1 means x = -2 + 0.4 = -1.6. After one frame the bolt must be on its way but not
  // yet there.
  bolt->SetPosition(0.1f);
  s.h.frames(1);
  EXPECT_GT(X(), -2.0f);
  EXPECT_LT(X(), -1.6f) << "glides";
  s.h.frames(60);
  EXPECT_NEAR(X(), -1.6f, 1e-3);
  EXPECT_FLOAT_EQ(bolt->progress, 0.1f);

  bolt->SetPosition(0.5f, true);
  // Checked without running a frame, so the jump has to happen inside SetPosition itself.
  EXPECT_FLOAT_EQ(X(), 0.0f) << "placed at once";
  s.h.frames(5);
  EXPECT_EQ(s.Log().Count(Evt::Update), 0);
  EXPECT_FLOAT_EQ(bolt->value, 0.0f) << "the value waits for the player";
}

TEST_F(SliderTest, SwitchingOffMidDragEndsItWithoutARelease) {
  s.Press(MotionScene::Screen(-2, 0));
  // At x = 0 progress is about 0.5. The finger later goes on to x = 2, which would be progress 1,
  // so staying below 0.6 shows that the drag was cut off.
  s.MoveTo(MotionScene::Screen(0, 0), 20);
  ASSERT_TRUE(bolt->dragging);
  bolt->Enable(false);
  EXPECT_FALSE(bolt->dragging);
  s.MoveTo(MotionScene::Screen(2, 0), 10);
  s.Release();
  EXPECT_EQ(s.Log().Count(Evt::Stop), 0);
  EXPECT_EQ(s.Log().Count(Evt::Snap), 0);
  EXPECT_LT(bolt->progress, 0.6f) << "no longer follows the finger";

  // Hidden mid-drag, it never hears the release; shown again, it must not chase the pointer.
  bolt->Enable(true);
  float before = bolt->progress;
  // The pointer still rests at x = 2, away from the bolt near the middle. This press misses it, so
  // a dragging flag set here could only be left over from the earlier drag.
  s.Press(s.h.world().input().pointerPosition());
  ASSERT_FALSE(bolt->dragging) << "the pointer is off the bolt";
  s.Release();
  s.Press(MotionScene::Screen(-2 + 4 * before, 0));
  ASSERT_TRUE(bolt->dragging);
  // The release now reaches an inactive object and goes unheard. After the bolt is shown again,
  // the pointer moves to the far end with nothing pressed, and progress must stay within 0.02 of
  // where it was.
  bolt->object().setActive(false);
  s.Release();
  bolt->object().setActive(true);
  s.h.world().input().pointerMove(MotionScene::Screen(2, 0));
  s.h.frames(30);
  EXPECT_NEAR(bolt->progress, before, 0.02f);
}

TEST_F(SliderTest, TouchOverTheHudIsRefused) {
  auto* covered = s.Get<mw::Slider>("Covered");
  // HUD position (-400, 200) lies over world point (-4, 2), so 100 HUD units make one world unit
  // and the square hides the whole 0.6 collider. The drag ends in the open at (-4, 0), so it is
  // the place of the press that decides.
  s.h.drag(MotionScene::Screen(-4, 2), MotionScene::Screen(-4, 0), 0.5f);
  EXPECT_FALSE(covered->Moved());
  EXPECT_EQ(s.Log().Count(Evt::Start), 0);
  EXPECT_NEAR(covered->object().position().y, 2, 1e-6);
}

}  // namespace
