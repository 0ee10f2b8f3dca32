// The card reader at the bridge: a red cross blinks until the girl's card goes in; then the card slides
// into the slot, the reader clicks and the green arrow blinks. Declared in the scene.
#pragma once
#include "game/scene/view.h"

namespace mw {

class AccessControlView : public View {};

}  // namespace mw
