#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/tween_manager.h"

using eng::Ease;
using eng::LoopType;
using eng::TweenManager;
using eng::Vec3;

namespace {

// A tweenable thing: its address is the key, its fields are reached through getter/setter like a wrapper would.
struct Thing {
  float x = 0, alpha = 1;
  Vec3 pos;
  eng::Color color = eng::Color::white();
};

eng::TweenHandle moveX(TweenManager& m, Thing& t, float end, float duration) {
  return m.to(
      &t, [&t] { return t.x; }, [&t](float v) { t.x = v; }, end, duration);
}
eng::TweenHandle fade(TweenManager& m, Thing& t, float end, float duration) {
  return m.to(
      &t, [&t] { return t.alpha; }, [&t](float v) { t.alpha = v; }, end, duration);
}
eng::TweenHandle movePos(TweenManager& m, Thing& t, Vec3 end, float duration) {
  return m.to(
      &t, [&t] { return t.pos; }, [&t](Vec3 v) { t.pos = v; }, end, duration);
}

// Advances in 1/64 s frames (exact in binary) until `seconds` have passed.
void run(TweenManager& m, float seconds) {
  for (int i = 0, n = static_cast<int>(std::lround(seconds * 64)); i < n; ++i) m.update(1.0f / 64);
}

void expectNear(Vec3 a, Vec3 b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(Tween, ValueTweenReadsStartAfterDelayAndRunsCallbacksInOrder) {
  TweenManager m;
  Thing t;
  std::vector<std::string> events;
  moveX(m, t, 10.0f, 1.0f)
      .setEase(Ease::Linear)
      .setDelay(0.5f)
      .onStart([&] { events.push_back("start x=" + std::to_string(static_cast<int>(t.x))); })
      .onUpdate([&] {
        if (events.empty() || events.back() != "update") events.push_back("update");
      })
      .onComplete([&] { events.push_back("complete"); })
      .onKill([&] { events.push_back("kill"); });
  EXPECT_TRUE(m.isTweening(&t));
  run(m, 0.25f);
  t.x = 2;       // changed during the delay: the tween starts from here
  run(m, 0.5f);  // 0.25 s into the motion
  EXPECT_NEAR(t.x, 2 + 8 * 0.25f, 1e-5f);
  m.update(5.0f);  // one long frame ends it exactly
  EXPECT_EQ(t.x, 10.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"start x=2", "update", "complete", "kill"}));
  EXPECT_FALSE(m.isTweening(&t));
  EXPECT_EQ(m.activeCount(), 0u);
}

