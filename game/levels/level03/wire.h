// One wire of the lift's cable puzzle: tapping it flips it and the wires it is tied to. A flipped wire shows
// its live picture, an unflipped one its dead picture.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "game/scene/puzzle.h"

namespace mw {

class LiftCablesView;

class Wire : public eng::Component, public IPuzzlePart {
 public:
  std::string id;
  // Ids of the wires that flip with this one.
  std::vector<std::string> connections;
  bool toggled = false;
  eng::Object* activeState = nullptr;
  eng::Object* inactiveState = nullptr;
  LiftCablesView* main = nullptr;

  static void describe(eng::Fields& f) {
    f.field("id", &Wire::id)
        .field("connections", &Wire::connections)
        .field("toggled", &Wire::toggled)
        .field("activeState", &Wire::activeState)
        .field("inactiveState", &Wire::inactiveState);
  }

  void Toggle();
  // Shows the picture of the current state.
  void ShowState();

  void onTouchDown() override;
};

}  // namespace mw
