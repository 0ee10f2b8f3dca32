// Level 2, the fish-lock tower: the hero opens a tower door whose lock takes four coloured fish found
// around a small town. The banana's cut scene, the floor lid's close-up opening after it and the exit
// (half a second after the opened door is tapped) are declared in the scene.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level2 : public Level {
 public:
  static constexpr int HANGING_MONKEY_VIEW = 4;
  // The floor lid's close-up, opened to the player by the banana.
  static constexpr int FLOOR_LID_VIEW = 7;
  static constexpr float BALL_CUT_SCENE = 3;

  static void describe(eng::Fields& f) { Level::describe(f); }
  void InitLevel() override {
    Level::InitLevel();
    levelId = 2;
  }
};

}  // namespace mw
