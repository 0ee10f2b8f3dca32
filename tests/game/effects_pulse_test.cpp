// Pulses, blinks, glows, flickers, sparkles, clouds and swelling lights.
#include <algorithm>
#include <set>

#include "engine/render/sprite.h"
#include "game/scene/effects/attract_attention.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/effects/cloud.h"
#include "game/scene/effects/flickering_light.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/effects/random_light.h"
#include "game/scene/effects/sparkle.h"
#include "tests/game/effects_test_support.h"
#include "tests/game/test_support.h"

namespace mwtest {
namespace {

using eng::Vec3;

// Drives one effect component at a time and checks what it does to scale, rotation, position,
// active state or sprite alpha. A test makes an object, sets the component's fields through attach
// before it wakes, then steps the world at 60 frames a second with sample, frames or seconds.
// Sampled values go into vectors, and countRises counts pulses against a threshold just under the
// peak. Most expectations are times turned into frames, so 2 s is 120 frames. The fixture seeds
// the random source for each test, and drawn values are checked against ranges.
TEST_F(EffectsTest, AttractAttentionRunsBurstsOnItsTimerUntilMax) {
  eng::Object* button = object("Button");
  button->setLocalScale({2, 2, 1});
  auto* a = attach<mw::AttractAttention>(button, [](auto& c) { c.max = 2; });
  a->Init();
  EXPECT_EQ(a->startScale, (Vec3{2, 2, 1}));

  std::vector<float> xs;
  // The default startTime is 2 s, so 119 frames stop one short of the first burst.
  sample(119, [&] { xs.push_back(button->localScale().x); });
  EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 2.0f) << "nothing before startTime";

  // First burst at 2 s: two pulses to startScale x 1.2, 0.3 s up and 0.3 s down each.
  xs.clear();
  // Frames 120 to 479 hold the first burst and end just before the second, due 6 s later at frame
  // 480. The threshold 2.35 sits under the peak of 2 x 1.2 = 2.4.
  sample(6 * 60, [&] { xs.push_back(button->localScale().x); });
  EXPECT_EQ(countRises(xs, 2.35f), 2);
  EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), 2.4f, 1e-4f);
  EXPECT_EQ(button->localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(a->current(), 1);

  // Second burst at 8 s reaches max: the timer stops and 14 s brings nothing.
  xs.clear();
  // Runs from 8 s to just short of 20 s, so a third burst at 14 s would show up as more than two
  // rises.
  sample(12 * 60, [&] { xs.push_back(button->localScale().x); });
  EXPECT_EQ(countRises(xs, 2.35f), 2);
  EXPECT_EQ(a->current(), 2);
  EXPECT_FALSE(world.scheduler().isInvoking(a, "Attract"));
}

TEST_F(EffectsTest, AttractAttentionBurstSizeAndShrunkObjects) {
  eng::Object* button = object("Button");
  auto* a = attach<mw::AttractAttention>(button, [](auto& c) { c.autoStart = false; });
  a->Init();
  std::vector<float> xs;
  // The argument overwrites the component's repeat field, which the check below reads back. Three
  // pulses of 0.6 s take 1.8 s and fit in the 3 s sampled.
  a->Attract(3);
  sample(3 * 60, [&] { xs.push_back(button->localScale().x); });
  EXPECT_EQ(countRises(xs, 1.15f), 3);
  EXPECT_EQ(a->repeat, 3);
  EXPECT_EQ(button->localScale().x, 1.0f);

  button->setLocalScale({0.4f, 0.4f, 1});
  a->Attract();
  // 20 frames go past the 18 a pulse needs to reach its top, so a pulse that had begun would be
  // visible here.
  frames(20);
  EXPECT_EQ(button->localScale().x, 0.4f) << "a shrunk or hidden button does not pulse";
}

