// The start menu over the island: play, settings, credits and the chat-server link; it slides away
// when the level list opens and back when the player returns to the start screen.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {
class HudButton;
}

namespace mw {

class MainMenu : public eng::Component {
 public:
  eng::HudButton* playButton = nullptr;
  eng::HudButton* settingsButton = nullptr;
  eng::HudButton* creditsButton = nullptr;
  eng::HudButton* discordButton = nullptr;
  eng::Object* logo = nullptr;
  eng::Object* lowerHolder = nullptr;
  eng::Object* promo = nullptr;
  eng::Object* outnow = nullptr;
  float speed = 0.4f;
  bool busy = false;

  // Where the pieces rest when shown and hidden (local y).
  static constexpr float LOGO_SHOWN_Y = 190;
  static constexpr float LOGO_HIDDEN_Y = 625;
  static constexpr float HOLDER_SHOWN_Y = 0;
  static constexpr float HOLDER_HIDDEN_Y = -515;

  static void describe(eng::Fields& f);
  void awake() override;

  void UpdateLayout();
  void Play();
  void OpenSettings();
  void OpenCredits();
  void OpenDiscord();
  void Show(float delay);
  void Hide(bool instant = false);

 private:
  void KillAll();
  bool bound_ = false;
};

}  // namespace mw