TEST(Tween, LoopsAndPingPongAtGivenTimes) {
  struct Case {
    LoopType type;
    int loops;
    Ease ease;
    float time, expected;
  };
  // From 0 to 10 over 1 s.
  const Case cases[] = {
      {LoopType::Restart, 3, Ease::Linear, 0.5f, 5.0f},
      {LoopType::Restart, 3, Ease::Linear, 1.25f, 2.5f},
      {LoopType::Restart, 3, Ease::Linear, 2.75f, 7.5f},
      {LoopType::Restart, 3, Ease::Linear, 9.0f, 10.0f},
      {LoopType::Yoyo, 2, Ease::Linear, 1.25f, 7.5f},
      {LoopType::Yoyo, 2, Ease::Linear, 9.0f, 0.0f},  // an even count of ping-pongs ends at the start
      {LoopType::Yoyo, 3, Ease::Linear, 9.0f, 10.0f},
      {LoopType::Yoyo, 2, Ease::OutQuad, 0.25f, 4.375f},  // OutQuad(0.25) = 0.4375
      {LoopType::Yoyo, 2, Ease::OutQuad, 1.75f, 4.375f},  // the way back mirrors the way out in time
      {LoopType::Yoyo, -1, Ease::Linear, 101.25f, 7.5f},
      {LoopType::Incremental, 3, Ease::Linear, 1.5f, 15.0f},
      {LoopType::Incremental, 3, Ease::Linear, 2.25f, 22.5f},
      {LoopType::Incremental, 3, Ease::Linear, 9.0f, 30.0f},
      {LoopType::Restart, -1, Ease::Linear, 50.5f, 5.0f},
  };
  for (const Case& c : cases) {
    TweenManager coarse, fine;
    Thing a, b;
    moveX(coarse, a, 10.0f, 1.0f).setEase(c.ease).setLoops(c.loops, c.type);
    moveX(fine, b, 10.0f, 1.0f).setEase(c.ease).setLoops(c.loops, c.type);
    coarse.update(c.time);  // one frame ...
    // ... against many uneven frames (1/60 s does not divide the loop) and the remainder.
    const float frame = 1.0f / 60.0f;
    int frames = static_cast<int>(c.time / frame);
    for (int i = 0; i < frames; ++i) fine.update(frame);
    fine.update(static_cast<float>(static_cast<double>(c.time) - frames * static_cast<double>(frame)));
    EXPECT_NEAR(a.x, c.expected, 1e-4f) << "loops " << c.loops << " type " << static_cast<int>(c.type) << " at "
                                        << c.time;
    EXPECT_NEAR(b.x, c.expected, 2e-3f) << "frame-rate independent, loops " << c.loops << " at " << c.time;
  }
}

TEST(Tween, RelativeFromAndOtherValueTypes) {
  TweenManager m;
  m.setDefaultEase(Ease::Linear);
  Thing t;
  t.x = 5;
  moveX(m, t, 3.0f, 1.0f).setRelative();
  run(m, 1.0f);
  EXPECT_EQ(t.x, 8.0f);

  // from: jumps to the given value at once and plays back to where it was.
  t.alpha = 1;
  fade(m, t, 0.0f, 1.0f).from();
  EXPECT_EQ(t.alpha, 0.0f);
  run(m, 0.5f);
  EXPECT_NEAR(t.alpha, 0.5f, 1e-5f);
  run(m, 0.5f);
  EXPECT_EQ(t.alpha, 1.0f);

  t.pos = {1, 1, 0};
  movePos(m, t, {3, -1, 2}, 2.0f);
  m.to(
      &t, [&] { return t.color; }, [&](eng::Color c) { t.color = c; }, eng::Color::clear(), 2.0f);
  eng::Vec2 flat{0, 0};
  m.to(
      &t, [&] { return flat; }, [&](eng::Vec2 v) { flat = v; }, eng::Vec2{4, 8}, 2.0f);
  run(m, 1.0f);
  expectNear(t.pos, {2, 0, 1});
  EXPECT_NEAR(t.color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(t.color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(flat.y, 4.0f, 1e-5f);
}

TEST(Tween, SequenceTiming) {
  TweenManager m;
  m.setDefaultEase(Ease::Linear);
  Thing t;
  std::vector<std::string> events;
  auto seq = m.sequence(&t);
  seq.append(moveX(m, t, 1.0f, 1.0f))
      .append(moveX(m, t, 0.0f, 1.0f))               // back again: its start is where the first one ended
      .join(fade(m, t, 0.0f, 0.5f).setDelay(0.25f))  // plays together with the previous part
      .appendInterval(0.5f)
      .appendCallback([&] { events.push_back("callback x=" + std::to_string(t.x)); })
      .insert(0.5f, movePos(m, t, {2, 0, 0}, 1.0f))
      .insertCallback(1.0f, [&] { events.push_back("at 1"); });
  seq.onComplete([&] { events.push_back("complete"); });
  EXPECT_FLOAT_EQ(seq.duration(), 2.5f);
  EXPECT_EQ(m.activeCount(), 1u) << "the parts belong to the sequence now";

  run(m, 0.75f);
  EXPECT_NEAR(t.x, 0.75f, 1e-5f);
  EXPECT_NEAR(t.pos.x, 0.5f, 1e-5f);
  run(m, 0.5f);  // 1.25
  EXPECT_NEAR(t.x, 0.75f, 1e-5f);
  EXPECT_EQ(t.alpha, 1.0f) << "the joined fade waits for its own delay";
  run(m, 0.25f);  // 1.5
  EXPECT_NEAR(t.x, 0.5f, 1e-5f);
  EXPECT_NEAR(t.alpha, 0.5f, 1e-5f);
  EXPECT_EQ(events, (std::vector<std::string>{"at 1"}));
  run(m, 0.75f);  // 2.25: in the interval
  EXPECT_EQ(t.x, 0.0f);
  EXPECT_EQ(t.alpha, 0.0f);
  EXPECT_EQ(t.pos.x, 2.0f);
  EXPECT_TRUE(seq.isActive());
  run(m, 0.25f);
  EXPECT_EQ(events, (std::vector<std::string>{"at 1", "callback x=0.000000", "complete"}));
  EXPECT_FALSE(seq.isActive());
}

TEST(Tween, SequenceLoopsReplayPartsAndCallbacks) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    TweenManager m;
    m.setDefaultEase(Ease::Linear);
    Thing t;
    int calls = 0;
    auto seq = m.sequence(&t);
    seq.appendInterval(0.5f).append(moveX(m, t, 1.0f, 1.0f)).append(moveX(m, t, 3.0f, 1.0f)).insertCallback(1.0f, [&] {
      ++calls;
    });
    seq.setLoops(3, type);
    run(m, 2.75f);  // a quarter second into the second play
    // Restart: rewound to the very start (still in the opening pause); Yoyo: on the way back through part two.
    EXPECT_NEAR(t.x, type == LoopType::Restart ? 0.0f : 2.5f, 1e-5f);
    m.update(100.0f);  // one huge step still lands every part on its end
    EXPECT_EQ(t.x, 3.0f);
    // Restart: each play passes the callback going forward; Yoyo: only plays 1 and 3 go forward.
    EXPECT_EQ(calls, type == LoopType::Restart ? 3 : 2);
  }
}

