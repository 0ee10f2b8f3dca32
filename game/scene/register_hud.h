// The in-level HUD classes that scene documents may name.
#pragma once
#include "engine/scene/registry.h"

namespace mw {

// LevelUI, InfoBox, TextBox and HintArrow.
void RegisterHudClasses(eng::ClassRegistry& registry);

}  // namespace mw
