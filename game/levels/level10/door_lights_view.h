// The lights of the exit door: a panel of light pins, each switched on or off by a tap, that opens when
// the lit pins make the pattern shown on the drained pool's floor. A reset button switches them all off.
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class DoorLightsView;

class LightPin : public eng::Component, public IPuzzlePart {
 public:
  DoorLightsView* main = nullptr;
  bool toggled = false;
  // The lit picture, shown while the pin is on.
  eng::Weak<eng::Object> on;

  static void describe(eng::Fields& f) { f.required("on", &LightPin::on).field("toggled", &LightPin::toggled); }

  void onTouchDown() override;
  void Toggle();
  void UpdateVisuals();
};

class DoorLightsView : public Puzzle {
 public:
  static constexpr int PIPES_VIEW = 1;
  static constexpr const char* RESET_BUTTON = "resetButton";
  // The pins lit in the pattern; every other pin is dark.
  static constexpr int LIT_PINS[] = {2, 3, 8, 9, 10, 11, 16, 18};
  static constexpr float RESET_SCALE = 0.7f;
  static constexpr float RESET_TIME = 0.1f;

  std::vector<eng::Weak<LightPin>> pins;
  eng::Weak<BaseComponent> resetButton;
  // One flag a pin: lit in the pattern.
  std::vector<bool> combo;

  static void describe(eng::Fields& f);
  void Init() override;
  void OnUpdate(IPuzzlePart* puzzlePart) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
  void SkipPuzzle() override;

  bool Matches() const;
  void ResetPins();
};

}  // namespace mw
