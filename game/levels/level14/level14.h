// Level 14, the cave by the water: a big monkey guards a lever panel. The accumulator powers the cave's
// projector and its coloured lights, the lights lock on a cardboard box gives a hook, the hook and the
// bananas hung on the winch's ring lure the monkey into the water, the levers (set by the marks one
// coloured light shows on the wall) bring out a car with a wind-up toy, and the toy clears the rocks from
// the exit in three goes. The cut scenes and the views the story opens are declared in the scene.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level14 : public Level {
 public:
  static constexpr int BANANAS_VIEW = 1;
  static constexpr int BIG_MONKEY_VIEW = 3;
  static constexpr int LEVERS_VIEW = 5;
  static constexpr int LIGHTS_LOCK_VIEW = 7;
  static constexpr const char* EXIT = "Exit";
  static constexpr float MONKEY_CUT_SCENE = 4;

  static void describe(eng::Fields& f) { Level::describe(f); }
  void InitLevel() override {
    Level::InitLevel();
    levelId = 14;
  }
};

}  // namespace mw
