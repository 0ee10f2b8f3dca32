/*
 * Fills a button's label from the language tables at awake and keeps its clickable state and tint
 * in step. Enable and Button look the parts up themselves, so both work before awake has run.
 */
#include "game/ui/custom_button.h"

#include "engine/hud/graphics.h"
#include "engine/media/utf8.h"
#include "game/text/language.h"
#include "game/ui/text_case.h"

namespace mw {

void CustomButton::describe(eng::Fields& f) {
  f.field("font", &CustomButton::font)
      .field("textId", &CustomButton::textId)
      .field("allCaps", &CustomButton::allCaps)
      .field("isEnabled", &CustomButton::isEnabled)
      .field("allLowerCase", &CustomButton::allLowerCase)
      .field("active", &CustomButton::active)
      .field("reduceNonDefault", &CustomButton::reduceNonDefault)
      .field("longerThan", &CustomButton::longerThan)
      .field("reduceAmount", &CustomButton::reduceAmount)
      .field("button", &CustomButton::button);
}

void CustomButton::FindParts() {
  if (!button) button = object().getComponent<eng::HudButton>();
  if (!picture_) picture_ = object().getComponent<eng::HudImage>();
}

// An inactive button, or one with no label or textId, keeps its scene look: isEnabled is not
// applied either.
void CustomButton::awake() {
  if (!active) return;
  FindParts();
  auto* label = object().getComponentInChildren<eng::HudText>(true);
  if (!label || textId.empty()) return;
  label->font = font == 1 ? Language::font1 : Language::font2;
  std::string text = Language::GetText(textId);
  // Length counts decoded characters, not bytes. With longerThan 10, a text of 10 keeps its size
  // and one of 11 shrinks; 0 shrinks every length.
  if (reduceNonDefault && !Language::isDefaultFont &&
      (longerThan == 0 || static_cast<int>(eng::utf8::decode(text).size()) > longerThan)) {
    label->fontSize -= reduceAmount;
    label->maxSize -= reduceAmount;
  }
  // Labels marked lower case are shown in capitals too: the art is drawn for capitals only.
  if (allCaps || allLowerCase) text = ToUpper(text);
  label->text = text;
  Enable(isEnabled);
}

eng::HudButton* CustomButton::Button() {
  FindParts();
  return button;
}

// Stores the flag as well, so a call made before awake survives the Enable(isEnabled) there.
void CustomButton::Enable(bool flag) {
  isEnabled = flag;
  FindParts();
  if (button) button->interactable = flag;
  if (picture_) picture_->color = flag ? eng::Color::white() : disabledColor;
}

}  // namespace mw