TEST(Tween, NestedSequencePlaysAsOnePart) {
  TweenManager m;
  m.setDefaultEase(Ease::Linear);
  Thing t;
  int innerCompletes = 0;
  auto inner = m.sequence(&t);
  inner.append(moveX(m, t, 1.0f, 1.0f)).append(moveX(m, t, 3.0f, 1.0f));
  inner.setLoops(2, LoopType::Yoyo).onComplete([&] { ++innerCompletes; });
  auto outer = m.sequence();
  outer.append(fade(m, t, 0.0f, 1.0f)).append(inner);
  EXPECT_FLOAT_EQ(outer.duration(), 5.0f) << "the inner sequence brings both of its plays";
  const std::pair<float, float> expected[] = {{2.5f, 2.0f}, {3.5f, 2.0f}, {4.75f, 0.25f}};
  float now = 0;
  for (auto [time, x] : expected) {
    run(m, time - now);
    now = time;
    EXPECT_NEAR(t.x, x, 1e-5f) << "at " << time;
  }
  run(m, 1.0f);
  EXPECT_EQ(t.x, 0.0f);
  EXPECT_EQ(innerCompletes, 1);
  EXPECT_FALSE(outer.isActive());
}

TEST(Tween, KillTargetWithAndWithoutCompleting) {
  TweenManager m;
  m.setDefaultEase(Ease::Linear);
  Thing t, other;
  std::vector<std::string> events;
  moveX(m, t, 10.0f, 1.0f).onComplete([&] { events.push_back("x complete"); }).onKill([&] {
    events.push_back("x kill");
  });
  moveX(m, other, 10.0f, 1.0f);
  run(m, 0.5f);
  EXPECT_EQ(m.killTarget(&t), 1);
  EXPECT_EQ(t.x, 5.0f) << "killing without completing leaves the value where it is";
  EXPECT_EQ(events, (std::vector<std::string>{"x kill"}));
  EXPECT_FALSE(m.isTweening(&t));
  EXPECT_TRUE(m.isTweening(&other));

  // Completing: also tweens still in their delay start and jump to their end; forever loops end their loop.
  events.clear();
  t.x = 0;
  moveX(m, t, 4.0f, 1.0f).setDelay(3.0f).onStart([&] { events.push_back("start"); }).onComplete([&] {
    events.push_back("complete");
  });
  fade(m, t, 0.0f, 1.0f).setLoops(-1, LoopType::Yoyo);
  movePos(m, t, {1, 2, 3}, 1.0f).setLoops(2, LoopType::Incremental);
  run(m, 1.25f);  // the fade is in its second (backward) play
  EXPECT_EQ(m.killTarget(&t, true), 3);
  EXPECT_EQ(t.x, 4.0f);
  EXPECT_EQ(t.alpha, 1.0f) << "a forever ping-pong completes at the end of its current play";
  expectNear(t.pos, {2, 4, 6});
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
  EXPECT_EQ(m.activeCount(), 0u);

  // A sequence animating the target through a part goes too: the part's setter may point into it.
  auto seq = m.sequence();
  seq.append(moveX(m, t, 1.0f, 1.0f));
  EXPECT_TRUE(m.isTweening(&t));
  EXPECT_EQ(m.killTarget(&t), 1);
  EXPECT_FALSE(seq.isActive());

  moveX(m, other, 0.0f, 1.0f).setId("group");
  fade(m, other, 0.0f, 1.0f).setId("group");
  EXPECT_EQ(m.kill("group", true), 2);
  EXPECT_EQ(other.alpha, 0.0f);
}

