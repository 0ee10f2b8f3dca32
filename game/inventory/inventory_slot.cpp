/*
 * Shows a slot's count and slides its name label in and out. Show() creates the label on first
 * use, sets its text and schedules DoShow(), which sizes the label, slides it out and schedules
 * Hide(). The narrow layout moves the label along y, the wide one along x. Scheduled calls are
 * keyed by this slot and a name, so a new request replaces the one still waiting.
 */
#include "game/inventory/inventory_slot.h"

#include <algorithm>

#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "game/app/config.h"
#include "game/inventory/inventory.h"
#include "game/scene/utils.h"
#include "game/text/language.h"

namespace mw {

void InventorySlot::describe(eng::Fields& f) {
  f.field("info", &InventorySlot::info)
      .field("prefabWide", &InventorySlot::prefabWide)
      .field("prefabNarrow", &InventorySlot::prefabNarrow)
      .field("infoText", &InventorySlot::infoText)
      .field("quantity", &InventorySlot::quantity);
}

eng::HudImage* InventorySlot::SlotImage() const { return object().getComponent<eng::HudImage>(); }

static bool Narrow() { return Inventory::instance && Inventory::instance->IsNarrow(); }

void InventorySlot::CreateLabel() {
  eng::Object* prefab = Narrow() ? prefabNarrow : prefabWide;
  // With `info` left null, DoShow() and Hide() do nothing, and the next Show() tries to create the
  // label again.
  if (!prefab || !object().parent()) return;
  info = eng::instantiate(world(), *prefab, object().parent());
  info->setActive(false);
  eng::Vec3 p = info->localPosition();
  // Takes just the height from the slot; x stays the template's, which is where the first wide
  // slide starts.
  info->setLocalPosition({p.x, object().localPosition().y, 0});
  // Drawn behind the bar, so it slides out from under it.
  info->setSiblingIndex(0);
  infoText = info->getComponentInChildren<eng::HudText>(true);
}

void InventorySlot::Show(const std::string& item, float delay) {
  if (!info) CreateLabel();
  std::string text = Language::GetText(Language::FirstLetterToLower(item));
  if (text.empty()) return;
  if (infoText) infoText->text = text;
  // A repeated Show() starts the delay afresh instead of queueing a second label.
  world().scheduler().cancel(this, "DoShow");
  world().scheduler().invoke(this, "DoShow", delay, [this] { DoShow(); });
}

void InventorySlot::DoShow() {
  if (!info) return;
  if (Inventory::instance) Inventory::instance->HideInfos(this);
  // A slide out may still be running, and its completion would deactivate the label that is about
  // to appear.
  world().tweens().killTarget(info);
  info->setActive(true);
  shown_ = true;
  float w = infoText ? infoText->preferredWidth() : 0;
  if (infoText) FitLabel(*info, *infoText, Narrow());
  if (Narrow()) {
    Utils::SetHudPosition(*info, Utils::HudPosition(object()));
    Utils::MoveLocalY(info, NARROW_SHOWN_Y, LABEL_TWEEN_TIME).setEase(eng::Ease::OutBack);
  } else {
    // The text ends at WIDE_SHOWN_RIGHT whatever its length; the pill starts a padding before it.
    Utils::MoveLocalX(info, WIDE_SHOWN_RIGHT - w - LABEL_PADDING, LABEL_TWEEN_TIME).setEase(eng::Ease::OutBack);
  }
  // Showing again restarts the stay time, so an earlier Hide() cannot cut it short.
  world().scheduler().cancel(this, "Hide");
  world().scheduler().invoke(this, "Hide", Config::TOOLTIP_STAY, [this] { Hide(); });
}

void InventorySlot::FitLabel(eng::Object& label, eng::HudText& text, bool narrow) {
  auto* pill = label.getComponent<eng::HudRect>();
  auto* inner = text.object().getComponent<eng::HudRect>();
  if (!pill || !inner) return;
  const float w = text.preferredWidth();
  // The text's rectangle fills the pill less a padding at either end, with a little room to spare for
  // glyphs drawn at other pixel sizes than the one measured.
  constexpr float inset = LABEL_PADDING - 4;
  inner->anchorMin = {0, 0};
  inner->anchorMax = {1, 1};
  inner->sizeDelta = {-2 * inset, 0};
  const eng::Vec3 p = text.object().localPosition();
  // Shifts the text by its pivot so that both ends keep the same inset of 20: pivot 0 gives +20,
  // pivot 0.5 gives 0 and pivot 1 gives -20.
  text.object().setLocalPosition({inset * (1 - 2 * inner->pivot.x), p.y, p.z});
  // For a text 100 wide, a narrow pill is 100 + 48 = 148 and a wide one 100 + 24 + 115 = 239.
  const float width = narrow ? w + 2 * LABEL_PADDING : w + LABEL_PADDING + WIDE_LABEL_TUCK;
  pill->sizeDelta = {width, pill->sizeDelta.y};
}

void InventorySlot::Hide() {
  // Also drops a show still waiting for its delay, even when no label is out.
  world().scheduler().cancelAll(this);
  if (!info || !shown_) return;
  shown_ = false;
  world().tweens().killTarget(info);
  eng::TweenHandle out = Narrow() ? Utils::MoveLocalY(info, NARROW_HIDDEN_Y, LABEL_TWEEN_TIME)
                                  : Utils::MoveLocalX(info, WIDE_HIDDEN_X, LABEL_TWEEN_TIME);
  // The label can be destroyed before the slide ends, so the callback holds it weakly and does not
  // touch the slot.
  eng::Weak<eng::Object> label(info);
  out.setEase(eng::Ease::InBack).onComplete([label] {
    if (label) label->setActive(false);
  });
}

void InventorySlot::CancelShow() { world().scheduler().cancel(this, "DoShow"); }

void InventorySlot::SetQuantity(int q) {
  // Counts of 0 and 1 leave the text empty; 3 gives "3x".
  if (quantity) quantity->text = q > 1 ? std::to_string(q) + "x" : std::string();
}

void InventorySlot::Activate() {
  if (info) info->setActive(true);
}

// Takes the label away at once, without the slide that Hide() plays.
void InventorySlot::Deactivate() {
  world().scheduler().cancelAll(this);
  shown_ = false;
  if (!info) return;
  world().tweens().killTarget(info);
  info->setActive(false);
}

}  // namespace mw
