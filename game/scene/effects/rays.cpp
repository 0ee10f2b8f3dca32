/*
 * Each frame subtracts speed times the elapsed time and writes the result as rotation.
 */
#include "game/scene/effects/rays.h"

#include <cmath>

#include "engine/scene/world.h"

namespace mw {

void Rays::update() {
  angle_ = std::fmod(angle_ - static_cast<double>(speed) * static_cast<double>(world().deltaTime()), 360.0);
  object().setLocalRotation(static_cast<float>(angle_));
}

}  // namespace mw
