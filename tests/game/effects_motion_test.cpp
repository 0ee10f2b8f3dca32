// Eyes, turning rays, waves and HUD pointers, including long runs that must not drift.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/sprite.h"
#include "game/scene/effects/eyes.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/effects/hud_pointers.h"
#include "game/scene/effects/rays.h"
#include "game/scene/effects/wave.h"
#include "tests/game/effects_test_support.h"

namespace mwtest {
namespace {

using eng::Vec2;
using eng::Vec3;

// Compares each component separately, so tol is a bound per axis and not on the distance. A
// failure is reported at the lines in here, which is why callers that loop over cases add a
// SCOPED_TRACE.
void expectNear(Vec3 a, Vec3 b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Plain pointers that own nothing: they dangle once the eye object is destroyed.
struct EyeRig {
  eng::Object* eye;
  eng::Object* iris;
  mw::Eye* c;
};

class EyeTest : public EffectsTest {
 protected:
  EyeRig makeEye(const std::string& name, eng::Object* parent = nullptr) {
    eng::Object* eye = object(name, parent);
    eng::Object* iris = object("Iris", eye);
    // The rest position is off centre so that the tests can tell an offset from the rest point
    // from an absolute position.
    iris->setLocalPosition({0.2f, 0.1f, 0});
    attach<eng::Sprite>(iris);
    auto* c = attach<mw::Eye>(eye, [&](auto& x) { x.iris = iris; });
    return {eye, iris, c};
  }
};

// The three arguments are the delay, the closing time and the time spent shut, so this blink
// closes from 0.5 to 0.6 s, stays shut until 0.8 s and is open again at 0.87 s. The checks fall at
// 0.45, 0.6, 0.75 and about 0.88 s.
TEST_F(EyeTest, BlinkSquashesShutWaitsAndOpens) {
  EyeRig e = makeEye("Eye");
  e.c->Blink(0.5f, 0.1f, 0.2f);
  // Had this call been accepted, its zero delay would start squashing the eye at once and the
  // check at 0.45 s would fail.
  e.c->Blink(0, 1, 1);  // ignored while busy
  EXPECT_TRUE(e.c->busy);
  seconds(0.45);
  EXPECT_EQ(e.eye->localScale().y, 1.0f) << "waits for the delay";
  seconds(0.15);
  EXPECT_NEAR(e.eye->localScale().y, 0.0f, 1e-3f);
  EXPECT_EQ(e.eye->localScale().x, 1.0f);
  seconds(0.15);
  EXPECT_EQ(e.eye->localScale().y, 0.0f) << "stays shut";
  EXPECT_TRUE(e.c->busy);
  frames(8);  // 0.5 + 0.1 + 0.2 + 0.07 s have passed
  EXPECT_EQ(e.eye->localScale(), (Vec3{1, 1, 1}));
  EXPECT_FALSE(e.c->busy);
}

// The iris moves 0.05 from its rest point along the direction to the target, however far away that
// is. For (3.2, 4.1) the offset from rest is (3, 4) with length 5, so the iris moves 0.05 * (0.6,
// 0.8) = (0.03, 0.04) and ends at (0.23, 0.14). A target on the rest point has no direction, and
// the iris must stay put.
TEST_F(EyeTest, LookAtMovesTheIrisByRadiusTowardsThePointAndBack) {
  struct Case {
    Vec3 target;
    Vec3 look;
  };
  const Case cases[] = {
      {{1.2f, 0.1f, 0}, {0.25f, 0.1f, 0}},
      {{0.2f, -3, 0}, {0.2f, 0.05f, 0}},
      {{3.2f, 4.1f, 0}, {0.23f, 0.14f, 0}},
      {{0.2f, 0.1f, 0}, {0.2f, 0.1f, 0}},  // on the rest point: no movement
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target.x) + "," + std::to_string(c.target.y));
    EyeRig e = makeEye("Eye");
    e.c->LookAt(c.target);
    EXPECT_TRUE(e.c->busy);
    // The outward move takes 0.5 s. At 1.1 s the iris is still out, and it stays 0.1 s longer
    // before returning in a third of the outward time, about 0.167 s. The last 0.02 s is slack for
    // whole frames.
    seconds(0.5);
    expectNear(e.iris->localPosition(), c.look);
    seconds(0.6);
    expectNear(e.iris->localPosition(), c.look);  // stays for lookStayTime
    seconds(0.1 + 0.5 / 3 + 0.02);
    // A finished look leaves the iris at z 1, not at the 0 it started with, while x and y are back
    // at rest. ResetMe in the next test restores z 0 as well.
    expectNear(e.iris->localPosition(), {0.2f, 0.1f, 1});
    EXPECT_FALSE(e.c->busy);
    e.eye->destroy();
  }
}

TEST_F(EyeTest, ResetMeStopsEverythingAndFadeIrisOut) {
  EyeRig e = makeEye("Eye");
  e.c->LookAt({5, 5, 0});
  // Interrupts the look during its 0.5 s outward move, so the reset has to cancel a motion that is
  // still running.
  seconds(0.3);
  e.c->ResetMe();
  EXPECT_FALSE(e.c->busy);
  EXPECT_EQ(e.iris->localPosition(), (Vec3{0.2f, 0.1f, 0}));
  // Longer than a complete look, so any step of the cancelled one that was still pending would
  // have moved the iris by now.
  seconds(2);
  EXPECT_EQ(e.iris->localPosition(), (Vec3{0.2f, 0.1f, 0}));
  e.c->Blink();
  frames(3);
  e.c->ResetMe();
  EXPECT_EQ(e.eye->localScale(), (Vec3{1, 1, 1}));

  e.c->FadeIrisOut();
  seconds(0.6);
  EXPECT_EQ(e.iris->getComponent<eng::Sprite>()->color.a, 0.0f);
}

TEST_F(EyeTest, EyesBlinkTogetherAtRandomIntervalsWhileEnabled) {
  eng::Object* face = object("Face");
  EyeRig l = makeEye("Left", face), r = makeEye("Right", face);
  auto* eyes = attach<mw::Eyes>(face, [&](auto& x) {
    x.leftEye = l.c;
    x.rightEye = r.c;
  });
  std::vector<float> ys;
  // Samples one minute frame by frame. Both eyes must have the same scale on each frame, not
  // merely blink equally often.
  sample(60 * 60, [&] {
    ys.push_back(l.eye->localScale().y);
    EXPECT_EQ(l.eye->localScale(), r.eye->localScale());
  });
  int blinks = 0;
  bool shut = false;
  for (float y : ys) {
    // Counts a blink when the eye first drops below half height and waits for it to rise again, so
    // the frames spent shut are not counted twice.
    if (!shut && y < 0.5f) ++blinks;
    shut = y < 0.5f;
  }
  // A blink takes 0.27 s and the next follows 1 to 4.5 s after the last began.
  EXPECT_GE(blinks, 60 / 4.5 - 1);
  // With 1 to 4.5 s between starts, a minute holds between about 13 and 60 blinks. One is allowed
  // on either side for where the minute cuts the sequence.
  EXPECT_LE(blinks, 60 / 1.0 + 1);

  eyes->setEnabled(false);
  seconds(0.5);  // a blink under way finishes
  ys.clear();
  // Twenty seconds is more than four times the longest interval, so a timer that kept running
  // would show up as a blink.
  sample(20 * 60, [&] { ys.push_back(l.eye->localScale().y); });
  EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 1.0f) << "no blinks while disabled";
  eyes->setEnabled(true);
  ys.clear();
  // Ten seconds is more than twice the longest interval, so at least one blink has to fall inside.
  sample(10 * 60, [&] { ys.push_back(l.eye->localScale().y); });
  EXPECT_LT(*std::min_element(ys.begin(), ys.end()), 0.5f) << "blinking resumes";
}

