/*
 * Moves an item in two legs, up to topPosition and down to bottomPosition, then plays the drop
 * sound and hands over to the base class to finish.
 */
#include "game/scene/jump_animation.h"

#include "engine/scene/object.h"
#include "engine/scene/weak.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "game/audio/sounds.h"
#include "game/scene/utils.h"

namespace mw {

void JumpAnimation::Play(eng::Object*, eng::Vec2, bool destroy) {
  FindParent();
  moveInfront_ = destroy;
  eng::Object* self = &object();
  float z = self->localPosition().z;
  if (rotate) Utils::RotateLocal(self, rotationAmount, ROTATE_TIME).setEase(eng::Ease::OutCubic);
  Utils::MoveLocal(self, {topPosition.x, topPosition.y, z}, time).setEase(eng::Ease::OutCirc);
  // The fall starts 0.01 s before the rise ends, leaving no pause at the top: with a time of 0.5
  // it begins at 0.49 and ends near 0.99.
  world().scheduler().invoke(this, "JumpFall", time - 0.01f, [this, z] {
    eng::Object* o = &object();
    if (moveInfront_) o->setSortingOrder(IN_FRONT_ORDER);
    Utils::MoveLocal(o, {bottomPosition.x, bottomPosition.y, z}, time)
        .setEase(eng::Ease::InOutCubic)
        .onComplete([this] { OnComplete(); });
  });
}

void JumpAnimation::OnComplete() {
  if (!droppedSound.empty()) Sounds::Play(droppedSound, 1, true);
  ItemAnimation::OnComplete();
}

}  // namespace mw
