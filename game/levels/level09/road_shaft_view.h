// The shaft in the road, seen from above: slide the bolt, then swing the grate open to reach the canals
// below. Declared in the scene.
#pragma once
#include "game/scene/view.h"

namespace mw {

class RoadShaftView : public View {};

}  // namespace mw
