/*
 * Turns events from views and puzzles into delayed cut scenes and passes the repairs on to the
 * glider's controls. Each repair goes through its own On method, which lights one lamp; the
 * controls answer the third with LEVEL12_PLANE_READY. From there isPlaneReady, keyUsed and
 * endSequenceStarted settle the order of key and last light.
 */
#include "game/levels/level12/level12.h"

#include "engine/scene/world.h"
#include "game/levels/level12/glider_views.h"
#include "game/scene/puzzle.h"

namespace mw {

using VE = EventManager::ViewEventType;

void Level12::describe(eng::Fields& f) {
  Level::describe(f);
  f.required("gliderControlsView", &Level12::gliderControlsView).field("gliderMainView", &Level12::gliderMainView);
}

void Level12::InitLevel() {
  Level::InitLevel();
  levelId = 12;
}

void Level12::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Level::HandleViewEvent(type, view, data);
  auto& s = world().scheduler();
  switch (type) {
    case VE::LEVEL12_PROPELLER_FIXED:
      s.invoke(this, "OnPropellerFixed", REPAIR_DELAY, [this] { OnPropellerFixed(); });
      break;
    case VE::LEVEL12_WING_FIXED:
      s.invoke(this, "OnWingFixed", REPAIR_DELAY, [this] { OnWingFixed(); });
      break;
    case VE::LEVEL12_TREE_ITEM_GIVEN:
      StartCutScene(TOOL_DELIVERY_CUT_SCENE, TREE_PUZZLE_VIEW);
      break;
    case VE::LEVEL12_CHICK_RELEASED:
      StartCutScene(EGG_BREAKING_CUT_SCENE, BIRD_NUMBER_VIEW);
      break;
    case VE::LEVEL12_PLANE_READY:
      isPlaneReady = true;
      s.invoke(this, "PlaneReady", PLANE_READY_DELAY, [this] { PlaneReady(); });
      break;
    case VE::LEVEL12_KEY_USED:
      keyUsed = true;
      // A key used too early is only remembered; PlaneReady picks it up later.
      if (isPlaneReady) StartEndSequence();
      break;
    default:
      break;
  }
}

void Level12::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  Level::HandlePuzzleEvent(type, puzzle, data);
  // Other puzzles complete through the same event, so the id picks out the engine.
  if (type == EventManager::PuzzleEventType::Complete && puzzle && puzzle->id == ENGINE_PUZZLE_VIEW)
    world().scheduler().invoke(this, "OnEnginePuzzleComplete", REPAIR_DELAY, [this] { OnEnginePuzzleComplete(); });
}

void Level12::OnPropellerFixed() {
  StartCutScene(REPAIR_CUT_SCENE, GLIDER_CONTROLLER_VIEW);
  // If this is the last missing repair, the call also leads to LEVEL12_PLANE_READY; the same holds
  // for the other two.
  if (GliderController* c = gliderControlsView.get()) c->ActivatePropeller();
}

void Level12::OnWingFixed() {
  StartCutScene(REPAIR_CUT_SCENE, GLIDER_CONTROLLER_VIEW);
  if (GliderController* c = gliderControlsView.get()) c->ActivateWingLight();
}

void Level12::OnEnginePuzzleComplete() {
  StartCutScene(REPAIR_CUT_SCENE, GLIDER_CONTROLLER_VIEW);
  if (GliderController* c = gliderControlsView.get()) c->ActivateEngineLight();
}

void Level12::PlaneReady() {
  // The key went in before this was due: the engine is already starting on the controls; stay there.
  if (endSequenceStarted) return;
  StartCutScene(PLANE_READY_CUT_SCENE, HANG_GLIDER_VIEW);
  // With the key in first, the end sequence comes 2 + 3.7 = 5.7 seconds after the plane is ready,
  // just ahead of the engine start that the controls schedule at 6.
  if (keyUsed)
    world().scheduler().invoke(this, "StartEndSequence", PLANE_READY_CUT_SCENE, [this] { StartEndSequence(); });
}

void Level12::StartEndSequence() {
  // Both the key event and the delayed call above can arrive here, and the second one must not
  // restart the cut scene.
  if (endSequenceStarted) return;
  endSequenceStarted = true;
  StartCutScene(END_LEVEL_CUT_SCENE, GLIDER_CONTROLLER_VIEW);
}

}  // namespace mw
