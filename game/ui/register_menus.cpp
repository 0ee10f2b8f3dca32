/*
 * Fills the registry that links the class names written in scene documents to the menu components.
 * Each string is a contract with those documents: renaming a C++ class is harmless as long as its
 * string stays, while changing the string breaks scenes that use it.
 */
#include "game/ui/register_menus.h"

#include "game/hints/hints_window.h"
#include "game/ui/button_scale.h"
#include "game/ui/credits.h"
#include "game/ui/custom_button.h"
#include "game/ui/exit_popup.h"
#include "game/ui/how_to_play.h"
#include "game/ui/japanese_fit.h"
#include "game/ui/level_menu.h"
#include "game/ui/level_select.h"
#include "game/ui/main_menu.h"
#include "game/ui/map_window.h"
#include "game/ui/message_window.h"
#include "game/ui/more_games_window.h"
#include "game/ui/options_window.h"
#include "game/ui/rate_popup.h"
#include "game/ui/window_manager.h"

namespace mw {

void RegisterMenuClasses(eng::ClassRegistry& registry) {
  registry.add<WindowManager>("WindowManager");
  // The base class has its own entry besides the specialised windows, so a scene can place a
  // window that needs no more than a back button and a target position.
  registry.add<BaseWindow>("BaseWindow");
  registry.add<MainMenu>("MainMenu");
  registry.add<CustomButton>("CustomButton");
  registry.add<ButtonScale>("ButtonScale");
  registry.add<JapaneseFit>("JapaneseFit");
  registry.add<OptionsWindow>("OptionsWindow");
  registry.add<HowToPlay>("HowToPlay");
  registry.add<Credits>("Credits");
  registry.add<MoreGamesWindow>("MoreGamesWindow");
  registry.add<PromoItem>("PromoItem");
  registry.add<MessageWindow>("MessageWindow");
  registry.add<ExitPopup>("ExitPopup");
  registry.add<RatePopup>("RatePopup");
  registry.add<HintsWindow>("HintsWindow");
  registry.add<Map>("Map");
  registry.add<LevelSelect>("LevelSelect");
  registry.add<LevelMenu>("LevelMenu");
}

}  // namespace mw
