// Registers the classes of Level 4 for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel4Classes(eng::ClassRegistry& registry);

}  // namespace mw