TEST_F(EffectsTest, AttractAttentionDeactivationCancelsAndRestoresTheRestScale) {
  eng::Object* button = object("Button");
  auto* a = attach<mw::AttractAttention>(button, [](auto& c) { c.startTime = 0.1f; });
  a->Init();
  // The burst begins after 0.1 s, or 6 frames. Twelve more are two thirds of the 0.3 s rise, which
  // leaves the scale clearly away from rest.
  frames(6 + 12);  // into the first pulse
  ASSERT_GT(button->localScale().x, 1.05f);
  button->setActive(false);
  // No frame is stepped in between, so the rest scale has to be back as soon as setActive returns.
  EXPECT_EQ(button->localScale(), (Vec3{1, 1, 1}));
  EXPECT_FALSE(world.scheduler().isInvoking(a, "Attract"));
  // Ten seconds reach beyond the next burst, which would have come 6 s after the first.
  seconds(10);
  EXPECT_EQ(button->localScale(), (Vec3{1, 1, 1}));
}

TEST_F(EffectsTest, APulsePlacedInASceneStartsItselfAndAnOwnersSetUpIsKept) {
  // Nothing calls Init: going live is enough for the automatic bursts.
  eng::Object* placed = object("Placed");
  attach<mw::AttractAttention>(placed, [](auto& c) { c.startTime = 0.5f; });
  // An owner that set its pulse up first (the HUD after its layout) keeps its rest scale and timer.
  eng::Object* owned = object("Owned");
  owned->setLocalScale({2, 2, 1});
  auto* own = attach<mw::AttractAttention>(owned, [](auto& c) { c.autoStart = false; });
  own->Init();
  // The scale changes after Init. Were Init to run again when the object goes live, startScale
  // would become 3 instead of 2.
  owned->setLocalScale({3, 3, 1});
  std::vector<float> xs;
  // One second covers the first pulse, from 0.5 to 0.8 s on the way up, but ends before the second
  // pulse can rise at about 1.1 s.
  sample(60, [&] { xs.push_back(placed->localScale().x); });
  EXPECT_EQ(countRises(xs, 1.1f), 1) << "the first pulse of the burst at 0.5 s";
  EXPECT_EQ(own->startScale, (Vec3{2, 2, 1}));
  EXPECT_FALSE(world.scheduler().isInvoking(own, "Attract"));
}

// The toggle count is repeat + 2, so 6 gives 8 and 0 still gives 2. The looping case has no count,
// and its -1 is not read.
TEST_F(EffectsTest, BlinkableTogglesRepeatPlusTwoTimesOrForever) {
  struct Case {
    int repeat;
    bool loop;
    int toggles;  // in 12 s
  };
  for (Case c : {Case{6, false, 8}, Case{0, false, 2}, Case{3, false, 5}, Case{6, true, -1}}) {
    SCOPED_TRACE("repeat " + std::to_string(c.repeat) + (c.loop ? " loop" : ""));
    // The recorder belongs to the fixture and is shared by the cases, so it has to be emptied for
    // the sound count below to fit this lamp.
    sounds.clear();
    eng::Object* lamp = object("Lamp");
    eng::Object* light = object("Light", lamp);
    auto* b = attach<mw::Blinkable>(lamp, [&](auto& x) {
      x.light = light;
      x.soundId = "beep";
    });
    b->Activate(c.loop, 0.3f, c.repeat);
    b->Activate(false, 5.0f, 100);  // ignored while blinking
    EXPECT_EQ(b->repeatRate, 0.3f);

    std::vector<int> toggleFrames;
    // Read after Activate, so the count covers changes seen during the sampled frames.
    bool was = light->activeSelf();
    int frame = 0;
    sample(12 * 60, [&] {
      ++frame;
      if (light->activeSelf() != was) toggleFrames.push_back(frame);
      was = light->activeSelf();
    });
    for (size_t i = 1; i < toggleFrames.size(); ++i) {
      int gap = toggleFrames[i] - toggleFrames[i - 1];
      // 0.3 s is 18 frames. The timer can run out just after a frame, and then the toggle waits
      // for the 19th.
      EXPECT_TRUE(gap == 18 || gap == 19) << "toggles come just over 0.3 s apart, got " << gap << " frames";
    }
    if (c.loop) {
      // At the slowest gap of 19 frames, 720 frames hold 720 / 19 = 37 whole gaps.
      EXPECT_GE(toggleFrames.size(), 37u);
      EXPECT_TRUE(b->active());
    } else {
      EXPECT_EQ(static_cast<int>(toggleFrames.size()), c.toggles);
      EXPECT_FALSE(b->active());
      EXPECT_EQ(light->activeSelf(), c.toggles % 2 == 0) << "an even number of toggles ends as it began";
    }
    // The sound plays each time the light comes on, at 0.4.
    int ons = static_cast<int>(toggleFrames.size() / 2);
    // The light starts on, so the first toggle puts it out and every second one lights it. Five
    // toggles run off, on, off, on, off, and 5 / 2 rounds down to two sounds. Even repeat 0 gives
    // one, so front() below has an element.
    ASSERT_EQ(static_cast<int>(sounds.size()), ons);
    EXPECT_EQ(sounds.front().volume, 0.4f);
    lamp->destroy();
  }
}

