// Level 9, the canyon road: a girl waits in a broken car before a gap whose bridge is retracted; a gate
// guarded by two dogs closes the road beyond. The views are enabled and the cut scenes run (the engine
// starting, the card going into the reader, the bridge extending, the gates opening) as the scene's
// reactions declare; the exit completes the level.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level9 : public Level {
 public:
  static constexpr int CANALS_VIEW = 1;
  static constexpr int CANDLES_VIEW = 2;
  static constexpr int MARBLE_LOCK_VIEW = 3;
  static constexpr int ACCESS_CONTROL_VIEW = 5;
  static constexpr int BROKEN_CAR_VIEW = 7;
  static constexpr int GATE_VIEW = 8;
};

}  // namespace mw
