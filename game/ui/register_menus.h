// The menu classes that scene documents may name: level select, the start menu, the window manager
// and its windows, and the small interface pieces they are built from.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

void RegisterMenuClasses(eng::ClassRegistry& registry);

}  // namespace mw
