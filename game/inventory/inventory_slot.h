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

  // The slot's background picture element.
  eng::HudImage* SlotImage() const;
  bool IsLabelShown() const { return shown_; }

  static constexpr float LABEL_TWEEN_TIME = 0.2f;
  static constexpr float WIDE_SHOWN_RIGHT = 365;
  static constexpr float WIDE_HIDDEN_X = 445;
  static constexpr float NARROW_SHOWN_Y = -230;
  static constexpr float NARROW_HIDDEN_Y = -410;

 private:
  void DoShow();
  void CreateLabel();
  bool shown_ = false;
};

}  // namespace mw
