// The used item appears at its target twice its size, fades in and shrinks to its own size.
#pragma once
#include "engine/scene/fields.h"
#include "game/scene/animation.h"

namespace mw {

class ScaleDownAnimation : public ItemAnimation {
 public:
  static constexpr float TIME = 0.3f;
  static constexpr float SCALE_DELAY = 0.1f;
  void Play(eng::Object* targetObject, eng::Vec2 endPosition, bool destroyOnComplete) override;
};

}  // namespace mw
