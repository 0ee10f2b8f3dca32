/*
 * Turns story events from the views into timed cut scenes: a cut rope leads to the captain's view,
 * then the deck, then the helm, while a raised anchor leads straight to the helm. Completing the
 * helm puzzle ends the level after a short wait.
 */
#include "game/levels/level08/level8.h"

#include "engine/scene/world.h"
#include "game/scene/puzzle.h"

namespace mw {

void Level8::InitLevel() {
  Level::InitLevel();
  levelId = 8;
}

void Level8::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Level::HandleViewEvent(type, view, data);
  using VE = EventManager::ViewEventType;
  if (type == VE::LEVEL8_ROPE_CUT) {
    StartCutScene(ROPE_CUTTING_CUT_SCENE, CAPTAIN_VIEW);
    // The delay equals the rope scene's length, 4 s, so the deck follows as that scene ends; the
    // helm comes at 4 + 4 = 8 s.
    world().scheduler().invoke(this, "ShowSails", SAILS_DELAY, [this] { ShowSails(); });
  } else if (type == VE::LEVEL8_ANCHOR_PULLED) {
    world().scheduler().invoke(this, "ShowTopsUpdate", ANCHOR_TOPS_DELAY, [this] { ShowTopsUpdate(); });
  } else if (type == VE::LEVEL8_LOCK_READY) {
    StartCutScene(READY_DIAMOND_LOCK_CUT_SCENE, DIAMOND_LOCK_VIEW);
  }
}

void Level8::ShowSails() {
  StartCutScene(SHOW_SAILS_CUT_SCENE, 0);
  world().scheduler().invoke(this, "ShowTopsUpdate", TOPS_DELAY, [this] { ShowTopsUpdate(); });
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL8_SAILS_DROPPED);
}

void Level8::ShowTopsUpdate() { StartCutScene(UPDATE_TOPS_CUT_SCENE, HELM_VIEW); }

void Level8::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  Level::HandlePuzzleEvent(type, puzzle, data);
  // Another puzzle's completion, such as the ships game's, must not end the level.
  if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->id != HELM_VIEW) return;
  world().scheduler().invoke(this, "Arrived", ARRIVAL_DELAY, [this] { LevelComplete(); });
}

}  // namespace mw
