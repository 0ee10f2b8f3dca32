// Registers every level's classes (level controllers, views, puzzles and their parts).
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevelClasses(eng::ClassRegistry& registry);

}  // namespace mw
