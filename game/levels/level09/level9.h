// Level 9, the canyon road: a girl waits in a broken car before a gap whose bridge is retracted; a gate
// guarded by two dogs closes the road beyond. The controller enables the views as the story opens them
// and runs the level's cut scenes: the engine starting, the card going into the reader, the bridge
// extending, the gates opening.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level9 : public Level {
 public:
  static constexpr int CANALS_VIEW = 1;
  static constexpr int CANDLES_VIEW = 2;
  static constexpr int MARBLE_LOCK_VIEW = 3;
  static constexpr int ACCESS_CONTROL_VIEW = 5;
  static constexpr int BROKEN_CAR_VIEW = 7;
  static constexpr int GATE_VIEW = 8;
  static constexpr float INSERT_CARD_CUT_SCENE = 2;
  static constexpr float GET_CARD_CUT_SCENE = 5;
  static constexpr float EXTEND_BRIDGE_CUT_SCENE = 7;
  static constexpr const char* EXIT = "Exit";

  // Names of the delayed steps, on this component.
  static constexpr const char* kExtendBridge = "ExtendBridge";
  static constexpr const char* kCloseLid = "CloseLid";
  static constexpr const char* kStopSmoke = "StopSmoke";
  static constexpr const char* kOpenGates = "OpenGates";

  static void describe(eng::Fields& f) { Level::describe(f); }

  void InitLevel() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;

  // The delayed steps.
  void ExtendBridge();
  void CloseLid();
  void StopSmoke();
  void OpenGates();

 private:
  void After(const char* name, float delay, void (Level9::*step)());
};

}  // namespace mw
