// The controller of play: loads levels through Main, initialises the level controller, and decides what
// follows a completed level.
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {
class Canvas;
}

namespace mw {

class LevelUI;
class Inventory;
class RatePopup;

class Game : public eng::Component {
 public:
  static Game* instance;
  static bool levelDone;

  eng::Canvas* uiCanvas = nullptr;
  LevelUI* ui = nullptr;
  Inventory* inventory = nullptr;
  RatePopup* ratePopup = nullptr;

  static void describe(eng::Fields& f);

  void Init();
  void onDestroy() override;
  void GotoLevel(int levelId);
  void OnLevelLoaded();
  // The level's end is recorded at once (analytics, progress saved); LevelComplete then moves on (and
  // records it first when nothing did).
  void RecordLevelComplete();
  void LevelComplete();
  void RatePopUpClosed();
  void FromGameToLevelSelect(bool scrollToNext = false);
  void FromGameToMainMenu();
  void DoOutOfGame();
  void BackToGame();
  void HideUI();
  void ShowUI();
  void ShowRateUsPopup();
  void TrackEvent(const std::string& eventName, int levelId);
  void GoToNextLevel();

  int level() const { return level_; }

 private:
  int level_ = 0;
  bool recorded_ = false;
};

}  // namespace mw
