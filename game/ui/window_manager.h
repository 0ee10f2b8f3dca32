// Opens and closes the menu windows one at a time over a dimmed background, and remembers where the
// player came from so the back key walks back through them.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"
#include "game/app/main_root.h"
#include "game/ui/window_type.h"

namespace eng {
class HudButton;
class HudImage;
}  // namespace eng

namespace mw {

class WindowManager;

// Base of every window (options, help, credits, more games, hints, map, message).
class BaseWindow : public eng::Component {
 public:
  WindowManager* manager = nullptr;
  eng::HudButton* backButton = nullptr;
  float targetPosition = -25;  // local y at which the window is shown

  static void describe(eng::Fields& f);
  // Every window runs this first: finds the manager and binds the back button to it.
  virtual void Init();
  // Runs each time the window has been put on screen.
  virtual void Open() {}
  void GoBack();

 private:
  int backListener_ = 0;
};

class WindowManager : public eng::Component {
 public:
  static WindowManager* instance;

  Main::Location oldLocation = Main::Location::NONE;
  WindowType oldWindowType = WindowType::NONE;
  WindowType currentWindowType = WindowType::NONE;
  WindowType targetWindowType = WindowType::NONE;
  BaseWindow* currentWindow = nullptr;
  eng::HudImage* background = nullptr;
  BaseWindow* options = nullptr;
  BaseWindow* moreGames = nullptr;
  BaseWindow* helpWindow = nullptr;
  BaseWindow* creditsWindow = nullptr;
  BaseWindow* hintsWindow = nullptr;
  BaseWindow* mapWindow = nullptr;
  BaseWindow* messageWindow = nullptr;
  bool isOpen = false;
  bool busy = false;
  bool fromGame = false;

  static void describe(eng::Fields& f);

  void Init();
  // A window the player asked for: ignored while a window animates (a double tap opens nothing twice).
  void ShowWindow(WindowType type, bool inGame = false);
  // A window the game opens by itself (the map once a piece has landed): shown now, or as soon as the
  // window on screen has finished moving, so a tap that set the hints window moving a moment before
  // cannot lose it (the level waits for the map's closing to take touches again). Dropped, as ShowWindow
  // drops it, while a level change is under way.
  void ShowWindowWhenFree(WindowType type, bool inGame = false);
  void CloseWindow();
  void GoBack();
  // Closes whatever is open at once, as its back button would end the stack (the map reports its close),
  // even while a window is still opening: the level takes over (a cut scene starts).
  void CloseAllWindows();
  void ToMainMenu();
  void SelectLevel();
  BaseWindow* WindowOf(WindowType type) const;

  void onDestroy() override;

  // Durations of the window and dimmer animations (s).
  static constexpr float OPEN_SECONDS = 0.4f;
  static constexpr float CLOSE_SECONDS = 0.2f;
  static constexpr float DIMMER_SECONDS = 0.3f;
  static constexpr float DIMMER_ALPHA = 0.5f;

 private:
  void OpenWindow();
  void FadeIn();
  void FadeOut();
  // Ends the stack of windows: nothing opens after this one, and the player is back where they were.
  void CloseAll();
  void RestoreLocation();
  // The running open or close animation; other tweens on a window (the map's bump) are left alone.
  eng::TweenHandle windowTween_;
  bool closing_ = false;  // the close animation of the current window is running
};

}  // namespace mw
