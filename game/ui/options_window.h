// The options window: the sound, music and vibration switches, and the ways out (level map, start
// screen, how to play, rate the game).
#pragma once
#include <string>

#include "game/ui/window_manager.h"

namespace mw {

class OptionsWindow : public BaseWindow {
 public:
  eng::HudButton* selectLevelButton = nullptr;
  eng::HudButton* mainMenuButton = nullptr;
  eng::HudButton* howToPlayButton = nullptr;
  eng::HudButton* rateButton = nullptr;
  eng::HudButton* soundButton = nullptr;
  eng::HudButton* musicButton = nullptr;
  eng::HudButton* hapticsButton = nullptr;
  eng::HudButton* moreGamesButton = nullptr;
  std::string musicOnSprite, musicOffSprite;
  std::string soundOnSprite, soundOffSprite;
  std::string hapticsOnSprite, hapticsOffSprite;

  static constexpr float HOW_TO_PLAY_Y = -57;

  static void describe(eng::Fields& f);
  void Init() override;

  void UpdateSoundButtons();
  void ToggleSound();
  void ToggleMusic();
  void ToggleHaptics();
  void HowToPlay();
  void SelectLevel();
  void ToMainMenu();

 private:
  bool bound_ = false;
};

}  // namespace mw
