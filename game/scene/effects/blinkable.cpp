/*
 * Toggles another object on and off from the frame update. Activate only arms the state; update
 * does the switching once more than repeatRate seconds have passed, and counts toggles unless
 * looping.
 */
#include "game/scene/effects/blinkable.h"

#include "engine/scene/world.h"
#include "game/audio/sound_hook.h"
#include "game/scene/scene_ref.h"

namespace mw {

void Blinkable::describe(eng::Fields& f) {
  f.field("soundId", &Blinkable::soundId)
      .field("light", &Blinkable::light)
      .field("blinkMax", &Blinkable::blinkMax)
      .field("repeatRate", &Blinkable::repeatRate);
}

void Blinkable::Activate(bool loopForever, float rate, int repeat) {
  if (run_.active) return;
  run_.blinkTimes = 0;
  blinkMax = repeat;
  repeatRate = rate;
  run_.loop = loopForever;
  run_.active = true;
}

void Blinkable::Stop(bool endState) {
  run_.active = false;
  if (eng::Object* l = Live(light, *this, "light")) l->setActive(endState);
}

void Blinkable::validate(eng::ValidationReport& report) const {
  const eng::Object* l = light.get();
  if (l && (l == &object() || object().isDescendantOf(l)))
    report.error(&object(), "Blinkable.light: must be another object, not this one or one of its parents");
}

void Blinkable::update() {
  if (!run_.active) return;
  double now = world().time();
  // Activate leaves lastTime alone, so the first toggle comes at the next update if the previous
  // one is long enough ago.
  if (now - run_.lastTime <= repeatRate) return;
  run_.lastTime = now;
  if (eng::Object* l = Live(light, *this, "light")) {
    l->setActive(!l->activeSelf());
    if (!soundId.empty() && l->activeSelf()) PlaySound(soundId, 0.4f, false);
  }
  if (run_.loop) return;
  // Tested before counting: with blinkMax 6, seven toggles bring blinkTimes to 7, and the eighth
  // finds 7 > 6 and stops.
  if (run_.blinkTimes > blinkMax)
    run_.active = false;
  else
    ++run_.blinkTimes;
}

}  // namespace mw