TEST_F(EffectsTest, BlinkableStopSetsTheEndState) {
  eng::Object* lamp = object("Lamp");
  eng::Object* light = object("Light", lamp);
  auto* b = attach<mw::Blinkable>(lamp, [&](auto& x) { x.light = light; });
  b->Activate(true, 0.1f, 6);
  seconds(1);
  b->Stop(true);
  EXPECT_TRUE(light->activeSelf());
  // Stop without an argument leaves the light off, and it works on a blinker that has already been
  // stopped.
  b->Stop();
  EXPECT_FALSE(light->activeSelf());
  // At a rate of 0.1 s a toggle left on the timer would show within this second.
  seconds(1);
  EXPECT_FALSE(light->activeSelf());
  EXPECT_TRUE(sounds.empty()) << "no sound without a soundId";
  b->SetBlinkTime(0.6f);
  EXPECT_EQ(b->repeatRate, 0.6f);
}

TEST_F(EffectsTest, FlickeringLightGoesOutForAMomentEveryWholeNumberOfSeconds) {
  eng::Object* lamp = object("Lamp");
  lamp->setLocalScale({0.5f, 0.7f, 1});
  auto* f = attach<mw::FlickeringLight>(lamp, [](auto& x) {
    x.minFlickTime = 2;
    x.maxFlickTime = 5;
  });
  std::set<float> speeds;
  std::vector<int> outages;  // frames spent at scale 0, per flick
  bool out = false;
  sample(120 * 60, [&] {
    // The speed field holds the current wait in whole seconds. The upper limit is left out of the
    // draw, so 2 and 5 give 2, 3 or 4.
    speeds.insert(f->speed);
    bool nowOut = lamp->localScale().x == 0;
    // A new outage opens on the first dark frame. The push must come before the increment, because
    // back() on an empty vector is undefined.
    if (nowOut && !out) outages.push_back(0);
    if (nowOut) ++outages.back();
    if (!nowOut) {
      EXPECT_EQ(lamp->localScale(), (Vec3{0.5f, 0.7f, 1}));
    }
    out = nowOut;
  });
  for (float s : speeds) {
    EXPECT_TRUE(s == 2 || s == 3 || s == 4) << s;
  }
  EXPECT_GE(speeds.size(), 2u);
  // 120 s of gaps between 2 and 4 s (plus the frame that must pass).
  EXPECT_GE(outages.size(), 25u);
  // Waits of 2 s give at most 120 / 2 = 60 outages. Waits of 4 s give a little under 30, and 25
  // leaves room for the extra frames.
  EXPECT_LE(outages.size(), 60u);
  for (int n : outages) EXPECT_LE(n, 3) << "back to normal 0.05 s later";
}