TEST(Tween, CallbacksMayKillAndCreateTweens) {
  TweenManager m;
  m.setDefaultEase(Ease::Linear);
  Thing a, b, c;
  int kills = 0, completes = 0;

  // Kills itself from onUpdate: no completion, onKill exactly once, no further change.
  eng::TweenHandle self = moveX(m, a, 10.0f, 1.0f);
  self.onUpdate([&] {
        if (a.x >= 5) m.kill(self);
      })
      .onComplete([&] { ++completes; })
      .onKill([&] { ++kills; });
  // Kills a later tween's target from onStart: that tween does not move in this update.
  fade(m, c, 0.0f, 1.0f).onStart([&] { m.killTarget(&b); });
  moveX(m, b, 10.0f, 1.0f).onKill([&] { ++kills; });
  run(m, 0.5f);
  EXPECT_EQ(a.x, 5.0f);
  EXPECT_EQ(b.x, 0.0f);
  run(m, 1.0f);
  EXPECT_EQ(a.x, 5.0f);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 2);
  EXPECT_FALSE(self.isActive());
  self.setDelay(1).onComplete([] {});  // a stale handle is harmless

  // Completing itself from its own onUpdate, and chaining a new tween from onComplete.
  a.x = 0;
  eng::TweenHandle chain;
  eng::TweenHandle first = moveX(m, a, 1.0f, 1.0f);
  first
      .onUpdate([&] {
        if (a.x >= 0.5f) m.kill(first, true);
      })
      .onComplete([&] {
        ++completes;
        chain = moveX(m, a, 3.0f, 1.0f);
      });
  run(m, 0.5f);
  EXPECT_EQ(a.x, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(chain.isActive());
  m.update(0.5f);  // the chained tween starts here, from 1
  EXPECT_NEAR(a.x, 2.0f, 1e-5f);

  // killAll from a callback in the middle of an update.
  moveX(m, b, 1.0f, 0.25f).onComplete([&] { m.killAll(); });
  moveX(m, c, 1.0f, 1.0f);
  run(m, 0.25f);
  EXPECT_EQ(m.activeCount(), 0u);
  EXPECT_EQ(b.x, 1.0f);
}

