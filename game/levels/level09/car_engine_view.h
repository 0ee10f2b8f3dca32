// The engine bay: the split hose comes out, the new hose and its brackets go in, and the close-up of the
// spark plugs (the candles puzzle) opens from here. Declared in the scene.
#pragma once
#include "game/scene/view.h"

namespace mw {

class CarEngineView : public View {};

}  // namespace mw
