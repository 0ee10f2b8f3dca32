#include "game/levels/level03/level3.h"

#include "engine/scene/world.h"
#include "game/scene/puzzle.h"

namespace mw {

using VE = EventManager::ViewEventType;

void Level3::InitLevel() {
  Level::InitLevel();
  levelId = 3;
}

void Level3::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Level::HandleViewEvent(type, view, data);
  auto& scheduler = world().scheduler();
  if (type == VE::LEVEL3_OLD_MAN_CURED) {
    scheduler.invoke(this, kShowCure, CURE_DELAY, [this] { StartCutScene(CURING_MAN_CUT_SCENE, OLD_MAN_VIEW); });
  } else if (type == VE::LEVEL3_LIFT_STARTED) {
    StartCutScene(MOVING_LIFT_CUT_SCENE, LIFT_VIEW);
    scheduler.invoke(this, kComplete, MOVING_LIFT_CUT_SCENE, [this] { LevelComplete(); });
  }
}

void Level3::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  Level::HandlePuzzleEvent(type, puzzle, data);
  if (type != EventManager::PuzzleEventType::Complete || !puzzle) return;
  auto& scheduler = world().scheduler();
  if (puzzle->id == LIFT_CABLES_VIEW) {
    scheduler.invoke(this, kBackToLift, PUZZLE_DELAY, [this] { OpenView(LIFT_VIEW); });
  } else if (puzzle->id == LIFT_LOCK_VIEW) {
    scheduler.invoke(this, kOpenLift, PUZZLE_DELAY, [this] {
      OpenView(TOWER_TOP_VIEW);
      EnableView(LIFT_VIEW, true);
      EnableView(LIFT_CABLES_VIEW, true);
    });
  }
}

}  // namespace mw