TEST_F(EffectsTest, GlowEffectPulsesBetweenZeroAndMaxAlphaWithoutDrift) {
  eng::Object* o = object("Glow");
  auto* s = attach<eng::Sprite>(o, [](auto& x) { x.color.a = 0; });
  auto* g = attach<mw::GlowEffect>(o, [](auto& x) {
    x.playAtStart = true;
    x.maxAlpha = 0.8f;
  });
  std::vector<float> alphas;
  sample(60 * 60, [&] { alphas.push_back(s->color.a); });
  EXPECT_TRUE(g->playing());
  // One glow each way takes effectTime (plus the frame a follow-up tween waits to begin).
  int pulses = countRises(alphas, 0.79f);
  // 0.3 s each way is 18 frames plus one of waiting, so a round trip is 38 frames and a minute
  // holds about 3600 / 38 = 94. Without the waits it would be 100.
  EXPECT_GE(pulses, 90);
  EXPECT_LE(pulses, 100);
  EXPECT_EQ(*std::max_element(alphas.begin(), alphas.end()), 0.8f);
  EXPECT_EQ(*std::min_element(alphas.begin(), alphas.end()), 0.0f);

  // Ten minutes on, the ends are still exact.
  seconds(600);
  alphas.clear();
  // 60 frames are longer than a 38-frame round trip, so both ends are passed whatever the phase.
  sample(60, [&] { alphas.push_back(s->color.a); });
  EXPECT_EQ(*std::max_element(alphas.begin(), alphas.end()), 0.8f);
  EXPECT_EQ(*std::min_element(alphas.begin(), alphas.end()), 0.0f);

  // The first argument picks the shown end state and the second makes it instant. The shown state
  // is full alpha 1, not the maxAlpha of 0.8.
  g->Stop(true, true);
  EXPECT_EQ(s->color.a, 1.0f);
  EXPECT_FALSE(g->playing());
  seconds(2);
  EXPECT_EQ(s->color.a, 1.0f);
  g->Stop();
  // The 0.2 s fade is 12 frames: the eleventh still shows something and the twelfth lands exactly
  // on 0.
  frames(11);
  EXPECT_GT(s->color.a, 0.0f) << "a stop that is not instant fades over 0.2 s";
  frames(1);
  EXPECT_EQ(s->color.a, 0.0f);

  g->Play();
  g->Play();  // a second Play does not start a second glow
  // 18 frames are exactly one way up, so the alpha must stand at its peak on this frame.
  seconds(0.3);
  EXPECT_EQ(s->color.a, 0.8f);
}

TEST_F(EffectsTest, AGlowStoppedBeforeItsObjectIsFirstShownNeverStarts) {
  eng::Object* o = object("Glow");
  o->setActive(false);
  auto* s = attach<eng::Sprite>(o, [](auto& x) { x.color.a = 0; });
  auto* g = attach<mw::GlowEffect>(o, [](auto& x) { x.playAtStart = true; });
  // Called while the object is still inactive, so it has to cancel the playAtStart request and not
  // a running glow.
  g->Stop(false, true);
  o->setActive(true);
  seconds(2);
  EXPECT_FALSE(g->playing());
  EXPECT_EQ(s->color.a, 0.0f);
  g->Play();
  float highest = 0;
  // The alpha keeps swinging, so the highest value over a second is kept instead of the one on the
  // last frame.
  sample(60, [&] { highest = std::max(highest, s->color.a); });
  EXPECT_TRUE(g->playing());
  EXPECT_EQ(highest, 1.0f) << "a later Play pulses as usual";
}

