/*
 * Starts endless tweens that move a HUD image, or the component's own object when no image is set.
 */
#include "game/scene/effects/hud_pointers.h"

#include "engine/scene/world.h"
#include "game/scene/effects/effect_tweens.h"

namespace mw {

void Point::start() {
  eng::Object& img = image ? *image : object();
  eng::Sequence s = world().tweens().sequence(&img);
  s.append(MoveLocalX(img, 90, 0.4f).setEase(eng::Ease::OutCubic))
      .append(MoveLocalX(img, 60, 0.4f).setEase(eng::Ease::InCubic));
  s.setLoops(-1);
}

void SlideArrow::start() { Play(); }

void SlideArrow::Play() {
  eng::Object& img = image ? *image : object();
  // The previous slide loops for ever, so left running it would compete with the new one for the
  // position.
  world().tweens().killTarget(&img);
  img.setLocalPosition({-60, 80, 0});
  // Each loop restarts from the position read when the tween began, (-60, 80).
  MoveLocal(img, {45, -80, 0}, 1.1f).setEase(eng::Ease::Linear).setLoops(-1, eng::LoopType::Restart);
}

}  // namespace mw
