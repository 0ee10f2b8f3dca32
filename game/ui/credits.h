// The credits window: who made the game, and the studio's pages. Its buttons reach it through scene
// wiring (a button's message names the method).
#pragma once
#include <string_view>

#include "game/ui/window_manager.h"

namespace mw {

class Credits : public BaseWindow {
 public:
  eng::Object* text = nullptr;  // the credits text; written in English only

  static void describe(eng::Fields& f);
  void Init() override;
  bool onMessage(std::string_view message) override;

  void GotoFacebook();
  void GotoInstagram();
  void GotoTwitter();
  void GotoYoutube();
  void GoToMoreGamesWindow();
};

}  // namespace mw
