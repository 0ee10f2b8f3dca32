// Level 3, the tower lift: a sick old man shivers in the room at the foot of the tower; cured with a glass
// of water and a pill he tells the code of the lift's lock upstairs. The lift also needs light (a fuse, the
// lamp's cable and a bulb) and its cables joined before it carries the hero up and out. The level's own
// steps (the cure's cut scene, the way upstairs opening with the lock) are declared in the scene with the
// room's reactions; the controller completes the level once the lift has risen.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level3 : public Level {
 public:
  static constexpr int TOWER_TOP_VIEW = 1;
  static constexpr int LIFT_VIEW = 2;
  static constexpr int LIFT_LOCK_VIEW = 3;
  static constexpr int LIFT_CABLES_VIEW = 4;
  static constexpr int OLD_MAN_VIEW = 6;
  static constexpr float MOVING_LIFT_CUT_SCENE = 3;
  static constexpr float CURING_MAN_CUT_SCENE = 4;
  static constexpr const char* kComplete = "Complete";

  static void describe(eng::Fields& f) { Level::describe(f); }

  void InitLevel() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
};

}  // namespace mw