TEST_F(EyeTest, EyesLookAroundAtTheirPositions) {
  eng::Object* face = object("Face");
  EyeRig l = makeEye("Left", face), r = makeEye("Right", face);
  attach<mw::Eyes>(face, [&](auto& x) {
    x.leftEye = l.c;
    x.rightEye = r.c;
    // Blinking is switched off to leave looking around as the only thing at work.
    x.blink = false;
    x.lookAround = true;
    // Both points lie 10 units from the left iris at rest, one straight right and one straight
    // down. With a radius of 0.05 the full offsets are (5, 0) and (0, -5) hundredths.
    x.lookPositions = {{10.2f, 0.1f}, {0.2f, -9.9f}};
  });
  std::set<std::pair<int, int>> seen;  // iris offsets in hundredths
  sample(120 * 60, [&] {
    Vec3 p = l.iris->localPosition();
    int dx = static_cast<int>(std::lround((p.x - 0.2f) * 100)), dy = static_cast<int>(std::lround((p.y - 0.1f) * 100));
    // Records a frame only at full extension along an axis, so positions passed on the way out and
    // back do not enter the set.
    if (std::abs(dx) == 5 || std::abs(dy) == 5) seen.insert({dx, dy});
    EXPECT_LE(std::hypot(p.x - 0.2f, p.y - 0.1f), 0.05f + 1e-5f);
  });
  EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{5, 0}, {0, -5}})) << "only ever towards a look position";
}

