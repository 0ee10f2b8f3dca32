/*
 * Carries play from one level to the next. GotoLevel asks Main for a faded scene change; once a
 * playable scene has loaded, Main calls OnLevelLoaded, which shows the HUD and starts the level
 * controller. A finished level is recorded, then leads to the closing scene, the rating popup or
 * the level list. level_ and recorded_ hold the state between these calls.
 */
#include "game/app/game.h"

#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/app/main_root.h"
#include "game/inventory/inventory.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "game/scene/level.h"
#include "game/scene/level_ui.h"
#include "game/services/analytics_manager.h"
#include "game/ui/level_select.h"
#include "game/ui/rate_popup.h"

namespace mw {

Game* Game::instance = nullptr;
bool Game::levelDone = false;

void Game::describe(eng::Fields& f) {
  f.field("uiCanvas", &Game::uiCanvas)
      .field("ui", &Game::ui)
      .field("inventory", &Game::inventory)
      .field("ratePopup", &Game::ratePopup);
}

void Game::Init() {
  instance = this;
  // References the scene has already filled in are kept; the rating popup is searched for in the
  // whole world, not just under this object.
  if (!ui) ui = object().getComponentInChildren<LevelUI>(true);
  if (!inventory) inventory = object().getComponentInChildren<Inventory>(true);
  if (!uiCanvas) uiCanvas = object().getComponentInChildren<eng::Canvas>(true);
  if (!ratePopup) ratePopup = world().findComponent<RatePopup>(true);
  if (ui) ui->Init();
  if (ratePopup) ratePopup->Init();
  if (uiCanvas) uiCanvas->object().setActive(true);
  if (inventory) inventory->Init();
}

void Game::onDestroy() {
  if (instance == this) instance = nullptr;
}

void Game::GotoLevel(int levelId) {
  eng::log("GotoLevel " + std::to_string(levelId));
  level_ = levelId;
  Main::instance->ChangeLevel("Level" + std::to_string(levelId));
  levelDone = false;
  // Reopens the guard in RecordLevelComplete; left set, it would keep the next level from being
  // reported or saved.
  recorded_ = false;
  AnalyticsManager::TrackCustomEvent(AnalyticsManager::LevelStartName(levelId));
}

void Game::OnLevelLoaded() {
  if (LevelUI::instance) LevelUI::instance->Show();
  if (Level* l = world().findComponent<Level>(true)) l->Init();
}

void Game::RecordLevelComplete() {
  // The end can be recorded early and LevelComplete calls here again, so the guard allows one
  // event per GotoLevel.
  if (recorded_) return;
  recorded_ = true;
  AnalyticsManager::TrackCustomEvent(AnalyticsManager::LevelCompleteName(level_));
  if (Model::LevelComplete(level_)) SaveLoad::Save();
  levelDone = true;
}

void Game::LevelComplete() {
  RecordLevelComplete();
  if (Inventory::instance) Inventory::instance->DeselectItem();
  // Level 15 runs straight on into scene 16 without showing the level list; after level 3 the move
  // waits until RatePopUpClosed.
  if (level_ == 15) {
    GotoLevel(16);
  } else if (level_ == 3) {
    if (ratePopup)
      ratePopup->Show();
    else
      GoToNextLevel();
  } else {
    GoToNextLevel();
  }
}

void Game::RatePopUpClosed() { GoToNextLevel(); }

void Game::GoToNextLevel() {
  // level_ advances before the list opens, although no scene is loaded yet; the cap stops it at
  // NUMBER_OF_LEVELS.
  level_ = std::min(level_ + 1, Model::NUMBER_OF_LEVELS);
  FromGameToLevelSelect(true);
}

void Game::FromGameToLevelSelect(bool scrollToNext) {
  if (LevelSelect::instance) LevelSelect::instance->SetLevelSelectMode();
  Main::instance->OutOfGame(false, scrollToNext);
}

void Game::FromGameToMainMenu() { Main::instance->OutOfGame(true, false); }

void Game::DoOutOfGame() {
  HideUI();
  if (Level::instance) Level::instance->object().setActive(false);
}

void Game::BackToGame() {
  if (Level::instance) Level::instance->object().setActive(true);
  ShowUI();
}

void Game::HideUI() {
  if (LevelUI::instance) LevelUI::instance->Hide();
}

void Game::ShowUI() {
  if (LevelUI::instance) LevelUI::instance->Show();
}

void Game::ShowRateUsPopup() {
  if (ratePopup) ratePopup->Show();
}

void Game::TrackEvent(const std::string& eventName, int) { AnalyticsManager::TrackCustomEvent(eventName); }

}  // namespace mw
