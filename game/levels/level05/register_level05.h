// Registers the classes of Level 5 for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel5Classes(eng::ClassRegistry& registry);

}  // namespace mw
