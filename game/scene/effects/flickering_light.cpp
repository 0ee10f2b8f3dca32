/*
 * Hides a light briefly at random intervals by scaling it to zero. The frame update watches the
 * clock and starts each flick, and a scheduled call restores the size recorded at start.
 */
#include "game/scene/effects/flickering_light.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace mw {

void FlickeringLight::describe(eng::Fields& f) {
  f.field("minFlickTime", &FlickeringLight::minFlickTime)
      .field("maxFlickTime", &FlickeringLight::maxFlickTime)
      .field("lastTime", &FlickeringLight::lastTime)
      .field("speed", &FlickeringLight::speed)
      .field("normalSize", &FlickeringLight::normalSize);
}

void FlickeringLight::start() {
  // Whole-number draw with the maximum left out: 10 and 40 give 10 to 39 seconds.
  speed = static_cast<float>(eng::random().range(minFlickTime, maxFlickTime));
  normalSize = object().localScale();
}

void FlickeringLight::update() {
  double now = world().time();
  if (now - lastTime <= speed) return;
  lastTime = now;
  object().setLocalScale({0, 0, 0});
  world().scheduler().invoke(this, "Restore", 0.05f, [this] { object().setLocalScale(normalSize); });
  speed = static_cast<float>(eng::random().range(minFlickTime, maxFlickTime));
}

}  // namespace mw
