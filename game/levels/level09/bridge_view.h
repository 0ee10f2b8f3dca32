// The overview of the canyon road (the main view): it mirrors everything done in the close-ups (the
// shaft, the engine, the girl's card, the reader, the rotators, the gates) and shows the bridge
// extending over the gap. It also carries the level's own steps: the canals opening with the shaft and
// the cut scenes of the engine, the card and the bridge. All of it is declared in the scene.
#pragma once
#include "game/scene/view.h"

namespace mw {

class BridgeView : public View {};

}  // namespace mw
