// The in-level overlay above the painted views: options, hint and back buttons, the hint arrow, the
// story info box and the message bubble. The inventory bar lives in the same canvas.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {
class Object;
class HudButton;
}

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
  eng::Object* levelButton = nullptr;
  eng::Object* helpButton = nullptr;
  eng::Object* inventory = nullptr;
  HintArrow* hintArrow = nullptr;
  TextBox* textBox = nullptr;
  InfoBox* infoBox = nullptr;
  AttractAttention* backButtonAttention = nullptr;
  AttractAttention* helpButtonAttention = nullptr;

  static void describe(eng::Fields& f);

  void Init();
  void Show();
  void Hide();
  void ShowInfo(const std::string& text, eng::Vec3 position, bool autoClose = true, bool tapClose = true,
                bool isTutorial = false);
  void HideInfo();
  void DisplayMessage(const std::string& text, float delay = 0);
  void HideMessage();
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
  void EnableHintButton(bool flag);
  void ShowHintArrow(eng::Object* target);
  void ShowHintArrow(BaseComponent* component, bool point = true);
  void ShowHintArrow(eng::Vec2 hudPosition);
  void HideHintArrow();
  void HandleCameraChange();
};

}  // namespace mw
