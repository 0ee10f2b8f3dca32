#include "game/levels/level15/level15.h"

#include "engine/scene/world.h"
#include "game/scene/puzzle.h"

namespace mw {

void Level15::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  Level::HandlePuzzleEvent(type, puzzle, data);
  if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->id != TABLET_VIEW) return;
  // The flight itself (the cut scene, the shake, the sky sliding away) is declared in the scene.
  world().scheduler().invoke(this, "LevelComplete", COMPLETE_DELAY, [this] { LevelComplete(); });
}

}  // namespace mw
