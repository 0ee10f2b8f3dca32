/*
 * Passes a touch on to the puzzle, which receives the wire through OnUpdate; Toggle flips the flag
 * and swaps the two pictures. Touches over the HUD are ignored.
 */
#include "game/levels/level03/wire.h"

#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level03/lift_cables_view.h"
#include "game/scene/motion_input.h"
#include "game/scene/utils.h"

namespace mw {

void Wire::Toggle() {
  toggled = !toggled;
  ShowState();
}

void Wire::ShowState() {
  Utils::Show(activeState, toggled);
  Utils::Show(inactiveState, !toggled);
}

void Wire::onTouchDown() {
  if (!main || LevelPointerOverHud(world())) return;
  main->OnUpdate(this);
  Sounds::Play("ClickDistinct", 1, false);
}

}  // namespace mw
