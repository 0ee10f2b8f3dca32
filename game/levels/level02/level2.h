// Level 2, the fish-lock tower: the hero opens a tower door whose lock takes four coloured fish found
// around a small town. The controller runs the banana cut scene, opens the floor lid's close-up once the
// boy has run off after his ball, and completes the level through the opened door.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level2 : public Level {
 public:
  static constexpr int HANGING_MONKEY_VIEW = 4;
  // The floor lid's close-up, reachable once the banana is given.
  static constexpr int FLOOR_LID_VIEW = 7;
  static constexpr float BALL_CUT_SCENE = 3;
  static constexpr float EXIT_DELAY = 0.5f;
  static constexpr const char* EXIT = "Exit";

  static void describe(eng::Fields& f) { Level::describe(f); }

  void InitLevel() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
};

}  // namespace mw
