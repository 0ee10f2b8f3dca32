#include "game/scene/effects/glow_effect.h"

#include "engine/scene/world.h"
#include "game/scene/effects/effect_tweens.h"

namespace mw {

void GlowEffect::describe(eng::Fields& f) {
  f.field("effectTime", &GlowEffect::effectTime)
      .field("playAtStart", &GlowEffect::playAtStart)
      .field("maxAlpha", &GlowEffect::maxAlpha);
}

void GlowEffect::start() {
  if (playAtStart && !run_.playing) Play();
  // The first glow above faded towards maxAlpha; from here the direction follows what the sprite shows.
  run_.fadeIn = GetAlpha(object()) <= 0;
}

void GlowEffect::Play() {
  if (run_.playing) return;
  run_.playing = true;
  Glow();
}

void GlowEffect::Glow() {
  run_.fadeIn = !run_.fadeIn;
  FadeTo(object(), run_.fadeIn ? maxAlpha : 0.0f, effectTime).onComplete([this] {
    if (run_.playing) Glow();
  });
}

void GlowEffect::Stop(bool endState, bool instant) {
  run_.playing = false;
  run_.fadeIn = endState;
  world().tweens().killTarget(&object());
  float alpha = endState ? 1.0f : 0.0f;
  if (instant)
    SetAlpha(object(), alpha);
  else
    FadeTo(object(), alpha, 0.2f);
}

}  // namespace mw
