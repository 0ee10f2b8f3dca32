// A person or creature that speaks when tapped: the text under its componentId followed by its state
// appears in the HUD's message bubble. Never proposed by hints.
#pragma once
#include "game/scene/base_component.h"

namespace mw {

class Character : public BaseComponent {
 public:
  int state = 0;

  static void describe(eng::Fields& f) {
    BaseComponent::describe(f);
    f.field("state", &Character::state);
  }
  void Init() override;
  void onTouchDown() override;
  void onDisable() override { Hide(); }

  void Say();
  void SetState(int s = 0) { state = s; }
  void Hide();
};

}  // namespace mw
