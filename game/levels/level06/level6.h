// Level 6, under the sea: the hero assembles a trident from three blades and a diamond and plants it in
// the humming stone, which slides aside for the octopus's tiles; solved, they lower the throne and raise
// the stairs out. A glowing fish from under three stones lights the whale's mouth (strings and a blade);
// the mermaid's song breaks the vase with the chest's key. The cut scenes, the shakes, the views that open
// and the harp's music are declared in the scene (the sea floor view's reactions).
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level6 : public Level {
 public:
  static constexpr const char* EXIT = "Exit";
  static constexpr int UNDERWATER_VIEW = 0;
  static constexpr int WHALE_VIEW = 1;
  static constexpr int OCTOPUS_VIEW = 2;
  static constexpr int TRIDENT_VIEW = 3;
  static constexpr int THRONE_VIEW = 4;
  static constexpr int TREASURE_VIEW = 5;
  static constexpr int LIGHT_FISH_VIEW = 6;
  static constexpr int MERMAID_VIEW = 7;
  static constexpr int TRIDENT_STONE_VIEW = 8;
  static constexpr float TRIDENT_FINISHED_CUT_SCENE = 2;
  static constexpr float MERMAID_PLAYING_CUT_SCENE = 6;
  static constexpr float RISE_STAIRCASE_CUT_SCENE = 5.5f;
  static constexpr float PLACING_TRIDENT_CUT_SCENE = 5;

  static void describe(eng::Fields& f) { Level::describe(f); }
  void InitLevel() override {
    Level::InitLevel();
    levelId = 6;
  }
};

}  // namespace mw
