// The in-level overlay above the painted views: options, hint and back buttons, the hint arrow, the
// story info box and the message bubble. The inventory bar lives in the same canvas.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"

namespace eng {
class Object;
class HudButton;
class HudText;
}  // namespace eng

namespace mw {

class BaseComponent;
class HintArrow;
class TextBox;
class InfoBox;
class AttractAttention;

class LevelUI : public eng::Component {
 public:
  static LevelUI* instance;

  eng::Object* backButton = nullptr;
  eng::HudButton* backBtn = nullptr;
  eng::Object* levelButton = nullptr;
  eng::Object* helpButton = nullptr;
  eng::Object* inventory = nullptr;
  HintArrow* hintArrow = nullptr;
  TextBox* textBox = nullptr;
  InfoBox* infoBox = nullptr;
  AttractAttention* backButtonAttention = nullptr;
  AttractAttention* helpButtonAttention = nullptr;
  // The "level complete" ribbon shown while a finished level holds still before the fade (optional).
  eng::Weak<eng::Object> completeBanner;
  eng::Weak<eng::HudText> completeBannerText;

  // The back button ignores clicks for this long after it appears, so the tap that opened a view
  // cannot also leave it.
  static constexpr float BACK_CLICK_GUARD = 0.1f;
  static constexpr float HELP_BUTTON_TWEEN = 0.4f;
  // The ribbon pops from this scale to its own over this time, with an overshoot.
  static constexpr float BANNER_START_SCALE = 0.3f;
  static constexpr float BANNER_POP_TIME = 0.35f;
  static constexpr const char* BANNER_TEXT = "levelComplete";
  static constexpr const char* BANNER_SOUND = "levelComplete";
  // Where the message box goes on narrow screens, above the bottom row of buttons and slots.
  static constexpr eng::Vec3 NARROW_MESSAGE_POSITION{-100, 10, 0};
  // The narrow bottom row: back button at the left end; hint and options buttons at the right end (x from
  // the canvas's left and right edges); the inventory's slots fill the gap between them (Inventory).
  static constexpr float NARROW_ROW_Y = -305;
  static constexpr float NARROW_BUTTON_SCALE = 0.9f;
  static constexpr float NARROW_BACK_X = 62;
  static constexpr float NARROW_HINT_X = -175;
  static constexpr float NARROW_OPTIONS_X = -62;
  // Canvas units between the row's buttons and the bar (the buttons' own rectangles are 100 across).
  static constexpr float NARROW_BUTTON_HALF = 50 * NARROW_BUTTON_SCALE;

  static void describe(eng::Fields& f);

  void Init();
  void Show();
  void Hide();
  void ShowInfo(const std::string& text, eng::Vec3 position, bool autoClose = true, bool tapClose = true,
                bool isTutorial = false);
  void HideInfo();
  // speaker: the HUD position of who speaks, so the bubble's tail points at them.
  void DisplayMessage(const std::string& text, float delay = 0, std::optional<eng::Vec2> speaker = std::nullopt);
  void HideMessage();
  // The level is finished: the ribbon pops in over the frozen level, with its chime.
  void ShowCompleteBanner();
  void HideCompleteBanner();
  void ShowHelpButton(bool instant = false);
  void HideHelpButton(bool instant = false);
  void PromoteHelpButton();
  void OpenHints();
  void ShowTestHint();
  void ShowOptions();
  void ShowBackButton(bool attractAttention = false, int repeat = 2);
  void HideBackButton();
  void BackButtonClicked();
  void EnableBackButton(bool flag);
  // Whether the player can press the back button now: shown and switched on (true with no button).
  bool BackButtonUsable() const;
  void EnableHintButton(bool flag);
  void ShowHintArrow(eng::Object* target);
  void ShowHintArrow(BaseComponent* component, bool point = true);
  void ShowHintArrow(eng::Vec2 hudPosition);
  void HideHintArrow();
  void HandleCameraChange();

  // Developer controls, wired from scene data by message: "DevLevelSelect", "DevCompleteLevel".
  bool onMessage(std::string_view message) override;
  void onDestroy() override;

 private:
  void ApplyScreenLayout();
  void PlaceHintArrow(eng::Vec2 hudPosition);
  void ShowHintArrowAt(eng::Vec3 worldPosition, bool point);
  // Developer shortcuts: to level select, and completing the level at once.
  void GoToLevelSelect();
  void CompleteLevel();

  eng::Vec3 backScale_{1, 1, 1};
  eng::Vec3 helpScale_{1, 1, 1};
  // The ribbon's own scale, taken the first time it is shown.
  std::optional<eng::Vec3> bannerScale_;
  bool backClickGuarded_ = false;
  int optionsListener_ = 0;
  int helpListener_ = 0;
  int backListener_ = 0;
};

}  // namespace mw
