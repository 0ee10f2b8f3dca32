/*
 * Glides an item to its end point, then tells the parent before destroying the target if asked;
 * weak references cover objects freed meanwhile.
 */
#include "game/scene/default_animation.h"

#include "engine/scene/object.h"
#include "engine/scene/weak.h"

namespace mw {

void DefaultAnimation::Play(eng::Object* target, eng::Vec2 end, bool destroy) {
  if (!target) return;
  FindParent();
  eng::Weak<eng::Object> t(target);
  eng::Weak<eng::Component> self(this);
  MoveTo(target, end, TIME).onComplete([this, self, t, destroy] {
    if (self) OnComplete();
    if (destroy && t) t->destroy();
  });
}

}  // namespace mw
