// Shared by the controls the player moves with a finger (drags, sliders, rotators): where the finger is
// in the world, where an object is on the screen, and the two questions they put to the level.
#pragma once
#include "engine/core/math.h"

namespace eng {
class World;
}

namespace mw {

class BaseComponent;

// The finger in the world, placed `depth` units in front of the main camera (the camera looks along +z).
// The orthographic camera makes x and y independent of the depth; the depth only fixes z.
eng::Vec3 FingerWorld(const eng::World& world, float depth);
// A world point on the screen: x and y in pixels, z its depth in front of the main camera.
eng::Vec3 WorldToScreenPoint(const eng::World& world, eng::Vec3 point);
// The level's check of its active hint against a component that was acted on; nothing without a level.
void RunHintCheck(BaseComponent* component);
// The level's pointer-over-HUD test (which ignores `isUI`); without a level the HUD is hit-tested directly.
bool LevelPointerOverHud(const eng::World& world);

}  // namespace mw
