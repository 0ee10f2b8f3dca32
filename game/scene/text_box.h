// The message bubble for short remarks of characters and objects. It pops up with an elastic bounce
// behind a screen-wide catcher that keeps taps off the scene while it is up. The bubble picture is
// mirrored so that its tail (drawn at the lower left) points towards whoever speaks; with no speaker
// given it keeps the tail down and turns left or right at random so repeated remarks do not look alike.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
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
  // speaker: where the one who speaks is, as a HUD position (Utils::WorldToCanvasPosition).
  void Show(const std::string& t, float delay = 0, std::optional<eng::Vec2> speaker = std::nullopt);
  void Hide();
  // Cancels a message still waiting to appear.
  void Cancel();

  float scale() const { return scale_; }
  // The mirror factors of the bubble picture: x -1 puts the tail on the right, y -1 puts it on top.
  eng::Vec2 mirror() const { return mirror_; }

  // Scene wiring: "Hide" (the catcher sends it).
  bool onMessage(std::string_view message) override;

 private:
  void Appear();

  // How far above the picture's middle its body is (the tail takes 20 of its 135 units at the bottom).
  static constexpr float kTextLift = 9;

  float scale_ = 1;
  eng::Vec2 mirror_{1, 1};
  int closeListener_ = 0;
};

}  // namespace mw
