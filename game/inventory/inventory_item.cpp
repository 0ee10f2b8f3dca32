/*
 * Drives one item in the inventory bar: loads and fits its picture, passes presses on to Inventory
 * and pulses the item. SetData() ties it to a slot and that slot's background. Activate() starts a
 * loop in which ZoomIn() and ZoomOut() call each other through tween completions until `active` is
 * found false. `active` asks for a pulse and `pulsing_` says one is running, so the two differ
 * while the last zoom plays out.
 */
#include "game/inventory/inventory_item.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "game/app/game.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"
#include "game/scene/level.h"
#include "game/scene/utils.h"

namespace mw {

void InventoryItem::describe(eng::Fields& f) {
  f.field("type", &InventoryItem::type)
      .field("slot", &InventoryItem::slot)
      .field("quantity", &InventoryItem::quantity)
      .field("image", &InventoryItem::image)
      .field("slotImage", &InventoryItem::slotImage)
      .field("button", &InventoryItem::button)
      .field("active", &InventoryItem::active)
      .field("scale", &InventoryItem::scale)
      .field("scaleSpeed", &InventoryItem::scaleSpeed)
      .field("isEnabled", &InventoryItem::isEnabled);
}

void InventoryItem::SetData(const std::string& t, int s, eng::HudImage* slotImg) {
  type = t;
  slot = s;
  slotImage = slotImg;
  if (!image) return;
  int level = Level::instance ? Level::instance->levelId : (Game::instance ? Game::instance->level() : 0);
  std::string path = "Level" + std::to_string(level) + "/" + t;
  auto natural = eng::pictureNaturalSize(path);
  if (!natural) {
    // The item still works without its picture.
    eng::log("InventoryItem: no picture " + path);
    image->picture.clear();
    image->setEnabled(false);
    return;
  }
  image->picture = path;
  image->setEnabled(true);
  // Item pictures are drawn a little larger than a slot; scaled down as a whole, they stay inside it.
  const float largest = std::max(natural->x, natural->y);
  // One factor for both sides keeps the proportions: 120 by 60 gives 96 / 120 = 0.8 and a size of
  // 96 by 48, while 80 by 40 keeps factor 1 and is not enlarged.
  const float fit = largest > ICON_SIZE ? ICON_SIZE / largest : 1;
  if (auto* rect = image->object().getComponent<eng::HudRect>()) rect->sizeDelta = *natural * fit;
}

void InventoryItem::Clicked() {
  if (!isEnabled || disposed_) return;
  Sounds::Play("Click", 0.8f, true);
  if (Inventory::instance) Inventory::instance->ItemClicked(this);
}

void InventoryItem::Released() {
  Inventory* inv = Inventory::instance;
  // Cancels a label still waiting for its delay; one already showing stays out until its own hide.
  if (!inv || disposed_ || slot < 0 || slot >= static_cast<int>(inv->slots.size())) return;
  if (InventorySlot* s = inv->slots[slot]) s->CancelShow();
}

void InventoryItem::SetSlotPicture(bool selected) {
  if (slotImage && Inventory::instance) slotImage->picture = Inventory::instance->SlotPicture(selected);
}

bool InventoryItem::IsSelected() const { return Inventory::instance && Inventory::instance->selectedItem == this; }

void InventoryItem::Activate() {
  active = true;
  // During a pulse a second call just sets `active` again for the running loop to find; another
  // ZoomIn() would put two loops on one object.
  if (pulsing_ || disposed_) return;
  pulsing_ = true;
  ZoomIn();
}

// Does not cut the pulse off: ZoomOut() reads the cleared flag when it completes, so the item
// comes to rest at scale 1.
void InventoryItem::Deactivate() {
  active = false;
  if (!IsSelected()) SetSlotPicture(false);
}

void InventoryItem::ZoomIn() {
  Utils::ScaleTo(&object(), {scale, scale, scale}, scaleSpeed)
      .setEase(eng::Ease::OutCubic)
      .onStart([this] {
        if (!IsSelected()) SetSlotPicture(false);
      })
      .onComplete([this] { ZoomOut(); });
}

void InventoryItem::ZoomOut() {
  Utils::ScaleTo(&object(), {1, 1, 1}, scaleSpeed)
      .setEase(eng::Ease::InCubic)
      .onStart([this] {
        if (active) SetSlotPicture(true);
      })
      .onComplete([this] {
        if (active)
          ZoomIn();
        else
          pulsing_ = false;
      });
}

void InventoryItem::Dispose() {
  active = false;
  if (pulsing_) {
    // The zoom callbacks hold `this` and lead into the next zoom, so the tween is killed before
    // anything else is torn down.
    world().tweens().killTarget(&object());
    pulsing_ = false;
  }
  // Presses reach the item directly; a disposed item ignores them from now on.
  disposed_ = true;
  if (button) button->raycastTarget = false;
  SetSlotPicture(false);
}

}  // namespace mw