TEST(Tween, SequencePartCallbackKillingTheSequenceStopsIt) {
  TweenManager m;
  m.setDefaultEase(Ease::Linear);
  Thing t;
  auto seq = m.sequence(&t);
  seq.append(moveX(m, t, 1.0f, 1.0f).onComplete([&] { m.kill(seq); })).join(fade(m, t, 0.0f, 1.0f));
  m.update(2.0f);
  EXPECT_EQ(t.x, 1.0f);
  EXPECT_EQ(t.alpha, 1.0f) << "the later part never ran";
  EXPECT_FALSE(seq.isActive());
}

TEST(Tween, CallbackMayDestroyTheManager) {
  auto m = std::make_unique<TweenManager>();
  Thing t;
  bool laterRan = false;
  eng::TweenHandle h = moveX(*m, t, 1.0f, 0.5f).onComplete([&] { m.reset(); });
  moveX(*m, t, 1.0f, 0.5f).onUpdate([&] { laterRan = true; });
  m->update(1.0f);
  EXPECT_EQ(m, nullptr);
  EXPECT_FALSE(laterRan);
  EXPECT_FALSE(h.isActive());
  h.setEase(Ease::InQuad);
}

TEST(Tween, SequenceRefusesWhatItCannotHold) {
  TweenManager m;
  Thing t;
  auto started = moveX(m, t, 1.0f, 1.0f);
  m.update(0.1f);
  auto seq = m.sequence();
  seq.append(started);
  EXPECT_EQ(seq.duration(), 0.0f) << "a running tween cannot be placed";
  auto part = fade(m, t, 0.0f, 1.0f);
  seq.append(part);
  auto other = m.sequence();
  other.append(part);
  EXPECT_EQ(other.duration(), 0.0f) << "a tween is placed in one sequence only";
  m.kill(part);
  EXPECT_TRUE(part.isActive()) << "parts are killed with their sequence";
  m.update(0.1f);
  seq.appendInterval(1.0f);
  EXPECT_FLOAT_EQ(seq.duration(), 1.0f) << "nothing is added once it has started";
}

TEST(Tween, ShakeReturnsToRestAndStaysWithinStrength) {
  auto shakeTrack = [](uint64_t seed, bool fadeOut) {
    eng::random().seed(seed);
    TweenManager m;
    Thing t;
    t.pos = {1, 2, 0};
    m.shake(
        &t, [&] { return t.pos; }, [&](Vec3 v) { t.pos = v; }, 1.0f, {0.3f, 0.2f, 5.0f}, 10, 90, fadeOut);
    std::vector<Vec3> track;
    for (int i = 0; i < 64; ++i) {
      m.update(1.0f / 64);
      track.push_back(t.pos);
    }
    EXPECT_FALSE(m.isTweening(&t));
    return track;
  };
  std::vector<Vec3> track = shakeTrack(7, true);
  expectNear(track.back(), {1, 2, 0}, 0.0f);  // exactly back at rest
  float early = 0, late = 0, maxZ = 0;
  for (size_t i = 0; i < track.size(); ++i) {
    Vec3 d = track[i] - Vec3{1, 2, 0};
    ASSERT_LE(std::fabs(d.x), 0.3f + 1e-5f);
    ASSERT_LE(std::fabs(d.y), 0.2f + 1e-5f);
    ASSERT_LE(std::fabs(d.z), 5.0f + 1e-4f);
    maxZ = std::max(maxZ, std::fabs(d.z));
    (i < 32 ? early : late) += d.length();
  }
  EXPECT_GT(maxZ, 1.0f) << "the z axis (a rotation about the view axis) swings too";
  EXPECT_LT(late, early * 0.6f) << "fading out";
  std::vector<Vec3> again = shakeTrack(7, true);
  for (size_t i = 0; i < track.size(); ++i) ASSERT_EQ(track[i], again[i]) << "the seed replays the shake";
  std::vector<Vec3> unfaded = shakeTrack(7, false);
  expectNear(unfaded.back(), {1, 2, 0}, 0.0f);
}

