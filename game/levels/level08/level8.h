// Level 8, the sailing ship: the sails are cut loose, the diamond lock on the wardrobe opened, the captain
// beaten at the ships game for his compass, the anchor raised and the ship steered to an island. What each
// view mirrors of the others is declared in the scene. The level runs the chains of cut scenes here, each
// scheduled when the one before has started, so that the next one finds the last one over; and it
// completes once the ship has arrived.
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

  static constexpr float SAILS_DELAY = 4;
  static constexpr float TOPS_DELAY = 4;
  static constexpr float ANCHOR_TOPS_DELAY = 1.5f;

  void InitLevel() override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

  // The deck as the sails come down, then the helm.
  void ShowSails();
  // The helm, where a lamp is about to light.
  void ShowTopsUpdate();
};

}  // namespace mw
