/*
 * Hands taps on an enabled candle to the puzzle, which answers through Select to lift or lower it.
 */
#include "game/levels/level09/candle.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level09/candles_view.h"
#include "game/scene/motion_input.h"
#include "game/scene/utils.h"

namespace mw {

void Candle::Select(bool flag) {
  isSelected = flag;
  if (flag)
    Sounds::Play("UIClick", 0.5f, true);
  else
    Sounds::Play("genericImpact2", 0.2f, true);
  world().tweens().killTarget(&object());
  // Counted from the resting place and not from the current position, so an interrupted move adds
  // no drift: rest (1, 2, 0) lifts to (0.6, 2.4, 0).
  eng::Vec3 to = flag ? lastPosition + LIFT : lastPosition;
  Utils::MoveLocal(&object(), to, LIFT_TIME).setEase(eng::Ease::OutCirc);
}

void Candle::onTouchDown() {
  if (!isEnabled || LevelPointerOverHud(world())) return;
  if (main) main->OnUpdate(this);
}

}  // namespace mw
