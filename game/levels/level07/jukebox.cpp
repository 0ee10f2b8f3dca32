/*
 * Keeps a playing flag and turns it into pictures: SetBool starts or stops the lamps' glow when
 * the flag changes, and update scales the speaker from the phase within the beat.
 */
#include "game/levels/level07/jukebox.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/scene/effects/glow_effect.h"

namespace mw {

void Jukebox::describe(eng::Fields& f) {
  f.field("lights", &Jukebox::lights)
      .field("speaker", &Jukebox::speaker)
      .field("beat", &Jukebox::beat)
      .field("throb", &Jukebox::throb);
}

void Jukebox::SetBool(std::string_view name, bool value) {
  if (name != MUSIC_BOOL || value == playing_) return;
  playing_ = value;
  if (GlowEffect* g = lights.get()) {
    if (value) {
      g->object().setActive(true);
      g->Play();
    } else {
      g->Stop(false, true);
    }
  }
  if (!value)
    if (eng::Object* s = speaker.get()) s->setLocalScale({1, 1, 1});
}

void Jukebox::update() {
  if (!playing_ || beat <= 0) return;
  eng::Object* s = speaker.get();
  if (!s) return;
  // The phase runs from 0 towards 1 once per beat; with a throb of 0.06 the scale jumps to 1.06
  // and is down to about 1.003 halfway.
  phase_ = std::fmod(phase_ + world().deltaTime() / beat, 1.0f);
  // A quick swell on the beat that dies away before the next one.
  float k = 1 + throb * std::exp(-6 * phase_);
  s->setLocalScale({k, k, 1});
}

}  // namespace mw