// The angle changes against the sign of speed: -180 turns by +180 degrees a second. The starting
// angle of 20 is kept, so after 1.5 s that case stands at 20 + 270 = 290.
TEST_F(EffectsTest, RaysTurnAtTheirSpeed) {
  struct Case {
    float speed;
    double degreesPerSecond;
  };
  const Case cases[] = {{-180, 180}, {90, -90}, {0, 0}, {-33.3f, 33.3}};
  std::vector<eng::Object*> objs;
  for (const Case& c : cases) {
    eng::Object* o = object("Rays");
    o->setLocalRotation(20);
    attach<mw::Rays>(o, [&](auto& x) { x.speed = c.speed; });
    objs.push_back(o);
  }
  seconds(1.5);
  for (size_t i = 0; i < objs.size(); ++i) {
    // Uses the time actually stepped instead of 1.5. fmod keeps the sign of its first argument, so
    // the second case expects a negative angle, 20 - 135 = -115.
    double expected = std::fmod(20 + cases[i].degreesPerSecond * world.time(), 360.0);
    EXPECT_NEAR(objs[i]->localRotation(), expected, 1e-3) << cases[i].speed;
  }
}

TEST_F(EffectsTest, WaveDrawsTheSineAndGlidesToItsAmplitude) {
  eng::Object* o = object("Wave");
  o->setLocalPosition({1, 2, 0});
  auto* lr = attach<eng::LineRenderer>(o);
  auto* w = attach<mw::Wave>(o, [](auto& x) {
    x.amplitude = 0.5f;
    x.speed = 3;
    x.frequency = 0.25f;
    // The y of 7 is there to be discarded: Init replaces it with 0 for a line in local space.
    x.targetPosition = {-2, 7, 0};
  });
  frames(10);
  EXPECT_FALSE(w->inited());
  EXPECT_TRUE(lr->points.empty()) << "nothing is drawn before Init";
  w->Init();
  EXPECT_EQ(w->targetPosition.y, 0.0f) << "a local line is centred on its object";
  EXPECT_EQ(w->targetAmplitude, 0.5f);
  frames(1);
  ASSERT_EQ(lr->points.size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    double t = world.time();
    // frequency is the distance between neighbouring points, so point 4 lies at -2 + 4 * 0.25 =
    // -1.
    EXPECT_NEAR(lr->points[i].x, -2 + 0.25f * static_cast<float>(i), 1e-6);
    // The phase comes from world time, including the ten frames before Init, and neighbouring
    // points are one radian apart.
    EXPECT_NEAR(lr->points[i].y, 0.5 * std::sin(t * 3 + static_cast<double>(i)), 1e-5);
  }

  w->SetAmplitude(2);
  // Carried from frame to frame to show that the amplitude rises steadily. It may not pass 2 and
  // has to be within 0.002 of it after 60 frames.
  float last = w->amplitude;
  sample(60, [&] {
    EXPECT_GE(w->amplitude, last) << "critically damped: no overshoot";
    EXPECT_LE(w->amplitude, 2.0f);
    last = w->amplitude;
  });
  EXPECT_NEAR(w->amplitude, 2.0f, 2e-3f);

  w->SetPosition(4);
  w->SetFrequency(1);
  w->lengthOfLineRenderer = 5;
  frames(1);
  ASSERT_EQ(lr->points.size(), 5u);
  // The new start, spacing and point count apply on the next frame: 4 + 4 * 1 = 8.
  EXPECT_EQ(lr->points[4].x, 8.0f);

  // A world-space line takes its height from the object.
  eng::Object* o2 = object("Wave2");
  o2->setLocalPosition({0, -1.5f, 0});
  attach<eng::LineRenderer>(o2, [](auto& x) { x.useWorldSpace = true; });
  auto* w2 = attach<mw::Wave>(o2);
  w2->Init();
  EXPECT_EQ(w2->targetPosition.y, -1.5f);
}

