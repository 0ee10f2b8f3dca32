// Level 15, the volcano under the villain's dark cloud: the last story level. A key starts the control
// screen, the picture-tile bridge system runs a ramp out to the villain, his chest's plate lock gives the
// rocket, the tablet and the matches, the crossbow shoots the rocket into the cloud (the rain frees the
// woman), the balloon's gas bottles are filled, the burner lit, and the map's coordinates typed into the
// tablet fly the balloon away. The cut scenes and most story steps are declared in the scene.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level15 : public Level {
 public:
  static constexpr int VOLCANO_VIEW = 0;
  static constexpr int AIR_BALLOON_VIEW = 1;
  static constexpr int BRIDGE_SYSTEM_VIEW = 2;
  static constexpr int CHEST_LOCK_VIEW = 3;
  static constexpr int TABLET_VIEW = 4;
  static constexpr int MAP_VIEW = 5;
  static constexpr int GAS_BOTTLE_VIEW = 6;
  static constexpr int VILLAIN_VIEW = 9;
  static constexpr float RAMP_CUT_SCENE = 5;
  static constexpr float ROCKET_CUT_SCENE = 5;
  static constexpr float EXIT_CUT_SCENE = 7;
  // The tablet's code flies the balloon a second later; the level ends once the flight has been seen.
  static constexpr float FLY_DELAY = 1;
  static constexpr float COMPLETE_DELAY = EXIT_CUT_SCENE + 1.5f;

  static void describe(eng::Fields& f) { Level::describe(f); }
  void InitLevel() override {
    Level::InitLevel();
    levelId = 15;
  }
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
};

}  // namespace mw
