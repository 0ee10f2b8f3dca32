/*
 * Drives the level's story from events. The view and puzzle handlers either act at once or
 * schedule a named step through After, and those steps enable views, run cut scenes or open a
 * view. The base class handler runs first in each override. The exit component ends the level.
 */
#include "game/levels/level09/level9.h"

#include "engine/scene/world.h"
#include "game/scene/puzzle.h"

namespace mw {

using VE = EventManager::ViewEventType;

void Level9::InitLevel() {
  Level::InitLevel();
  levelId = 9;
}

void Level9::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                   const Value& value) {
  Level::ReceiveComponentEvent(component, evt, value);
  if (component && component->componentId == EXIT) LevelComplete();
}

void Level9::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Level::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL9_SHAFT_OPENED:
      EnableView(CANALS_VIEW, true);
      break;
    case VE::LEVEL9_ENGINE_FIXED:
      After(kCloseLid, 1, &Level9::CloseLid);
      break;
    case VE::LEVEL9_CARD_USED:
      StartCutScene(INSERT_CARD_CUT_SCENE, ACCESS_CONTROL_VIEW);
      // The same constant goes to the cut scene and to this delay, so the two stay equal if it
      // changes.
      After(kExtendBridge, INSERT_CARD_CUT_SCENE, &Level9::ExtendBridge);
      break;
    default:
      break;
  }
}

void Level9::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  Level::HandlePuzzleEvent(type, puzzle, data);
  if (type != EventManager::PuzzleEventType::Complete || !puzzle) return;
  if (puzzle->id == CANDLES_VIEW)
    After(kStopSmoke, 1, &Level9::StopSmoke);
  else if (puzzle->id == MARBLE_LOCK_VIEW)
    After(kOpenGates, 1, &Level9::OpenGates);
}

void Level9::ExtendBridge() {
  EnableView(MARBLE_LOCK_VIEW, true);
  EnableView(GATE_VIEW, true);
  Explode(2, 1.1f, 0.1f, 0.1f, 3);
  StartCutScene(EXTEND_BRIDGE_CUT_SCENE, 0);
}

void Level9::CloseLid() { StartCutScene(GET_CARD_CUT_SCENE, BROKEN_CAR_VIEW); }

void Level9::StopSmoke() { OpenView(BROKEN_CAR_VIEW); }

void Level9::OpenGates() { OpenView(GATE_VIEW); }

// Scheduled on this level under the given name; step points to a member without arguments, called
// on the same object once the delay has passed.
void Level9::After(const char* name, float delay, void (Level9::*step)()) {
  world().scheduler().invoke(this, name, delay, [this, step] { (this->*step)(); });
}

}  // namespace mw
