/*
 * Chains three tweens on one item by delays: the move fills 0 to 0.3 s, the back swing 0.3 to 0.45
 * s and the forth swing 0.45 to 0.6 s, after which completion is reported and the item destroyed.
 */
#include "game/scene/swing_animation.h"

#include "engine/scene/object.h"
#include "engine/scene/weak.h"
#include "engine/tween/ease.h"
#include "game/scene/utils.h"

namespace mw {

void SwingAnimation::Play(eng::Object* target, eng::Vec2 end, bool) {
  if (!target) return;
  FindParent();
  MoveTo(target, end, MOVE_TIME);
  Utils::RotateLocal(target, swingBackAngle, SWING_TIME).setDelay(MOVE_TIME).setEase(eng::Ease::OutCubic);
  eng::Weak<eng::Object> t(target);
  // Either side may be gone when the last swing ends, so each is checked separately; t is tested
  // after OnComplete in case that call removed the item.
  eng::Weak<eng::Component> self(this);
  // The swung item always goes once it has struck.
  Utils::RotateLocal(target, swingForthAngle, SWING_TIME)
      .setDelay(MOVE_TIME + SWING_TIME)
      .setEase(eng::Ease::InCubic)
      .onComplete([this, self, t] {
        if (self) OnComplete();
        if (t) t->destroy();
      });
}

}  // namespace mw
