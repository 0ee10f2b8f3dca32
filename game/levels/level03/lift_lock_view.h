// The keypad lock of the lift door (a puzzle): four digits, then enter. The old man upstairs knows the
// code; until he is cured the lock cannot be skipped. Declared in the scene (code, keys, skipAfter).
#pragma once
#include "game/scene/keypad_lock.h"

namespace mw {

class LiftLockView : public KeypadLock {};

}  // namespace mw
