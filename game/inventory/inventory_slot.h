// One slot of the bar: its background picture, its count text and its name label, which slides out
// beside the slot for a while after the item is collected or held.
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {
class HudImage;
class HudText;
}  // namespace eng

namespace mw {

class InventorySlot : public eng::Component {
 public:
  // The name label, created from a template on first use.
  eng::Object* info = nullptr;
  eng::Object* prefabWide = nullptr;
  eng::Object* prefabNarrow = nullptr;
  eng::HudText* infoText = nullptr;
  // The count shown on the slot ("2x").
  eng::HudText* quantity = nullptr;

  static void describe(eng::Fields& f);

  // Shows the label of item id `item` after `delay` seconds (nothing when the item has no name text).
  void Show(const std::string& item, float delay = 0);
  void SetQuantity(int q = 0);
  void Activate();
  void Deactivate();
  void Hide();
  void CancelShow();

  // Sizes a name label's pill to its text, with the text inset by LABEL_PADDING from the pill's rounded
  // ends; a wide label is also long enough to reach in under the slot column.
  static void FitLabel(eng::Object& label, eng::HudText& text, bool narrow);

  // The slot's background picture element.
  eng::HudImage* SlotImage() const;
  bool IsLabelShown() const { return shown_; }

  static constexpr float LABEL_TWEEN_TIME = 0.2f;
  static constexpr float WIDE_SHOWN_RIGHT = 365;
  static constexpr float WIDE_HIDDEN_X = 445;
  static constexpr float NARROW_SHOWN_Y = -230;
  static constexpr float NARROW_HIDDEN_Y = -410;
  static constexpr float LABEL_PADDING = 24;
  // A wide label runs this far past its text's end, so its right end always hides under the slot column
  // (and never shows beside it, at the screen's edge).
  static constexpr float WIDE_LABEL_TUCK = 115;

 private:
  void DoShow();
  void CreateLabel();
  bool shown_ = false;
};

}  // namespace mw
