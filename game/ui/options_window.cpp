/*
 * Connects the options buttons to the sound, music and vibration settings and to the window
 * manager. Each switch changes the setting in its own module, then UpdateSoundButtons redraws the
 * faces and the click plays. The window keeps no copy of the settings, so the faces show what
 * Sounds and Haptics hold at the last redraw. The navigation buttons hand over to the manager and
 * do nothing but click without one.
 */
#include "game/ui/options_window.h"

#include "engine/hud/graphics.h"
#include "game/app/main_root.h"
#include "game/audio/haptics.h"
#include "game/ui/ui_sound.h"

namespace mw {
namespace {

// Changes the image on the button's own object; a missing button or image is passed over, so a
// scene may leave buttons out.
void setFace(eng::HudButton* button, const std::string& picture) {
  if (!button) return;
  if (auto* image = button->object().getComponent<eng::HudImage>()) image->picture = picture;
}

void bind(eng::HudButton* button, std::function<void()> fn) {
  if (button) button->addListener(std::move(fn));
}

}  // namespace

void OptionsWindow::describe(eng::Fields& f) {
  BaseWindow::describe(f);
  f.field("selectLevelButton", &OptionsWindow::selectLevelButton)
      .field("mainMenuButton", &OptionsWindow::mainMenuButton)
      .field("howToPlayButton", &OptionsWindow::howToPlayButton)
      .field("rateButton", &OptionsWindow::rateButton)
      .field("soundButton", &OptionsWindow::soundButton)
      .field("musicButton", &OptionsWindow::musicButton)
      .field("hapticsButton", &OptionsWindow::hapticsButton)
      .field("moreGamesButton", &OptionsWindow::moreGamesButton)
      .field("musicOnSprite", &OptionsWindow::musicOnSprite)
      .field("musicOffSprite", &OptionsWindow::musicOffSprite)
      .field("soundOnSprite", &OptionsWindow::soundOnSprite)
      .field("soundOffSprite", &OptionsWindow::soundOffSprite)
      .field("hapticsOnSprite", &OptionsWindow::hapticsOnSprite)
      .field("hapticsOffSprite", &OptionsWindow::hapticsOffSprite);
}

void OptionsWindow::Init() {
  BaseWindow::Init();
  // The listeners are added at the first Init only. Two on one switch would toggle it twice per
  // press and leave it unchanged.
  if (!bound_) {
    bound_ = true;
    bind(selectLevelButton, [this] { SelectLevel(); });
    bind(mainMenuButton, [this] { ToMainMenu(); });
    bind(soundButton, [this] { ToggleSound(); });
    bind(musicButton, [this] { ToggleMusic(); });
    bind(howToPlayButton, [this] { HowToPlay(); });
    bind(rateButton, [] {
      // Main is looked up at the press, so it need not exist yet when the window is set up.
      if (Main::instance) Main::instance->RateUs();
    });
    bind(hapticsButton, [this] { ToggleHaptics(); });
  }
  // Runs at every Init, so these settings win over whatever the scene gives the three buttons.
  if (hapticsButton) hapticsButton->object().setActive(false);
  if (moreGamesButton) moreGamesButton->object().setActive(false);
  if (howToPlayButton) howToPlayButton->object().setLocalPosition({0, HOW_TO_PLAY_Y, 0});
  UpdateSoundButtons();
}

// Has to be called after every change of a setting made here, as the faces do not follow by
// themselves.
void OptionsWindow::UpdateSoundButtons() {
  setFace(soundButton, Sounds::muteSfx ? soundOffSprite : soundOnSprite);
  setFace(musicButton, Sounds::muteMusic ? musicOffSprite : musicOnSprite);
  setFace(hapticsButton, Haptics::enabled ? hapticsOnSprite : hapticsOffSprite);
}

void OptionsWindow::ToggleSound() {
  Sounds::ToggleSfxMute(true);
  UpdateSoundButtons();
  // The click comes after the toggle, so it is played under the new setting.
  PlayClick();
}

void OptionsWindow::ToggleMusic() {
  Sounds::ToggleMusicMute(true);
  UpdateSoundButtons();
  PlayClick();
}

void OptionsWindow::ToggleHaptics() {
  Haptics::Toggle();
  UpdateSoundButtons();
  PlayClick();
  // Checked after the toggle: a light tap lets the player feel that vibration is now on, and
  // switching off gives none.
  if (Haptics::enabled) Haptics::TriggerImpactLight();
}

void OptionsWindow::HowToPlay() {
  // The manager's present fromGame value is passed on, so the help opens in the same context as
  // the options.
  if (manager) manager->ShowWindow(WindowType::HELP, manager->fromGame);
  PlayClick();
}

void OptionsWindow::SelectLevel() {
  if (manager) manager->SelectLevel();
  PlayClick();
}

void OptionsWindow::ToMainMenu() {
  if (manager) manager->ToMainMenu();
  PlayClick();
}

}  // namespace mw