// Twenty minutes of periodic effects at 60 frames a second: every one is exactly where its period
// puts it, with no error piled up from adding frame times.
TEST_F(EffectsTest, PeriodicEffectsDoNotDriftOverLongRuns) {
  eng::Object* rays = object("Rays");
  attach<mw::Rays>(rays);
  eng::Object* waveObj = object("Wave");
  auto* lr = attach<eng::LineRenderer>(waveObj);
  auto* wave = attach<mw::Wave>(waveObj, [](auto& x) { x.speed = 2.5f; });
  wave->Init();
  eng::Object* point = object("Point");
  point->setLocalPosition({60, 5, 0});
  attach<mw::Point>(point);
  eng::Object* slide = object("Slide");
  attach<mw::SlideArrow>(slide);
  eng::Object* glow = object("Glow");
  auto* glowSprite = attach<eng::Sprite>(glow, [](auto& x) { x.color.a = 0; });
  attach<mw::GlowEffect>(glow, [](auto& x) { x.playAtStart = true; });

  // 0.55 s into a SlideArrow loop (66 frames long) it is half way; 0.4 s into a Point loop (48 frames)
  // it is at its right end.
  const int total = 20 * 60 * 60;
  // Works out to 72000 - 192 + 33 + 528 = 72369 frames, a little over 20 minutes. The remainder
  // modulo 66 is 33, and nine frames earlier the remainder modulo 48 is 24. The extra 528 keeps
  // both remainders and lifts the total back above 20 minutes.
  const int n = total - total % 528 + 33 + 528;  // 33 + 66k and 24 + 48j at once: 528 = lcm(48, 66)
  frames(n - 9);
  // n - 9 = 24 + 48j
  EXPECT_NEAR(point->localPosition().x, 90.0f, 1e-3f);
  EXPECT_EQ(point->localPosition().y, 5.0f);
  frames(9);
  // Half way along the path from (-60, 80) by (105, -160) is (-7.5, 0).
  EXPECT_NEAR(slide->localPosition().x, -7.5f, 0.02f);
  EXPECT_NEAR(slide->localPosition().y, 0.0f, 0.02f);

  // The expected angle and phases are computed in double from the total time, so the reference
  // itself gathers no error over the run.
  double t = world.time();
  EXPECT_NEAR(rays->localRotation(), std::fmod(180.0 * t, 360.0), 1e-3);
  for (size_t i = 0; i < lr->points.size(); ++i)
    EXPECT_NEAR(lr->points[i].y, std::sin(t * 2.5 + static_cast<double>(i)), 1e-4);

  std::vector<float> alphas;
  // Two seconds of samples must reach both extremes exactly, so the glow neither stalls nor loses
  // range after the long run.
  sample(120, [&] { alphas.push_back(glowSprite->color.a); });
  EXPECT_EQ(*std::max_element(alphas.begin(), alphas.end()), 1.0f);
  EXPECT_EQ(*std::min_element(alphas.begin(), alphas.end()), 0.0f);
}

TEST_F(EffectsTest, PointAndSlideArrowLoop) {
  eng::Object* canvas = object("Canvas");
  eng::Object* image = object("Image", canvas);
  image->setLocalPosition({60, 0, 0});
  // With image set, Point moves that object rather than the one it is attached to.
  attach<mw::Point>(canvas, [&](auto& x) { x.image = image; });
  std::vector<float> xs;
  sample(48 * 3, [&] { xs.push_back(image->localPosition().x); });
  // xs[i] is the position after i + 1 frames, so index 23 is the right end after 24 frames, 47 the
  // return after 48, and 23 + 96 the right end of the third loop.
  EXPECT_NEAR(xs[23], 90.0f, 1e-3f);
  EXPECT_NEAR(xs[47], 60.0f, 1e-3f);
  EXPECT_NEAR(xs[23 + 96], 90.0f, 1e-3f);
  // Compares equal spans of six frames: the first six on the way right cover more ground than the
  // first six on the way back.
  EXPECT_GT(xs[5] - 60, 90 - xs[29]) << "eases out on the way right, in on the way back";

  eng::Object* arrow = object("Arrow");
  attach<mw::SlideArrow>(arrow);
  frames(1);
  // The slide is linear, so one frame covers 1/66 of the path and the arrow stands near (-58.41,
  // 77.58).
  expectNear(arrow->localPosition(), Vec3{-60, 80, 0} + Vec3{105, -160, 0} * (1.0f / 66), 1e-3f);
  frames(32);
  expectNear(arrow->localPosition(), {-7.5f, 0, 0}, 1e-3f);
  // Four complete loops later the arrow must be at the same point.
  frames(66 * 4);
  expectNear(arrow->localPosition(), {-7.5f, 0, 0}, 1e-3f);
}

}  // namespace
}  // namespace mwtest
