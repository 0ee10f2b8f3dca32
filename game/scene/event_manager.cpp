/*
 * Forwards each fired event, arguments unchanged, to the static channel for its kind, where the
 * subscribed handlers receive it. The channels are shared by the whole process, so subscriptions
 * last until they are removed or Clear() runs.
 */
#include "game/scene/event_manager.h"

namespace mw {

void EventManager::FireInventoryEvent(InventoryEventType type, InventoryItem* item) {
  OnInventoryEvent.Fire(type, item);
}

void EventManager::FireLevelEvent(LevelEventType type, Level* level, const Value& data) {
  OnLevelEvent.Fire(type, level, data);
}

void EventManager::FirePuzzleEvent(PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  OnPuzzleEvent.Fire(type, puzzle, data);
}

void EventManager::FireViewEvent(ViewEventType type, View* view, const Value& data) {
  OnViewEvent.Fire(type, view, data);
}

void EventManager::FireMapPieceEvent(MapPieceEventType type, int id) { OnMapPieceEvent.Fire(type, id); }

// A channel added to the class needs its own line here, or its subscriptions would outlive a
// clear.
void EventManager::Clear() {
  OnInventoryEvent.Clear();
  OnLevelEvent.Clear();
  OnPuzzleEvent.Clear();
  OnViewEvent.Clear();
  OnMapPieceEvent.Clear();
}

}  // namespace mw
