// A picture that level content switches between an "on" and an "off" picture.
#pragma once
#include <string>

#include "game/scene/base_component.h"

namespace mw {

class SpriteButton : public BaseComponent {
 public:
  std::string id;
  std::string onSprite;
  std::string offSprite;

  static void describe(eng::Fields& f) {
    BaseComponent::describe(f);
    f.field("id", &SpriteButton::id)
        .field("onSprite", &SpriteButton::onSprite)
        .field("offSprite", &SpriteButton::offSprite);
  }
  void Init() override {}
  void SetState(bool flag = true);
};

}  // namespace mw
