// Level 4, the hospital ward: the hero frees a patient's leg, fakes a heart alarm on his monitor so the
// nurse runs off, and wipes the misted mirror for the code of the corridor's exit door. The story's
// timing (the alarm after the monitor, the doors, the cut scene) is declared in the scene.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level4 : public Level {
 public:
  static constexpr int DOOR_LOCK_VIEW = 2;
  static constexpr int CORRIDOR_VIEW = 1;
  static constexpr int HEART_RATE_VIEW = 4;
  static constexpr int NURSE_VIEW = 6;
  static constexpr float ALARM_CUT_SCENE = 2;

  static void describe(eng::Fields& f) { Level::describe(f); }
  void InitLevel() override {
    Level::InitLevel();
    levelId = 4;
  }
};

}  // namespace mw
