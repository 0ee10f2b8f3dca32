// Level 8, the sailing ship: the sails are cut loose, the diamond lock on the wardrobe opened, the captain
// beaten at the ships game for his compass, the anchor raised and the ship steered to an island. The cut
// scenes and what each view mirrors of the others are declared in the scene; the level itself completes
// once the ship has arrived.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level8 : public Level {
 public:
  static constexpr int HELM_VIEW = 2;
  static constexpr int DIAMOND_LOCK_VIEW = 3;
  static constexpr int SHIPS_GAME_VIEW = 4;
  static constexpr int CAPTAIN_VIEW = 7;
  static constexpr int WARDROBE_VIEW = 10;
  static constexpr float ROPE_CUTTING_CUT_SCENE = 4;
  static constexpr float READY_DIAMOND_LOCK_CUT_SCENE = 4;
  static constexpr float SHOW_SAILS_CUT_SCENE = 4;
  static constexpr float UPDATE_TOPS_CUT_SCENE = 3;
  // From the ship's arrival to the level's completion.
  static constexpr float ARRIVAL_DELAY = 0.5f;

  void InitLevel() override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
};

}  // namespace mw
