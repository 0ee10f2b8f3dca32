/*
 * Turns the start menu's button presses into calls on the level list, the window manager or the
 * system browser, and slides the menu in and out. Show and Hide share the busy flag: each sets it,
 * stops the old tweens and starts new ones, and the end of the logo's move clears it. While it is
 * set, presses and further Show or Hide calls are dropped, not queued.
 */
#include "game/ui/main_menu.h"

#include "engine/hud/graphics.h"
#include "engine/platform/open_url.h"
#include "engine/scene/world.h"
#include "game/app/config.h"
#include "game/text/language.h"
#include "game/ui/level_select.h"
#include "game/ui/ui_sound.h"
#include "game/ui/ui_tween.h"
#include "game/ui/window_manager.h"

namespace mw {

void MainMenu::describe(eng::Fields& f) {
  f.field("playButton", &MainMenu::playButton)
      .field("settingsButton", &MainMenu::settingsButton)
      .field("creditsButton", &MainMenu::creditsButton)
      .field("discordButton", &MainMenu::discordButton)
      .field("logo", &MainMenu::logo)
      .field("lowerHolder", &MainMenu::lowerHolder)
      .field("promo", &MainMenu::promo)
      .field("outnow", &MainMenu::outnow)
      .field("speed", &MainMenu::speed);
}

void MainMenu::awake() {
  // The listeners are added once even if awake runs again; a second set would make one press act
  // twice.
  if (!bound_) {
    bound_ = true;
    if (playButton) playButton->addListener([this] { Play(); });
    if (settingsButton) settingsButton->addListener([this] { OpenSettings(); });
    if (creditsButton) creditsButton->addListener([this] { OpenCredits(); });
    if (discordButton) discordButton->addListener([this] { OpenDiscord(); });
  }
  UpdateLayout();
  if (creditsButton) {
    const std::string& lang = Language::currentLanguage;
    creditsButton->object().setActive(lang != Language::ARABIC && lang != Language::CHINESE_TRADITIONAL);
  }
}

void MainMenu::UpdateLayout() {
  if (promo) promo->setActive(false);
  if (outnow) outnow->setActive(false);
}

void MainMenu::Play() {
  if (busy) return;
  if (LevelSelect::instance) {
    // Cleared first, so MenuToLevels already runs with the new value.
    LevelSelect::instance->fromGame = false;
    LevelSelect::instance->MenuToLevels();
  }
  PlayClick();
}

void MainMenu::OpenSettings() {
  if (busy) return;
  if (WindowManager::instance) WindowManager::instance->ShowWindow(WindowType::OPTIONS, false);
  PlayClick();
}

void MainMenu::OpenCredits() {
  if (busy) return;
  if (WindowManager::instance) WindowManager::instance->ShowWindow(WindowType::CREDITS, false);
  PlayClick();
}

void MainMenu::OpenDiscord() {
  if (busy) return;
  eng::openUrl(Config::DISCORD_URL);
  PlayClick();
}

void MainMenu::KillAll() {
  for (eng::Object* o : {logo, lowerHolder}) {
    if (o) ui::KillTweens(*o);
  }
  for (eng::HudButton* b : {creditsButton, discordButton}) {
    if (b) ui::KillTweens(b->object());
  }
}

// The delay counts towards the locked time: with a delay of 0.2 and a speed of 0.4 the menu takes
// presses again after 0.6 seconds.
void MainMenu::Show(float delay) {
  if (busy) return;
  busy = true;
  if (creditsButton) creditsButton->object().setActive(Language::currentLanguage != Language::ARABIC);
  // The level list hides the chat button; the start screen always offers it.
  if (discordButton) discordButton->object().setActive(true);
  KillAll();
  for (eng::HudButton* b : {creditsButton, discordButton}) {
    if (b) ui::ScaleTo(b->object(), 1, speed, eng::Ease::OutBack, delay);
  }
  if (lowerHolder) ui::MoveLocalY(*lowerHolder, HOLDER_SHOWN_Y, speed, eng::Ease::OutCubic, delay);
  if (logo) {
    ui::MoveLocalY(*logo, LOGO_SHOWN_Y, speed, eng::Ease::OutBack, delay).onComplete([this] { busy = false; });
  } else {
    // With no logo there is no tween whose end could clear busy, so a timer of the same length
    // does it. Without it the menu would stay locked.
    world().scheduler().invoke(this, "ShowDone", delay + speed, [this] { busy = false; });
  }
}

void MainMenu::Hide(bool /*instant*/) {
  if (busy) return;
  busy = true;
  KillAll();
  if (logo) {
    // Logo and holder leave in opposite directions, to y 625 and -515, and take equally long, so
    // the logo's end stands for the whole move.
    ui::MoveLocalY(*logo, LOGO_HIDDEN_Y, speed, eng::Ease::InBack).onComplete([this] { busy = false; });
  } else {
    world().scheduler().invoke(this, "HideDone", speed, [this] { busy = false; });
  }
  for (eng::HudButton* b : {creditsButton, discordButton}) {
    if (b) ui::ScaleTo(b->object(), 0, speed, eng::Ease::InBack);
  }
  if (lowerHolder) ui::MoveLocalY(*lowerHolder, HOLDER_HIDDEN_Y, speed, eng::Ease::InCubic);
}

}  // namespace mw
