// Registers the classes of Level 10 for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel10Classes(eng::ClassRegistry& registry);

}  // namespace mw
