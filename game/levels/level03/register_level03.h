// Registers Level 3's classes (the level, its views and puzzles and their parts) for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel3Classes(eng::ClassRegistry& registry);

}  // namespace mw
