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
  // A light stopped before its object was first shown stays stopped.
  if (playAtStart && !run_.playing && !run_.stopped) Play();
  // The first glow above faded towards maxAlpha; from here the direction follows what the sprite shows.
  run_.fadeIn = GetAlpha(object()) <= 0;
}

void GlowEffect::Play() {
  if (run_.playing) return;
  run_.playing = true;
  run_.stopped = false;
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
  run_.stopped = true;
  run_.fadeIn = endState;
  world().tweens().killTarget(&object());
  float alpha = endState ? 1.0f : 0.0f;
  if (instant)
    SetAlpha(object(), alpha);
  else
    FadeTo(object(), alpha, 0.2f);
}

}  // namespace mw
