// The message bubble for short remarks of characters and objects. It pops up with an elastic bounce,
// mirrored at random so repeated remarks do not look alike, behind a screen-wide catcher that keeps
// taps off the scene while it is up.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {
class HudButton;
class HudText;
}  // namespace eng

namespace mw {

class TextBox : public eng::Component {
 public:
  eng::Object* background = nullptr;  // the bubble picture (mirrored and resized)
  eng::HudText* textfield = nullptr;
  eng::HudButton* button = nullptr;     // closes the box
  eng::HudButton* bigButton = nullptr;  // the screen-wide catcher shown with the box
  std::string text;
  bool shown = false;

  // The pending appearance, on this component.
  static constexpr const char* kAppear = "Appear";

  static void describe(eng::Fields& f);

  void Init();
  void Show(const std::string& t, float delay = 0);
  void Hide();
  // Cancels a message still waiting to appear.
  void Cancel();

  float scale() const { return scale_; }

  // Scene wiring: "Hide" (the catcher sends it).
  bool onMessage(std::string_view message) override;

 private:
  void Appear();

  float scale_ = 1;
  std::array<int, 2> scales_{-1, 1};  // mirror factors picked at random
  int closeListener_ = 0;
};

}  // namespace mw
