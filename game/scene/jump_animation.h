// The touched object itself jumps up and falls (out of the picture), optionally spinning; used for
// removed obstacles and the fragments of a broken object.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/fields.h"
#include "game/scene/animation.h"

namespace mw {

class JumpAnimation : public ItemAnimation {
 public:
  float time = 0.3f;
  bool rotate = false;
  float rotationAmount = 720;
  eng::Vec2 topPosition{};
  eng::Vec2 bottomPosition{};
  std::string droppedSound;

  static void describe(eng::Fields& f) {
    f.field("time", &JumpAnimation::time)
        .field("rotate", &JumpAnimation::rotate)
        .field("rotationAmount", &JumpAnimation::rotationAmount)
        .field("topPosition", &JumpAnimation::topPosition)
        .field("bottomPosition", &JumpAnimation::bottomPosition)
        .field("droppedSound", &JumpAnimation::droppedSound);
  }
  static constexpr float ROTATE_TIME = 0.5f;
  static constexpr int IN_FRONT_ORDER = 100;

  // Animates this animation's own object; destroyOnComplete asks for it to be drawn in front while falling.
  void Play(eng::Object* targetObject, eng::Vec2 endPosition, bool destroyOnComplete) override;
  void OnComplete() override;

 private:
  bool moveInfront_ = false;
};

}  // namespace mw
