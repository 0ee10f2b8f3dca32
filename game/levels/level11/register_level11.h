// Registers Level 11's classes (the level, its views and puzzles and their parts) for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel11Classes(eng::ClassRegistry& registry);

}  // namespace mw
