// Effects that advance per frame rather than per second: the hop, the gauge needle, the meteor's speed-up.
#include <cmath>
#include <set>

#include "game/scene/effects/jump.h"
#include "game/scene/effects/meteor.h"
#include "game/scene/effects/pressure_arrow.h"
#include "tests/game/effects_test_support.h"

namespace mwtest {
namespace {

using eng::Vec3;

// Each frame multiplies the velocity by 0.97, adds gravity and then moves by the result. Upwards
// that gives 0.2 * 0.97 - 0.02 = 0.174, then 0.174 * 0.97 - 0.02 = 0.14878; sideways 0.097, then
// 0.09409. Adding gravity before the damping would give 0.1746, far outside the tolerance.
TEST_F(EffectsTest, JumpHopsPerFrameAndLandsOnTheGround) {
  // The same hop at 60 and at 30 frames a second: positions are per frame, whatever the frame time.
  for (float dt : {kFrame, 2 * kFrame}) {
    SCOPED_TRACE(dt);
    eng::Object* o = object("Ball");
    o->setLocalPosition({0, 1, 0});
    auto* j = attach<mw::Jump>(o, [](auto& x) {
      x.force = {0.1f, 0.2f, 0};
      x.gravity = {0, -0.02f, 0};
      x.rotate = false;
    });
    // A frame must pass before the jump so that ground has taken the start height of 1; the
    // landing check below depends on it.
    frames(1, dt);
    EXPECT_EQ(j->ground, 1.0f) << "ground 0 becomes the start height";
    j->DoJump();
    frames(1, dt);
    EXPECT_NEAR(o->localPosition().x, 0.097f, 1e-6f);
    EXPECT_NEAR(o->localPosition().y, 1.174f, 1e-6f);
    frames(1, dt);
    EXPECT_NEAR(o->localPosition().x, 0.097f + 0.09409f, 1e-6f);
    EXPECT_NEAR(o->localPosition().y, 1.174f + 0.14878f, 1e-6f);
    int n = 2;
    float top = 0;
    // The cap of 200 frames ends the loop if the ball does not land, and the check on moving then
    // reports it.
    while (j->moving && n < 200) {
      frames(1, dt);
      top = std::max(top, o->localPosition().y);
      ++n;
    }
    EXPECT_FALSE(j->moving);
    // Compared exactly because landing puts the ball on the ground height rather than wherever its
    // last step took it.
    EXPECT_EQ(o->localPosition().y, 1.0f) << "never below the ground";
    EXPECT_GT(top, 1.5f);
    EXPECT_GT(n, 15);
    EXPECT_LT(n, 40);
    float x = o->localPosition().x;
    frames(10, dt);
    EXPECT_EQ(o->localPosition().x, x) << "at rest once landed";
    o->destroy();
  }
}

TEST_F(EffectsTest, JumpTumblesByItsVelocity) {
  struct Case {
    bool limit;
    float firstTurn;  // degrees after the first frame
  };
  for (Case c : {Case{true, -0.174f * 300}, Case{false, 0.0097f * 300}}) {
    eng::Object* o = object("Ball");
    auto* j = attach<mw::Jump>(o, [&](auto& x) {
      x.force = {0.1f, 0.2f, 0.01f};
      x.gravity = {0, -0.02f, 0};
      x.limitRotation = c.limit;
      // A ground well below the start gives the ball room to fall, and since it is not 0 it is not
      // replaced by the start height.
      x.ground = -5;
    });
    frames(1);
    j->DoJump();
    frames(1);
    EXPECT_NEAR(o->localRotation(), c.firstTurn, 1e-3f);
    frames(300);
    EXPECT_LT(std::fabs(o->localRotation()), 360.0f) << "the angle stays within one turn";
    o->destroy();
  }
  eng::Object* o = object("Ball");
  auto* j = attach<mw::Jump>(o);
  j->SetGround(-0.814f);
  EXPECT_EQ(j->ground, -0.814f);
}

// Each frame closes 1/easing of the remaining gap. With easing 10, ten frames give 1 - 0.9^10 =
// 0.651, so 30 shows as 19.54. That is 0.488 of the full scale of 40, and the needle stands at 90
// - 180 * 0.488, about 2 degrees. An easing of 0 has no such fraction and must reach the value in
// one frame, as 1 does.
TEST_F(EffectsTest, PressureArrowEasesAFixedFractionPerFrame) {
  struct Case {
    float easing;
    int frames;
    float fraction;  // of the value shown: 1 - (1 - 1/easing)^frames
  };
  const Case cases[] = {
      {10, 1, 0.1f}, {10, 10, 1 - std::pow(0.9f, 10.0f)}, {4, 3, 1 - std::pow(0.75f, 3.0f)}, {1, 1, 1}, {0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("easing " + std::to_string(c.easing) + " frames " + std::to_string(c.frames));
    eng::Object* o = object("Needle");
    auto* a = attach<mw::PressureArrow>(o, [&](auto& x) {
      x.startAngle = 90;
      x.endAngle = -90;
      x.easing = c.easing;
    });
    a->SetValue(30);
    frames(c.frames);
    EXPECT_EQ(a->angleDistance, -180.0f);
    EXPECT_NEAR(a->renderValue, 30 * c.fraction, 1e-4f);
    EXPECT_NEAR(a->percent, a->renderValue / 40, 1e-6f);
    EXPECT_NEAR(o->localRotation(), 90 - 180 * a->percent, 1e-4f);
    o->destroy();
  }
}

TEST_F(EffectsTest, PressureArrowClampsItsValueAndShakesByWholeDegrees) {
  eng::Object* o = object("Needle");
  auto* a = attach<mw::PressureArrow>(o, [](auto& x) {
    x.startAngle = 10;
    x.endAngle = 50;
    x.shake = true;
  });
  for (auto [in, out] : {std::pair{-5.0f, 0.0f}, {50.0f, 40.0f}, {12.5f, 12.5f}}) {
    a->SetValue(in);
    EXPECT_EQ(a->value, out);
  }
  a->SetValue(40);
  // Lets the needle settle at the full value first, where its angle is 10 + 40 = 50, so the
  // offsets collected afterwards come from the shake alone.
  frames(400);
  std::set<int> offsets;
  sample(400, [&] { offsets.insert(static_cast<int>(std::lround(o->localRotation() - 50))); });
  // The shake range is not symmetric: -2 occurs but +2 does not. All four offsets must appear
  // within the 400 samples.
  EXPECT_EQ(offsets, (std::set<int>{-2, -1, 0, 1}));
}

TEST_F(EffectsTest, MeteorFliesAcceleratingPerFrameLandsShakesAndRelaunches) {
  struct Case {
    Vec3 from, to;
  };
  // Diagonal, straight up (x never changes), straight left (y never changes), down and right.
  const Case cases[] = {
      {{0, 0, 0}, {3, 4, 0}}, {{1, -2, 0}, {1, 3, 0}}, {{2, 1, 0}, {-2, 1, 0}}, {{0, 0, 0}, {2, -2, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y));
    // The record of shakes belongs to the fixture and would otherwise carry over, breaking the
    // count of one for the later cases.
    shakes.clear();
    eng::Object* o = object("Meteor");
    auto* m = attach<mw::Meteor>(o, [&](auto& x) {
      x.startPosition = c.from;
      x.endPosition = c.to;
      x.waitTime = 1;
      x.shakeScale = 2;
    });
    frames(1);
    eng::Vec2 d = (c.to - c.from).xy();
    float length = d.length();
    float angle = std::atan2(d.y, d.x) * eng::kRadToDeg;
    EXPECT_NEAR(o->localRotation(), angle, 1e-4f);
    // The speed is in units a second and starts from 5, but it grows by 1% a frame, so after n
    // frames it is 5 * 1.01^n. The first frame already includes one step of growth.
    EXPECT_NEAR(m->velocity().length(), 5 * 1.01f, 1e-4f);
    float travelled = 0;
    // Starts at 1 for the frame already stepped above. A path of length 5 takes about 47 frames,
    // so the limit of 1000 matters only if the meteor fails to land.
    int n = 1;
    while (m->flying() && n < 1000) {
      frames(1);
      ++n;
      // Checked only in flight, because the growth formula need not hold on the frame that lands.
      if (m->flying()) {
        EXPECT_NEAR(m->velocity().length(), 5 * std::pow(1.01f, static_cast<float>(n)), 1e-3f);
      }
      travelled = Vec3::distance(o->localPosition(), c.from);
    }
    ASSERT_FALSE(m->flying()) << "landed";
    float lastStep = m->velocity().length() * kFrame;
    EXPECT_GT(n, 10) << "not on the first frame, whichever way it flies";
    // The meteor moves in whole steps, so it may stop up to one frame's travel away from the exact
    // end.
    EXPECT_NEAR(travelled, length, lastStep + 1e-4f) << "lands within a step of the end";
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].time, 0.6f);
    EXPECT_EQ(shakes[0].scale, 1.1f);
    EXPECT_NEAR(shakes[0].rotation, 0.8f, 1e-6f);
    EXPECT_NEAR(shakes[0].position, 0.6f, 1e-6f);
    EXPECT_EQ(shakes[0].delay, 0.0f);
    Vec3 landed = o->localPosition();
    // waitTime is 1 s, or 60 frames: 59 frames fall just short of it and two more pass it.
    frames(59);
    EXPECT_EQ(o->localPosition(), landed) << "waits at the end";
    frames(2);
    EXPECT_TRUE(m->flying()) << "flies again after waitTime";
    // At most two frames of the new flight have passed, covering (5.05 + 5.1) / 60, about 0.17.
    // Being within 0.2 shows that the meteor restarted from startPosition with its initial speed.
    EXPECT_LT(Vec3::distance(o->localPosition(), c.from), 0.2f);
    o->destroy();
  }
}

TEST_F(EffectsTest, MeteorCanWaitBeforeItsFirstFlightAndStayQuiet) {
  eng::Object* o = object("Meteor");
  // A position away from both ends of the path shows that the meteor is left where it stands until
  // its first launch.
  o->setLocalPosition({9, 9, 0});
  auto* m = attach<mw::Meteor>(o, [](auto& x) {
    x.startPosition = {0, 0, 0};
    x.endPosition = {1, 0, 0};
    x.startAtOnce = false;
    x.shake = false;
    x.waitTime = 2;
  });
  // The checks at 1.9 s and 2.1 s bracket the waitTime of 2 s, which here delays the first flight
  // too.
  seconds(1.9);
  EXPECT_FALSE(m->flying());
  EXPECT_EQ(o->localPosition(), (Vec3{9, 9, 0}));
  seconds(0.2);
  EXPECT_TRUE(m->flying());
  // A path of length 1 takes about 12 frames, so one second includes the landing, where a shake
  // would have been recorded.
  seconds(1);
  EXPECT_TRUE(shakes.empty());
}

}  // namespace
}  // namespace mwtest
