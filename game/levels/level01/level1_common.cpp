/*
 * Wraps placing, moving, fading and bobbing of scene objects so that a null object is simply
 * skipped. Moves reuse the object's current z, and the timed ones return their tween handle for
 * the caller to chain on.
 */
#include "game/levels/level01/level1_common.h"

#include "engine/scene/object.h"
#include "engine/scene/weak.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/utils.h"

namespace mw::level1 {

void SetLocalXY(eng::Object* o, eng::Vec2 p) {
  if (!o) return;
  o->setLocalPosition({p.x, p.y, o->localPosition().z});
}

void BackgroundDown(eng::Object* background) { SetLocalXY(background, BACKGROUND_DOWN); }


eng::TweenHandle MoveTo(eng::Object* o, eng::Vec2 to, float time, eng::Ease ease, float delay) {
  if (!o) return {};
  auto t = Utils::MoveLocal(o, {to.x, to.y, o->localPosition().z}, time);
  t.setEase(ease).setDelay(delay);
  return t;
}

eng::TweenHandle FadeTo(eng::Object* o, float alpha, float time, float delay) {
  if (!o) return {};
  // Fading in something hidden starts it from transparent.
  if (alpha > 0 && !o->activeSelf()) {
    // Alpha is cleared before activation, so the object never appears at its old opacity. Fading
    // to 0 does not deactivate it here.
    Utils::SetAlpha(*o, 0);
    o->setActive(true);
  }
  auto t = Utils::FadeTo(o, alpha, time);
  t.setDelay(delay);
  return t;
}

void Bob(eng::Object* o, float upY, float downY) {
  if (!o) return;
  // The callbacks run a second or more later, when the object may be gone, so they hold it weakly.
  // Each finished fall starts the next 2-second round.
  eng::Weak<eng::Object> w(o);
  Utils::MoveLocalY(o, upY, 1).setEase(eng::Ease::InOutSine).onComplete([w, upY, downY] {
    if (!w) return;
    Utils::MoveLocalY(w.get(), downY, 1).setEase(eng::Ease::InOutSine).onComplete([w, upY, downY] {
      if (w) Bob(w.get(), upY, downY);
    });
  });
}

void StopGlow(GlowEffect* glow) {
  if (glow) glow->Stop(false, false);
}

}  // namespace mw::level1
