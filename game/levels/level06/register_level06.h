// Registers the classes of Level 6 for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel6Classes(eng::ClassRegistry& registry);

}  // namespace mw
