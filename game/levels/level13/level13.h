// Level 13, the jungle film set: a monkey director shouts through his megaphone at an actress who waves a
// stick of dynamite, beside a trailer, a crashed plane and a cave blocked by stones. The film camera shows
// the trailer's code, the trailer's wooden blocks free a wick, a coconut shot out of the megaphone knocks
// the dynamite down, a torch is lit at the plane's fire and the cave is blown open. The cut scenes, the
// views the story opens and the exit are declared in the scene.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level13 : public Level {
 public:
  static constexpr const char* EXIT = "Exit";
  static constexpr int MAIN_VIEW = 0;
  static constexpr int CAMERA_VIEW = 1;
  static constexpr int TRAILER_VIEW = 2;
  static constexpr int WOODEN_BLOCK_VIEW = 3;
  static constexpr int TRAILER_LOCK_VIEW = 4;
  static constexpr float EXPLOSION_CUT_SCENE = 5;
  static constexpr float COCONUT_CUT_SCENE = 5;
  static constexpr const char* TORCH_LIT_ITEM = "TorchLit13";

  static void describe(eng::Fields& f) { Level::describe(f); }
  void InitLevel() override {
    Level::InitLevel();
    levelId = 13;
  }
};

}  // namespace mw
