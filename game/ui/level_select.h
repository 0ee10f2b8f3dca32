// The start screen and the level list share one screen over the island map: the start menu, the
// fifteen level places, stepping, scrolling and zooming between them.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class LevelSelect : public eng::Component {
 public:
  static LevelSelect* instance;

  bool fromGame = false;

  static void describe(eng::Fields& f);

  void Init();
  void SetLevelSelectMode();
  void SetStartScreenMode();
  void MenuToLevels(bool instantJumpToLevel = false, bool scrollToNext = false);
  void LevelsToMenu();
  void GoBack();
  void ToggleExitPopup();
  void UpdateMapPiecesCount();
};

}  // namespace mw
