/*
 * A repeating scheduler call starts each swell through FadeIn, whose finished depth move starts
 * FadeOut.
 */
#include "game/scene/effects/random_light.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/scene/effects/effect_tweens.h"

namespace mw {

void RandomLight::describe(eng::Fields& f) {
  f.field("theLight", &RandomLight::theLight)
      .field("startRange", &RandomLight::startRange)
      .field("minIntensity", &RandomLight::minIntensity)
      .field("maxIntensity", &RandomLight::maxIntensity);
}

void RandomLight::start() {
  float first = eng::random().range(0.0f, startRange);
  // Drawn once, so this light keeps one period. It is at least 3 s, longer than the 1.2 s of
  // swelling and ebbing, so a cycle ends before the next begins.
  float every = static_cast<float>(eng::random().range(3, 6));
  world().scheduler().invokeRepeating(this, "FadeIn", first, every, [this] { FadeIn(); });
}

void RandomLight::FadeIn() {
  eng::log("fadeIn");
  MoveLocalZ(object(), maxIntensity, 0.6f).setEase(eng::Ease::InBack).onComplete([this] { FadeOut(); });
  if (theLight) SetAlpha(*theLight, 1);
}

void RandomLight::FadeOut() { MoveLocalZ(object(), minIntensity, 0.6f).setEase(eng::Ease::OutBack); }

}  // namespace mw
