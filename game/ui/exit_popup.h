// The quit confirmation of the start screen, toggled by the back key.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {
class HudButton;
class HudImage;
class HudText;
}  // namespace eng

namespace mw {

class ExitPopup : public eng::Component {
 public:
  eng::HudImage* background = nullptr;
  eng::HudButton* yesButton = nullptr;
  eng::HudButton* noButton = nullptr;
  eng::Object* box = nullptr;
  eng::HudText* textBox = nullptr;
  bool shown = false;
  bool busy = false;

  static constexpr float BOX_START_Y = 760;
  static constexpr float BOX_SHOWN_Y = 17;
  static constexpr float DIMMER_ALPHA = 0.8f;

  static void describe(eng::Fields& f);
  void Init();
  void Show();
  void Hide();

 private:
  bool bound_ = false;
};

}  // namespace mw
