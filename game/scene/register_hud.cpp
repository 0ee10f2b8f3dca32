/*
 * Adds four HUD component types to the registry it is given, each under a string equal to its
 * class name.
 */
#include "game/scene/register_hud.h"

#include "game/scene/hint_arrow.h"
#include "game/scene/info_box.h"
#include "game/scene/level_ui.h"
#include "game/scene/text_box.h"

namespace mw {

void RegisterHudClasses(eng::ClassRegistry& registry) {
  registry.add<LevelUI>("LevelUI");
  registry.add<InfoBox>("InfoBox");
  registry.add<TextBox>("TextBox");
  registry.add<HintArrow>("HintArrow");
}

}  // namespace mw
