#include "game/levels/level05/level5.h"

#include "engine/scene/world.h"
#include "game/inventory/inventory.h"
#include "game/scene/puzzle.h"

namespace mw {

void Level5::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  Level::HandlePuzzleEvent(type, puzzle, data);
  if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->id != GAGUE_LOCK_VIEW) return;
  // The box's cut scene is declared in the scene; the note has served its purpose once the lock is open.
  world().scheduler().invoke(this, "RemoveNote", NOTE_REMOVE_DELAY, [] {
    if (Inventory::instance) Inventory::instance->RemoveItemOfType(HINT_ITEM);
  });
}

}  // namespace mw
