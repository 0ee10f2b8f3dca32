// The message window: tells the player that the last level needs the whole map.
#pragma once
#include "game/ui/window_manager.h"

namespace eng {
class HudText;
}

namespace mw {

class MessageWindow : public BaseWindow {
 public:
  eng::HudText* message = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
};

}  // namespace mw