TEST_F(EffectsTest, SparkleGrowsSpinsAndShrinksAgainAndAgainUntilStopped) {
  eng::Object* o = object("Sparkle");
  o->setLocalScale({2, 2, 1});
  o->setLocalRotation(10);
  auto* sp = attach<mw::Sparkle>(o, [](auto& x) { x.direction = -1; });
  std::vector<float> xs, rs;
  sample(60 * 60, [&] {
    xs.push_back(o->localScale().x);
    rs.push_back(o->localRotation());
  });
  EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 2.0f);
  EXPECT_EQ(*std::max_element(rs.begin(), rs.end()), 10.0f) << "direction -1 spins clockwise";
  // Nearly a full turn has to be seen, down past 10 - 300 = -290 degrees.
  EXPECT_LT(*std::min_element(rs.begin(), rs.end()), 10.0f - 300);
  int shows = countRises(xs, 1.9f);
  // Each cycle: 0.3 s up, then the next grows 1 to 3 s after that.
  EXPECT_GE(shows, 60 / 3.4);
  // A cycle lasts from 1.3 to 3.3 s. The lower bound divides by 3.4 to allow for frame rounding,
  // and the upper adds one for the glint at the start.
  EXPECT_LE(shows, 60 / 1.3 + 1);
  // Between glints it rests at scale 0 and its own angle: whole turns never pile up.
  std::vector<float> restAngles;
  for (size_t i = 0; i < xs.size(); ++i)
    if (xs[i] == 0 && i > 40) restAngles.push_back(rs[i]);
  // Without a resting sample the loop below would pass having checked nothing.
  ASSERT_FALSE(restAngles.empty());
  for (float r : restAngles) EXPECT_EQ(r, 10.0f);

  sp->Stop();
  seconds(1);  // a glint showing now finishes
  xs.clear();
  // 20 s is far longer than the longest wait of 3 s, so a glint still scheduled would appear.
  sample(20 * 60, [&] { xs.push_back(o->localScale().x); });
  EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 0.0f);
}

TEST_F(EffectsTest, CloudDriftsFromEndToEndAndStartsOver) {
  for (auto dir : {mw::Cloud::Direction::Right, mw::Cloud::Direction::Left}) {
    bool right = dir == mw::Cloud::Direction::Right;
    SCOPED_TRACE(right ? "Right" : "Left");
    eng::Object* o = object("Cloud");
    auto* sprite = attach<eng::Sprite>(o);
    auto* c = attach<mw::Cloud>(o, [&](auto& x) {
      x.direction = dir;
      x.minPosition = {-10, 2, 5};
      x.maxPosition = {10, 4, 7};
    });
    // The start end also supplies the depth: a drift to the right begins at minPosition with z 5,
    // one to the left at maxPosition with z 7.
    float from = right ? -10 : 10, to = right ? 10 : -10, z = right ? 5 : 7;
    int restarts = 0;
    float lastX = from;
    sample(70 * 60, [&] {
      Vec3 p = o->localPosition();
      EXPECT_GE(p.y, 2.0f);
      EXPECT_LE(p.y, 4.0f);
      EXPECT_EQ(p.z, z);
      // The smaller of x and -x is minus the distance from 0, so this one check keeps x within 10
      // on both sides.
      EXPECT_GE(std::min(p.x, -p.x), -10.0f);
      float step = right ? p.x - lastX : lastX - p.x;
      if (step < 0) {
        ++restarts;
        // The fastest drift covers 20 units in 15 s, about 0.022 a frame, so the last sample can
        // be that far short of the end.
        EXPECT_NEAR(lastX, to, 0.03f) << "a drift ends at the far end";
        EXPECT_EQ(p.x, from) << "and the next begins at the near one";
      }
      lastX = p.x;
      EXPECT_GE(o->localScale().x, 0.3f);
      EXPECT_LE(o->localScale().x, 1.0f);
      EXPECT_GE(sprite->color.a, 0.3f);
      EXPECT_LE(sprite->color.a, 0.8f);
      // The speed field is a drift's duration in seconds, so a larger number means a slower cloud.
      // It is drawn between minSpeed and maxSpeed.
      EXPECT_GE(c->speed, 15.0f);
      EXPECT_LE(c->speed, 25.0f);
    });
    // Drifts of 15 to 25 s after pauses of up to 5 s.
    EXPECT_GE(restarts, 2);
    EXPECT_LE(restarts, 5);
    o->destroy();
  }
}

