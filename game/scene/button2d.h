// A press button whose state level content reads: pressed while a finger holds it. It keeps its own
// collider as the scene sets it (its Init takes nothing over), so only isEnabled gates it.
#pragma once
#include <string>

#include "game/scene/base_component.h"

namespace mw {

class Button2D : public BaseComponent {
 public:
  std::string soundId = "SnapWoosh";
  bool pressed = false;

  static void describe(eng::Fields& f) {
    BaseComponent::describe(f);
    f.field("soundId", &Button2D::soundId).field("pressed", &Button2D::pressed);
  }
  void Init() override {}
  void onTouchDown() override {
    if (isEnabled) pressed = true;
  }
  void onTouchUp() override {
    if (isEnabled) pressed = false;
  }
};

}  // namespace mw
