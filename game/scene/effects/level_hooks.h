// What effects need of the current level, reached through a hook so effects do not depend on the level
// controller. The level controller points LevelExplodeHook at its own Explode while it is the current level
// and clears it when it goes away.
#pragma once
#include <functional>

namespace mw {

// Shakes the whole current level: duration, scale punch, rotation and position strength, delay.
using LevelExplodeFunction = std::function<void(float time, float scale, float rotation, float position, float delay)>;

inline LevelExplodeFunction LevelExplodeHook;

inline void ExplodeCurrentLevel(float time, float scale, float rotation, float position, float delay) {
  if (LevelExplodeHook) LevelExplodeHook(time, scale, rotation, position, delay);
}

}  // namespace mw
