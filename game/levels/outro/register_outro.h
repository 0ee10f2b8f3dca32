// Registers the closing cut scene's class for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterOutroClasses(eng::ClassRegistry& registry);

}  // namespace mw