TEST(Tween, PunchSwingsOutAndSettles) {
  for (float elasticity : {0.0f, 1.0f}) {
    TweenManager m;
    Vec3 scale = Vec3::one();
    m.punch(
        nullptr, [&] { return scale; }, [&](Vec3 v) { scale = v; }, {0.35f, 0.35f, 0.35f}, 0.9f, 10, elasticity);
    float maxX = 1, minX = 1;
    for (int i = 0; i < 60; ++i) {
      m.update(1.0f / 60);
      maxX = std::max(maxX, scale.x);
      minX = std::min(minX, scale.x);
    }
    EXPECT_NEAR(maxX, 1.35f, 0.01f) << "the first swing reaches the punch";
    if (elasticity == 0) {
      EXPECT_GE(minX, 1.0f - 1e-6f) << "no swing behind the start";
    } else {
      EXPECT_LT(minX, 0.8f);
    }
    EXPECT_EQ(scale, Vec3::one());
  }
}

TEST(Tween, PathsPassThroughTheirPoints) {
  TweenManager m;
  m.setDefaultEase(Ease::Linear);
  Thing t;
  // Linear, constant speed: 1 unit right then 3 units up; a quarter of the time covers a quarter of the 4 units.
  m.path(
      &t, [&] { return t.pos; }, [&](Vec3 v) { t.pos = v; }, {{1, 0, 0}, {1, 3, 0}}, 4.0f, eng::PathType::Linear);
  run(m, 1.0f);
  expectNear(t.pos, {1, 0, 0});
  run(m, 1.0f);
  expectNear(t.pos, {1, 1, 0});
  run(m, 2.0f);
  expectNear(t.pos, {1, 3, 0});

  // CatmullRom without constant speed passes each waypoint at its share of the time; relative to the start.
  t.pos = {10, 0, 0};
  m.path(
       &t, [&] { return t.pos; }, [&](Vec3 v) { t.pos = v; }, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 3.0f,
       eng::PathType::CatmullRom, false)
      .setRelative();
  std::vector<Vec3> seen;
  for (int i = 0; i < 3; ++i) {
    run(m, 1.0f);
    seen.push_back(t.pos);
  }
  expectNear(seen[0], {11, 1, 0});
  expectNear(seen[1], {12, 0, 0});
  expectNear(seen[2], {13, 1, 0});

  // Constant speed on a curve: equal times cover about equal distances along it.
  eng::Path curve({{0, 0, 0}, {1, 2, 0}, {4, 2, 0}, {5, 0, 0}}, eng::PathType::CatmullRom, true);
  float prevStep = -1;
  for (int i = 1; i <= 10; ++i) {
    float step = Vec3::distance(curve.at((i - 1) / 10.0f), curve.at(i / 10.0f));
    if (prevStep > 0) {
      EXPECT_NEAR(step, prevStep, 0.005f * curve.length());
    }
    prevStep = step;
  }
  EXPECT_GT(curve.length(), 7.0f);
}

TEST(Tween, EndsExactlyOnTheEndValue) {
  // Values whose difference does not survive float rounding: start + (end - start) * 1 != end.
  const float cases[][2] = {{0.1f, 0.7f}, {-3.3f, 1.9f}, {1e-3f, 123.456f}, {0.3f, -0.2f}};
  for (auto& c : cases) {
    eng::TweenManager tweens;
    float v = c[0];
    tweens
        .to<float>(
            &v, [&] { return v; }, [&](float x) { v = x; }, c[1], 0.5f)
        .setEase(eng::Ease::OutBack);
    for (int i = 0; i < 40; ++i) tweens.update(1 / 60.0f);
    EXPECT_EQ(v, c[1]);
  }
}
