// The ship door's lock: five buttons that each cycle through five colours, and a skull-shaped key hole.
// It opens when every button shows its colour of the code on the bodybuilder's tattoo and the skull is in.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace eng {
class Sprite;
}

namespace mw {

class ShipDoorView;

class DoorButton : public eng::Component, public IPuzzlePart {
 public:
  static constexpr int STATES = 5;

  ShipDoorView* main = nullptr;
  int state = 0;
  // The picture that shows the button's colour.
  eng::Weak<eng::Sprite> image;

  static void describe(eng::Fields& f);
  // The next colour, from the last back to the first.
  void Advance() { state = (state + 1) % STATES; }
  void onTouchDown() override;
};

class ShipDoorView : public Puzzle {
 public:
  static constexpr const char* SKULL_TARGET = "skullTarget";
  static constexpr int BUTTONS = 5;

  // The picture of each colour state.
  std::vector<std::string> colors;
  std::vector<DoorButton*> buttons;
  // The colour state of each button that opens the door: green, red, purple, yellow, blue (the tattoo).
  std::array<int, BUTTONS> correctCombo{2, 0, 4, 1, 3};
  bool skullPut = false;
  bool barbellLoaded = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void Close() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void OnUpdate(IPuzzlePart* part) override;
  void SkipPuzzle() override;

  void ShowColor(DoorButton& button) const;
  bool IsSolved() const;
  void Test();
  // The buttons' states, as the shore view mirrors them.
  Value States() const;
};

}  // namespace mw
