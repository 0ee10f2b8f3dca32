// Registers the classes of Level 1, its tutorial and the intro cut scene for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel1Classes(eng::ClassRegistry& registry);

}  // namespace mw
