// Interface sounds go through the one sound player when it exists; without it (tools, tests) they
// are skipped, like any missing object.
#pragma once
#include <string>

#include "game/audio/sounds.h"

namespace mw {

inline void PlayUiSound(const std::string& id, float volume = 1, bool randomPitch = false) {
  if (Sounds::instance) Sounds::instance->Play(id, volume, randomPitch);
}

inline void PlayClick() { PlayUiSound("UIClick", 1); }

}  // namespace mw
