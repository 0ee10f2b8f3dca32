// Registers the classes of Level 2 for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel2Classes(eng::ClassRegistry& registry);

}  // namespace mw
