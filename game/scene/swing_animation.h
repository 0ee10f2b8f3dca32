// The used item moves to its target, swings back, then forth (a key turned, a hammer struck), and goes.
#pragma once
#include "engine/scene/fields.h"
#include "game/scene/animation.h"

namespace mw {

class SwingAnimation : public ItemAnimation {
 public:
  float swingBackAngle = 90;
  float swingForthAngle = 0;

  static void describe(eng::Fields& f) {
    f.field("swingBackAngle", &SwingAnimation::swingBackAngle)
        .field("swingForthAngle", &SwingAnimation::swingForthAngle);
  }
  static constexpr float MOVE_TIME = 0.3f;
  static constexpr float SWING_TIME = 0.15f;
  void Play(eng::Object* targetObject, eng::Vec2 endPosition, bool destroyOnComplete) override;
};

}  // namespace mw
