// The rate-the-game prompt shown once after level 3. It cannot be closed during its first second,
// so a tap meant for the level behind it does not dismiss it unseen.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {
class HudButton;
class HudImage;
class HudText;
}  // namespace eng

namespace mw {

class RatePopup : public eng::Component {
 public:
  eng::HudImage* background = nullptr;
  eng::HudButton* rateButton = nullptr;
  eng::HudButton* closeButton = nullptr;
  eng::HudButton* closeButtonBack = nullptr;  // the full-screen area behind the box
  eng::Object* box = nullptr;
  eng::HudText* textBox = nullptr;

  static constexpr float ARM_DELAY = 1;
  static constexpr float BOX_START_Y = 760;
  static constexpr float BOX_SHOWN_Y = 17;
  static constexpr float DIMMER_ALPHA = 0.8f;

  static void describe(eng::Fields& f);
  void Init();
  void Show();
  void Hide();
  bool closeArmed() const { return closeListener_ != 0; }

 private:
  void Arm();
  void Disarm();
  int closeListener_ = 0;
  int backListener_ = 0;
  bool bound_ = false;
};

}  // namespace mw
