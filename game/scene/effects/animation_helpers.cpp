/*
 * Puts an object back to a known pose and restarts its looping animation on each activation, and
 * turns a "PlaySound" message into a sound. The two components share no state.
 */
#include "game/scene/effects/animation_helpers.h"

#include "engine/core/random.h"
#include "game/audio/sound_hook.h"
#include "game/scene/effects/animation_state_player.h"

namespace mw {

void AnimationOffsetter::onEnable() {
  eng::Object& o = object();
  // Taken on the first activation only, since by a later one the animation may have moved the
  // object.
  if (!run_.remembered) {
    run_.remembered = true;
    run_.position = o.localPosition();
  }
  o.setLocalRotation(0);
  o.setLocalPosition(run_.position);
  if (auto* player = o.getComponent<AnimationStatePlayer>()) player->PlayState(animationName, eng::random().value());
}

void AnimationSound::describe(eng::Fields& f) {
  f.field("id", &AnimationSound::id)
      .field("volume", &AnimationSound::volume)
      .field("randomPitch", &AnimationSound::randomPitch);
}

void AnimationSound::PlaySound() {
  if (object().activeInHierarchy()) mw::PlaySound(id, volume, randomPitch);
}

bool AnimationSound::onMessage(std::string_view message) {
  if (message != "PlaySound") return false;
  PlaySound();
  return true;
}

}  // namespace mw
