// The help window: how to explore and how to use items.
#pragma once
#include "game/ui/window_manager.h"

namespace eng {
class HudText;
}

namespace mw {

class HowToPlay : public BaseWindow {
 public:
  eng::HudText* headerText1 = nullptr;
  eng::HudText* headerText2 = nullptr;
  eng::HudText* bubble1Text = nullptr;
  eng::HudText* bubble2Text = nullptr;
  eng::HudText* bubble3Text = nullptr;
  eng::HudText* rectangleText = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
};

}  // namespace mw
