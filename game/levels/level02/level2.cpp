/*
 * Sets the level number, completes the level when the exit component reports, and answers the
 * given banana with a cut scene and the floor lid's view. Both event handlers let the Level base
 * act first, then return early for whatever does not concern them.
 */
#include "game/levels/level02/level2.h"

#include "engine/scene/world.h"

namespace mw {

void Level2::InitLevel() {
  Level::InitLevel();
  levelId = 2;
}

void Level2::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                   const Value& value) {
  Level::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != EXIT) return;
  // Any event of the exit completes the level once, after a short beat.
  if (!world().scheduler().isInvoking(this, "LevelComplete"))
    world().scheduler().invoke(this, "LevelComplete", EXIT_DELAY, [this] { LevelComplete(); });
}

void Level2::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Level::HandleViewEvent(type, view, data);
  if (type != EventManager::ViewEventType::LEVEL2_BANANA_GIVEN) return;
  StartCutScene(BALL_CUT_SCENE, HANGING_MONKEY_VIEW);
  EnableView(FLOOR_LID_VIEW, true);
}

}  // namespace mw
