#include "game/levels/level08/level8.h"

#include "engine/scene/world.h"
#include "game/scene/puzzle.h"

namespace mw {

void Level8::InitLevel() {
  Level::InitLevel();
  levelId = 8;
}

void Level8::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  Level::HandlePuzzleEvent(type, puzzle, data);
  if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->id != HELM_VIEW) return;
  world().scheduler().invoke(this, "Arrived", ARRIVAL_DELAY, [this] { LevelComplete(); });
}

}  // namespace mw
