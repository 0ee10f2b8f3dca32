/*
 * Animates blinks and glances for single eyes and drives a pair of them at random. In an Eye, the
 * busy flag lets one blink or glance run at a time and is cleared when its sequence completes.
 * Eyes keeps two separate timer chains, where each blink or glance schedules the next.
 */
#include "game/scene/effects/eyes.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/scene/effects/effect_tweens.h"
#include "game/scene/scene_ref.h"

namespace mw {

void Eye::describe(eng::Fields& f) {
  f.field("iris", &Eye::iris)
      .field("radius", &Eye::radius)
      .field("busy", &Eye::busy)
      .field("lookStayTime", &Eye::lookStayTime)
      .field("eyeSpeed", &Eye::eyeSpeed);
}

// Taken before any start hook, so an Eyes controller starting first already sees the rest position.
void Eye::awake() {
  if (eng::Object* i = iris.get()) startPosition_ = i->localPosition();
}

void Eye::onDestroy() {
  // The glance tweens are keyed by the iris, which may outlive this eye; their callbacks must not.
  if (eng::Object* i = iris.get()) world().tweens().killTarget(i);
}

void Eye::Blink(float delay, float speed, float stay) {
  if (busy) return;
  // Set before the delay runs, so a blink still waiting already blocks other requests.
  busy = true;
  eng::Object& o = object();
  eng::Sequence s = world().tweens().sequence(&o);
  // Here speed is the closing time in seconds; opening takes stayTime_. With the defaults a blink
  // lasts 0.1 + 0.1 + 0.07 = 0.27 s.
  s.append(ScaleTo(o, {1, 0, 1}, speed).setEase(eng::Ease::OutCirc))
      .appendInterval(stay)
      .append(ScaleTo(o, {1, 1, 1}, stayTime_).setEase(eng::Ease::InCirc));
  s.setDelay(delay).onComplete([this] { busy = false; });
}

void Eye::LookAt(eng::Vec3 pos) {
  eng::Object* i = Live(iris, *this, "iris");
  if (busy || !i) return;
  busy = true;
  eng::Vec2 d = pos.xy() - startPosition_.xy();
  float len = d.length();
  // Scales the direction to length radius: a point (3, 4) away has len 5 and gives (0.03, 0.04)
  // for radius 0.05. A point almost on the rest position gives no offset, which avoids dividing by
  // zero.
  eng::Vec2 offset = len < 0.00001f ? eng::Vec2{} : d / len * radius;
  eng::Vec3 look = startPosition_ + eng::Vec3(offset, 0);
  eng::Vec3 back{startPosition_.x, startPosition_.y, 1};
  eng::Sequence s = world().tweens().sequence(i);
  s.append(MoveLocal(*i, look, eyeSpeed).setEase(eng::Ease::InCirc))
      .appendInterval(lookStayTime)
      .append(MoveLocal(*i, back, eyeSpeed / 3).setEase(eng::Ease::InCirc));
  s.onComplete([this] { busy = false; });
}

void Eye::ResetMe() {
  world().scheduler().cancelAll(this);
  world().tweens().killTarget(&object());
  if (eng::Object* i = Live(iris, *this, "iris")) {
    world().scheduler().cancelAll(i);
    world().tweens().killTarget(i);
    i->setLocalPosition(startPosition_);
  }
  // Cleared by hand, as the sequences that would have done it were just killed.
  busy = false;
  object().setLocalScale({1, 1, 1});
}

void Eye::FadeIrisOut() {
  // Keyed by the iris, so ResetMe stops this fade, but it does not restore the opacity.
  if (eng::Object* i = Live(iris, *this, "iris")) FadeTo(*i, 0, 0.6f);
}

void Eyes::describe(eng::Fields& f) {
  f.field("leftEye", &Eyes::leftEye)
      .field("rightEye", &Eyes::rightEye)
      .field("lookPositions", &Eyes::lookPositions)
      .field("lookAround", &Eyes::lookAround)
      .field("blinkSpeed", &Eyes::blinkSpeed)
      .field("blink", &Eyes::blink);
}

void Eyes::start() {
  if (blink) Blink();
  if (lookAround && !lookPositions.empty()) LookAround();
}

void Eyes::Blink() {
  // While not live only the blink is skipped; the timer below still keeps the chain going.
  if (isLive()) {
    for (Eye* e : {leftEye.get(), rightEye.get()})
      if (e) e->Blink(0, blinkSpeed, 0.1f);
  }
  if (blink) world().scheduler().invoke(this, "Blink", eng::random().range(1.0f, 4.5f), [this] { Blink(); });
}

void Eyes::LookAround() {
  if (lookPositions.empty()) return;
  // The upper bound is exclusive, so the index stays inside the list.
  int i = eng::random().range(0, static_cast<int>(lookPositions.size()));
  LookAt(eng::Vec3(lookPositions[static_cast<size_t>(i)], 0));
  world().scheduler().invoke(this, "LookAround", eng::random().range(5.0f, 10.0f), [this] { LookAround(); });
}

void Eyes::LookAt(eng::Vec3 pos) {
  // Each eye is checked separately, so one may glance while the other is still busy.
  for (Eye* e : {leftEye.get(), rightEye.get()})
    if (e && !e->busy) e->LookAt(pos);
}

void Eyes::ResetEyes() {
  for (Eye* e : {leftEye.get(), rightEye.get()})
    if (e) e->ResetMe();
}

}  // namespace mw
