/*
 * Places an item at its destination, then runs a fade and a delayed shrink side by side; the
 * shrink, ending last at 0.4 seconds, finishes the animation.
 */
#include "game/scene/scale_down_animation.h"

#include "engine/scene/object.h"
#include "engine/scene/weak.h"
#include "engine/tween/ease.h"
#include "game/scene/utils.h"

namespace mw {

void ScaleDownAnimation::Play(eng::Object* target, eng::Vec2 end, bool destroy) {
  if (!target) return;
  FindParent();
  if (IsHud(*target))
    Utils::SetHudPosition(*target, end);
  else
    target->setPosition({end.x, end.y, 0});
  target->setLocalScale({2, 2, 2});
  Utils::SetAlpha(*target, 0);
  Utils::FadeTo(target, 1, TIME).setEase(eng::Ease::Linear);
  eng::Weak<eng::Object> t(target);
  // Either object may be gone when the tween ends, so each is checked separately.
  eng::Weak<eng::Component> self(this);
  Utils::ScaleTo(target, {1, 1, 1}, TIME).setDelay(SCALE_DELAY).onComplete([this, self, t, destroy] {
    if (self) OnComplete();
    if (destroy && t) t->destroy();
  });
}

}  // namespace mw
