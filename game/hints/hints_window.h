// The hints window: offers the best hint for the room and skipping the puzzle on screen. Both are
// free and unlimited, so the count line reads "∞".
#pragma once
#include "game/ui/window_manager.h"

namespace eng {
class HudText;
}

namespace mw {

class CustomButton;

class HintsWindow : public BaseWindow {
 public:
  static HintsWindow* instance;

  eng::HudText* hintCountText = nullptr;
  eng::HudText* stuckText = nullptr;
  eng::HudText* wisdomText = nullptr;
  CustomButton* hintButton = nullptr;
  CustomButton* skipButton = nullptr;
  eng::Object* lowerHolder = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void Open() override;
  void onDestroy() override;

  void UpdateControls();
  void ShowHint();
  void SkipPuzzle();

 private:
  bool bound_ = false;
};

}  // namespace mw
