// The one way scene effects play a sound effect. The sound player points PlaySoundHook at its own Play
// (id, volume 0-1, random pitch) when it starts; until then, and in tests that leave it empty, effects
// stay silent instead of failing.
#pragma once
#include <functional>
#include <string>

namespace mw {

using PlaySoundFunction = std::function<void(const std::string& id, float volume, bool randomPitch)>;

inline PlaySoundFunction PlaySoundHook;

inline void PlaySound(const std::string& id, float volume = 1, bool randomPitch = false) {
  if (PlaySoundHook) PlaySoundHook(id, volume, randomPitch);
}

}  // namespace mw
