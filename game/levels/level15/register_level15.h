/*
 * Declares the one call that adds this level's classes to a registry.
 */
#pragma once
#include "engine/scene/registry.h"

namespace mw {
void RegisterLevel15Classes(eng::ClassRegistry& registry);
}
