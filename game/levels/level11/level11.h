// Level 11, the tribe camp: a nerd sits at his computer beside a tent and a hungry pig; the tree door at
// the camp's edge hides a lift behind a photo scanner and a tile lock. The maze on the nerd's computer
// raises the totem, the totem computer's game sets the nerd's mood, the nerd's apple feeds the pig, the
// pig's photo opens the scanner and the door. The views, the cut scenes and the exit are declared in the
// scene; the level itself counts the tent's curtains.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level11 : public Level {
 public:
  static constexpr const char* EXIT = "Exit";
  static constexpr int MAIN_VIEW = 0;
  static constexpr int TOTEM_VIEW = 1;
  static constexpr int TENT_VIEW = 2;
  static constexpr int TILE_LOCK_VIEW = 3;
  static constexpr int SLIDER_VIEW = 4;
  static constexpr int TREE_DOOR_VIEW = 5;
  static constexpr int SCANNER_VIEW = 6;
  static constexpr int NERD_VIEW = 7;
  static constexpr float COMPUTER_CUT_SCENE = 5;
  static constexpr float END_LEVEL_CUT_SCENE = 3;

  // Curtains taken off the tent so far.
  int tentSidesCount = 0;

  static void describe(eng::Fields& f) { Level::describe(f); }
  void InitLevel() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
};

}  // namespace mw
