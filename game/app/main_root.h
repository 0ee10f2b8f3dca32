// The application root: starts every manager in a fixed order, owns where the application is, makes
// every scene change behind the full-screen fade and routes the back key.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "game/ui/window_type.h"

namespace eng {
class Camera;
}

namespace mw {

class Game;
class LevelSelect;
class WindowManager;
class Sounds;
class Promo;

class Main : public eng::Component {
 public:
  enum class Location { LEVEL_SELECT = 0, WINDOW = 1, GAME = 2, NONE = 3, INTRO = 4, OUTRO = 5 };

  static Main* instance;
  static bool oneTapLevelFinish;
  // Tools and tests: start straight in this level, first run or not (-1: off).
  static int forcedLevel;

  Location location = Location::NONE;
  // Managers; found under the root by class when the scene does not name them.
  Game* game = nullptr;
  LevelSelect* levelSelect = nullptr;
  WindowManager* menu = nullptr;
  Sounds* sounds = nullptr;
  Promo* promo = nullptr;
  eng::Camera* mainCamera = nullptr;
  std::array<int, 4> fonts{0, 1, 2, 3};  // indices into the engine's four fonts
  std::string fadeOutTexture;            // picture stretched over the screen by the fade
  float fadeSpeed = 0.8f;
  int startingLevel = -1;
  std::string lastLoadedScene;
  bool busy = false;
  bool started = false;

  static void describe(eng::Fields& f);

  void awake() override;
  void update() override;
  void onDestroy() override;

  void Init();
  void LoadGame();
  void GotoGame(int currentLevel);
  void ChangeLevel(const std::string& level);
  void DoSceneChange();
  void BeginFade(int direction);
  void OutOfGame(bool toMenu = true, bool scrollToNext = false);
  void DoOutOfGame();
  void InterlevelAdComplete();
  void GotoStartScreen();
  void GotoLevelSelect(bool fromGame = false);
  void BackToGame();
  void OpenWindow(WindowType type, bool fromGame = false);
  void IntroComplete();
  void OutroComplete();
  void RateUs();
  void ExitApp();
  void PromoReady();
  void DoPrint(const std::string& txt);
  void HandleBackButton();
  // Where a level change ends when there is nothing to play (an empty scene, a scene that cannot be
  // loaded): the start screen, faded in, with the reason in the log.
  void ReturnToStartScreen(const std::string& why);

  float alpha() const { return alpha_; }
  int fadeDir() const { return fadeDir_; }

 private:
  void OnLevelLoaded(const std::string& sceneName);
  void DrawFade(int screenW, int screenH);

  float alpha_ = 1;
  int drawDepth_ = -1000;
  int fadeDir_ = -1;
  bool doScroll_ = false;
  bool gotoMenu_ = false;
  std::string levelToChange_;
  std::string rootScene_;  // the scene the root came with; its own load is not a level load
  int sceneListener_ = 0;
  int overlay_ = 0;
  int fadeStep_ = 0;
  std::optional<eng::Color> fadeColor_;  // the fade picture's colour, read on first use
};

}  // namespace mw

ENG_ENUM_NAMES(mw::Main::Location, {"LEVEL_SELECT", mw::Main::Location::LEVEL_SELECT},
               {"WINDOW", mw::Main::Location::WINDOW}, {"GAME", mw::Main::Location::GAME},
               {"NONE", mw::Main::Location::NONE}, {"INTRO", mw::Main::Location::INTRO},
               {"OUTRO", mw::Main::Location::OUTRO})