TEST_F(EffectsTest, CloudWithoutRandomizeKeepsItsLookAndPace) {
  eng::Object* o = object("Cloud");
  o->setLocalScale({1.5f, 1.5f, 1});
  attach<mw::Cloud>(o, [](auto& x) {
    x.direction = mw::Cloud::Direction::Right;
    x.minPosition = {0, 1, 0};
    x.maxPosition = {6, 1, 0};
    x.randomize = false;
    x.speed = 2;
  });
  std::vector<int> runs;  // frames strictly between the ends, per drift
  bool wasMoving = false;
  bool sawMiddle = false;
  sample(20 * 60, [&] {
    float x = o->localPosition().x;
    bool moving = x > 0 && x < 6;
    if (moving && !wasMoving) runs.push_back(0);
    if (moving) ++runs.back();
    wasMoving = moving;
    // A steady drift moves 6 / 120 = 0.05 a frame, so some sample comes within 0.025 of the
    // middle. A faster stride there could step over the band.
    if (std::fabs(x - 3) < 0.03f) sawMiddle = true;
  });
  EXPECT_EQ(o->localScale().x, 1.5f);
  EXPECT_TRUE(sawMiddle) << "a steady pace passes the middle half way";
  ASSERT_GE(runs.size(), 3u);
  // Each whole drift takes 2 s: 120 frames, give or take where the random pause ends within a frame.
  for (size_t i = 0; i + 1 < runs.size(); ++i) {
    // The loop leaves out the last run, because sampling may have ended in the middle of it.
    EXPECT_GE(runs[i], 119);
    EXPECT_LE(runs[i], 120);
  }
}

TEST_F(EffectsTest, RandomLightSwellsOnAWholeSecondTimer) {
  LogRecorder log;
  eng::Object* o = object("Light");
  eng::Object* lamp = object("Lamp");
  auto* lampSprite = attach<eng::Sprite>(lamp, [](auto& x) { x.color.a = 0.1f; });
  attach<mw::RandomLight>(o, [&](auto& x) { x.theLight = lamp; });
  std::vector<float> zs;
  std::vector<int> swells;
  int frame = 0;
  size_t lines = 0;
  sample(40 * 60, [&] {
    ++frame;
    zs.push_back(o->localPosition().z);
    // A swell writes the log line "fadeIn", so a rise in the number of such lines marks the frame
    // on which it began.
    size_t n = std::count(log.lines.begin(), log.lines.end(), "fadeIn");
    if (n != lines) swells.push_back(frame);
    lines = n;
  });
  ASSERT_GE(swells.size(), 7u);
  EXPECT_LE(swells.front(), 61) << "the first within startRange";
  int gap = swells[1] - swells[0];
  // The interval is 3, 4 or 5 whole seconds. It is drawn once, so the later gaps are compared with
  // this first one.
  EXPECT_TRUE(gap == 180 || gap == 240 || gap == 300) << gap;
  for (size_t i = 2; i < swells.size(); ++i) EXPECT_EQ(swells[i] - swells[i - 1], gap) << "a steady timer";
  // The swell moves z on its own object but fades the sprite of theLight, a different object whose
  // alpha began at 0.1.
  EXPECT_EQ(lampSprite->color.a, 1.0f);
  // Up to maxIntensity in 0.6 s, back to minIntensity in the next 0.6 s; back eases overshoot a little.
  EXPECT_NEAR(zs[static_cast<size_t>(swells[1] + 35)], 1.0f, 1e-6f);
  // Frame numbers count from 1 and zs from 0, so index swells[1] + 35 is 36 frames, or 0.6 s,
  // after the start. Index + 80 is 81 frames after it, beyond the full 1.2 s, when z has settled.
  EXPECT_NEAR(zs[static_cast<size_t>(swells[1] + 80)], 0.2f, 1e-6f);
  EXPECT_LT(*std::min_element(zs.begin(), zs.end()), 0.19f) << "the ebb overshoots a little";
}

}  // namespace
}  // namespace mwtest
