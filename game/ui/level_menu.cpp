/*
 * Switches the play button and arrows off as whole objects, while the thumbnail stays visible and
 * merely stops taking clicks; unset parts are skipped.
 */
#include "game/ui/level_menu.h"

#include "engine/hud/graphics.h"

namespace mw {

void LevelMenu::describe(eng::Fields& f) {
  f.field("playButton", &LevelMenu::playButton)
      .field("arrows", &LevelMenu::arrows)
      .field("thumbnailButton", &LevelMenu::thumbnailButton);
}

void LevelMenu::ShowButtons(bool flag) {
  if (playButton) playButton->setActive(flag);
  if (arrows) arrows->setActive(flag);
  if (thumbnailButton) thumbnailButton->interactable = flag;
}

}  // namespace mw
