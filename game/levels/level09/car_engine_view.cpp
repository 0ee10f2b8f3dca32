/*
 * Turns actions in the engine bay into level events and closes the way to the candles once their
 * puzzle is complete. The hose and brackets events are two of the three repairs BrokenCarView
 * waits for, and BridgeView shows them on the road.
 */
#include "game/levels/level09/car_engine_view.h"

#include "game/scene/puzzle.h"

namespace mw {

using VE = EventManager::ViewEventType;

void CarEngineView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != BaseComponent::ComponentEventType::Action) return;
  const std::string& id = component->componentId;
  if (id == HOSE_BROKEN)
    EventManager::FireViewEvent(VE::LEVEL9_BROKEN_HOSE_REMOVED, this);
  else if (id == HOSE_TARGET)
    EventManager::FireViewEvent(VE::LEVEL9_HOSE_REPLACED, this);
  else if (id == BRACKETS_TARGET)
    EventManager::FireViewEvent(VE::LEVEL9_BRACKETS_PUT, this);
}

void CarEngineView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  View::HandlePuzzleEvent(type, puzzle, data);
  // The id keeps other puzzles' completions from disabling the candles. BrokenCarView hears of
  // this repair through the same puzzle event, so no view event is fired here.
  if (type == EventManager::PuzzleEventType::Complete && puzzle && puzzle->id == CANDLES_VIEW &&
      candlesInteractable)
    candlesInteractable->Enable(false);
}

}  // namespace mw
