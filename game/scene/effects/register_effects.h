// Makes every decorative effect available to scene data under its class name.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterEffects(eng::ClassRegistry& registry);

}  // namespace mw
