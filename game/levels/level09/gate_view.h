// The walled gate at the end of the road: two dogs guard it (each pushed over the edge with a tap) and
// the marble lock holds it shut until solved. Declared in the scene.
#pragma once
#include "game/scene/view.h"

namespace mw {

class GateView : public View {};

}  // namespace mw
