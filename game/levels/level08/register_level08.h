// Registers Level 8's classes (the level, its views and puzzles and their parts, its movers) for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel8Classes(eng::ClassRegistry& registry);

}  // namespace mw
