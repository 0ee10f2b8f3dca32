// The start screen and the level list share one screen over the island map: the start menu, the
// fifteen level places, stepping, scrolling and zooming between them.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace eng {
class Camera;
class HudButton;
class HudRect;
class HudText;
}  // namespace eng

namespace mw {

class ExitPopup;
class MainMenu;

class LevelSelect : public eng::Component {
 public:
  enum class ScreenMode { MENU = 0, LEVELS = 1, INTRO = 2 };

  static LevelSelect* instance;

  // Distance between two pictures of the level strip, and where the level box hides (local x / y).
  static constexpr float PICTURE_STEP = 353;
  static constexpr float BOX_HIDDEN_X = -1030;
  static constexpr float BOX_HIDDEN_Y = -890;
  static constexpr float PIECES_BAR_WIDTH = 315;
  static constexpr float POINTER_SWING = 15;
  static constexpr float POINTER_SWING_SECONDS = 2;
  static constexpr float POINTER_MOVE_SECONDS = 0.8f;
  static constexpr float SCROLL_ON_DELAY = 1;
  static constexpr float AUTO_PLAY_DELAY = 4;

  ScreenMode mode = ScreenMode::MENU;
  eng::Object* worldObject = nullptr;  // "world": the map root
  eng::Object* smallDuvadu = nullptr;
  eng::Object* pointer = nullptr;
  eng::Object* train = nullptr;
  eng::Object* levelMenu = nullptr;
  MainMenu* mainMenu = nullptr;
  eng::Object* credits = nullptr;
  eng::Object* discord = nullptr;
  eng::HudRect* mapPieces = nullptr;
  eng::Object* mapOnLevel = nullptr;
  eng::HudText* mapPiecesText = nullptr;
  eng::HudText* levelName = nullptr;
  eng::HudText* playButtonText = nullptr;
  eng::HudButton* playButton = nullptr;
  eng::HudButton* frameButton = nullptr;
  eng::HudButton* previousLevelButton = nullptr;
  eng::HudButton* nextLevelButton = nullptr;
  eng::HudButton* backButton = nullptr;
  eng::HudButton* mapButton = nullptr;
  int currentLevel = 1;
  int levelState = 0;
  int maxLevels = 15;
  float scrollSpeed = 1.3f;
  float picScrollSpeed = 0.4f;
  float boxTargetX = -403;
  bool scrolling = false;
  bool zooming = false;
  bool autoPlaying = false;
  bool busy = false;
  bool fromGame = false;
  float showSpeed = 0.8f;
  std::vector<eng::Vec2> cameraLevelPositions;
  std::vector<eng::Object*> levelLocations;
  eng::Camera* scrollCamera = nullptr;
  float textSpeed = 0.02f;
  std::vector<eng::Object*> lockedImages;
  std::string playButtonEnabled;
  std::string playButtonDisabled;
  ExitPopup* exitPopup = nullptr;
  eng::Vec2 cameraXLimit{-11, 5};
  eng::Vec2 cameraYLimit{-2, 11};
  eng::Vec2 cameraOffset{-2, 0};

  static void describe(eng::Fields& f);
  void onDestroy() override;

  void Init();
  void SetLevelSelectMode();
  void SetStartScreenMode();
  void MenuToLevels(bool instantJumpToLevel = false, bool scrollToNext = false);
  void LevelsToMenu();
  void GoBack();
  void ToggleExitPopup();
  void UpdateMapPiecesCount();

  // 0 locked, 2 playable.
  static int GetLevelState(int level);
  static bool AllPiecesFound();

  void PreviousLevel();
  void NextLevel();
  void Play();
  void OpenMap();
  void ScrollToLevel(int level, bool instant = false);
  void JumpToLevel(int level = 1);
  void ScrollToPosition(eng::Vec2 target);
  void ScrollToNextLevel();
  void ScrollComplete();
  void ZoomCamera(float size, float time, bool instant = false);
  void ZoomComplete();
  void UpdateOrthographicCameraSize(float size);
  void ShowPointer();
  void HidePointer();
  void ShowLevelMenu(float delay, bool showBackButton = true);
  void HideLevelMenu(bool instant = false);
  void AutoPlay();
  void ShowMessage();
  void UpdateItems();
  void UpdateLevelInfo();
  void UpdateLockedImages();
  void HandleScale();
  // The camera keeps the pointer in view while the level list is up.
  void FollowCamera();

  // "07 " + the level's name.
  static std::string LevelTitle(int level);

 private:
  void PlayText(const std::string& text);
  void SwingPointer(float angle);
  void SetStripX(int level);
  // Nothing clips the strip to the box's window, so only the pictures in view are shown: the one of
  // `level`, and during a move also the one of `from`.
  void ShowStripPictures(int level, int from = 0);
  bool MainBusy() const;
  void ShowBackControls(bool show);
  eng::Vec2 CameraTarget() const;

  std::u32string typing_;
  std::size_t typed_ = 0;
  eng::TweenHandle cameraSizeTween_;
};

}  // namespace mw

ENG_ENUM_NAMES(mw::LevelSelect::ScreenMode, {"MENU", mw::LevelSelect::ScreenMode::MENU},
               {"LEVELS", mw::LevelSelect::ScreenMode::LEVELS}, {"INTRO", mw::LevelSelect::ScreenMode::INTRO})
