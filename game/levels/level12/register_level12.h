// Registers the classes of Level 12 for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel12Classes(eng::ClassRegistry& registry);

}  // namespace mw
