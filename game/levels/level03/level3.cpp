#include "game/levels/level03/level3.h"

#include "engine/scene/world.h"

namespace mw {

void Level3::InitLevel() {
  Level::InitLevel();
  levelId = 3;
}

void Level3::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Level::HandleViewEvent(type, view, data);
  if (type != EventManager::ViewEventType::LEVEL3_LIFT_STARTED) return;
  StartCutScene(MOVING_LIFT_CUT_SCENE, LIFT_VIEW);
  world().scheduler().invoke(this, kComplete, MOVING_LIFT_CUT_SCENE, [this] { LevelComplete(); });
}

}  // namespace mw
