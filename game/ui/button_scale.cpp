/*
 * Tweens an object's scale between its size at awake and almost nothing; awake has to run first,
 * since Enable(true) returns to the size it records.
 */
#include "game/ui/button_scale.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ui/ui_tween.h"

namespace mw {

void ButtonScale::awake() { startScale = object().localScale(); }

void ButtonScale::Enable(bool flag) {
  eng::Object* o = &object();
  // Two scale tweens running together would overwrite each other.
  ui::KillTweens(*o);
  eng::Vec3 target = flag ? startScale : eng::Vec3{0.01f, 0.01f, 0.01f};
  world()
      .tweens()
      .to<eng::Vec3>(
          o, [o] { return o->localScale(); }, [o](eng::Vec3 v) { o->setLocalScale(v); }, target, 0.4f)
      .setEase(flag ? eng::Ease::OutBack : eng::Ease::InBack);
}

}  // namespace mw
