// Registers the classes of Level 13 for scene data.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterLevel13Classes(eng::ClassRegistry& r);

}  // namespace mw
