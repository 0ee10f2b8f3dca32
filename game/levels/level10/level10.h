// Level 10, the mansion: a key under a pillow opens the safe (a raw steak), the tube lock on the cabinet
// gives coal, the steak is cooked on the grill and fed to the leopard guarding the exit, the pool is
// drained through the pipes under its deck, and the light pattern on the pool's floor, set on the door's
// lights, opens the exit. The story's timing (the cut scenes, the views opened after the puzzles) is
// declared in the scene; the level class only names the views the story refers to.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level10 : public Level {
 public:
  static constexpr int PIPES_VIEW = 1;
  static constexpr int DOOR_LIGHTS_VIEW = 3;
  static constexpr int TUBE_LOCK_VIEW = 4;
  static constexpr int GRILL_VIEW = 6;
  static constexpr int LEOPARD_VIEW = 7;
  static constexpr float STEAK_CUT_SCENE = 4;
  static constexpr float POOL_CUT_SCENE = 4;

  static void describe(eng::Fields& f) { Level::describe(f); }
  void InitLevel() override {
    Level::InitLevel();
    levelId = 10;
  }
};

}  // namespace mw
