// The keypad of the corridor's exit door (a puzzle), with the tower lift's keys: four digits, then enter.
// The code is written on the ward's mirror under the mist (tools/artgen/level04/gen.py writes it there);
// the lock cannot be skipped before the mirror has been wiped. Declared in the scene (code, keys, skipAfter).
#pragma once
#include "game/scene/keypad_lock.h"

namespace mw {

class DoorLockView : public KeypadLock {};

}  // namespace mw
