// A button whose label comes from the text tables, in the font of the current language, and which
// greys itself out when disabled.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {
class HudButton;
class HudImage;
class HudText;
}  // namespace eng

namespace mw {

class CustomButton : public eng::Component {
 public:
  static constexpr eng::Color disabledColor{0.4f, 0.4f, 0.4f, 1};

  int font = 1;
  std::string textId;
  bool allCaps = true;
  bool isEnabled = true;
  bool allLowerCase = false;
  bool active = true;
  bool reduceNonDefault = false;
  int longerThan = 0;
  int reduceAmount = 0;
  eng::HudButton* button = nullptr;  // the object's own button when the scene leaves it out

  static void describe(eng::Fields& f);
  void awake() override;

  void Enable(bool flag);
  // The button it labels, found on its object when the scene does not name one (before awake too).
  eng::HudButton* Button();

 private:
  void FindParts();
  eng::HudImage* picture_ = nullptr;
};

}  // namespace mw
