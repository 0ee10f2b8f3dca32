// Moves the used item to its target in 0.3 s.
#pragma once
#include "engine/scene/fields.h"
#include "game/scene/animation.h"

namespace mw {

class DefaultAnimation : public ItemAnimation {
 public:
  static constexpr float TIME = 0.3f;
  void Play(eng::Object* targetObject, eng::Vec2 endPosition, bool destroyOnComplete) override;
};

}  // namespace mw
