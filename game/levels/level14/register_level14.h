// Registers the classes of Level 14 for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel14Classes(eng::ClassRegistry& registry);

}  // namespace mw
