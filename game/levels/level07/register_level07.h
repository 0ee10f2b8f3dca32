// Registers the classes of Level 7 for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel7Classes(eng::ClassRegistry& registry);

}  // namespace mw
