// The trailer door's keypad: the four digits the film camera shows.
#pragma once
#include "game/scene/keypad_lock.h"

namespace mw {

class TrailerLockView : public KeypadLock {};

}  // namespace mw
