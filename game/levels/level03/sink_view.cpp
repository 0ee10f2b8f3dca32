/*
 * Switches the water on and off and swaps an empty glass for a filled one. The tap's Action calls
 * ToggleWater, which keeps the effects, the water target, the sound timer and the other views in
 * step with waterActive. Collecting an empty glass stores its type on the water target, and that
 * type later decides which filled glass is handed out. Inventory selection decides whether the
 * water or the sink lies in front.
 */
#include "game/levels/level03/sink_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/app/game.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/levels/level03/tower_bottom_view.h"
#include "game/scene/level.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

namespace {
void SetLocalZ(BaseComponent* c, float z) {
  if (!c) return;
  eng::Vec3 p = c->object().localPosition();
  p.z = z;
  c->object().setLocalPosition(p);
}

// Both glasses that can still be filled count as empty: the plain one and the one holding the
// pill.
bool IsEmptyGlass(const std::string& id) { return id == SinkView::EMPTY_GLASS_ITEM || id == SinkView::GLASS_PILL_ITEM; }
}  // namespace

void SinkView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("bolt1", &SinkView::bolt1)
      .field("bolt3", &SinkView::bolt3)
      .field("waterEffects", &SinkView::waterEffects)
      .field("water", &SinkView::water)
      .field("sink", &SinkView::sink)
      .field("sinkTap", &SinkView::sinkTap)
      .field("waterActive", &SinkView::waterActive);
}

void SinkView::Init() {
  View::Init();
  // The flag is a scene field, so the pictures and the target are brought into line with it at the
  // start.
  Utils::Show(waterEffects, waterActive);
  if (water) water->Enable(waterActive);
  WaterInFront(false);
}

void SinkView::WaterInFront(bool flag) {
  SetLocalZ(sink, flag ? 0 : FRONT_Z);
  SetLocalZ(water, flag ? FRONT_Z : 0);
}

void SinkView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  using IE = EventManager::InventoryEventType;
  const bool emptyGlass = item && IsEmptyGlass(item->type);
  // Any event but selecting an empty glass puts the sink back in front.
  WaterInFront(type == IE::Select && emptyGlass);
  // Filled glasses fail the test, so collecting one leaves the remembered type alone.
  if (type == IE::Collect && emptyGlass && water) water->itemId = item->type;
}

void SinkView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type != EventManager::ViewEventType::LEVEL3_BOLTS_UPDATED) return;
  // The radio's right side shows at the edge: bolts 0 and 2.
  std::vector<bool> removed = RemovedBolts(data);
  // Index 2 is read, so at least three flags are needed. With flags true, false, false, false,
  // bolt1 is hidden and bolt3 stays.
  if (removed.size() > 2) {
    Utils::Show(bolt1, !removed[0]);
    Utils::Show(bolt3, !removed[2]);
  }
}

void SinkView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  using CE = BaseComponent::ComponentEventType;
  if (component->componentId == SINK_TAP && evt == CE::Action) {
    ToggleWater();
  } else if (component->componentId == GLASS_TARGET) {
    if (evt == CE::Action) {
      if (sinkTap) {
        // The tap is locked while the glass is being filled, so the water cannot be turned off
        // halfway; ActionComplete unlocks it.
        sinkTap->Enable(false);
        sinkTap->hasHint = false;
      }
    } else if (evt == CE::ActionComplete) {
      if (sinkTap) sinkTap->Enable(true);
      // A remembered Glass43 comes back as Glass33; anything else, or no water target, gives
      // Glass23.
      const std::string filled = water && water->itemId == GLASS_PILL_ITEM ? MEDICINE_ITEM : FULL_GLASS_ITEM;
      eng::Vec2 from = Utils::WorldToCanvasPosition(component->object().position());
      if (Inventory::instance) Inventory::instance->CollectItem(filled, from, false);
    }
  }
}

void SinkView::ToggleWater() {
  waterActive = !waterActive;
  Utils::Show(waterEffects, waterActive);
  // With the water running the tap is no longer hinted at; turning it off makes it a hint again.
  if (sinkTap) sinkTap->hintEnabled = !waterActive;
  if (water) water->Enable(waterActive);
  auto& scheduler = world().scheduler();
  if (waterActive) {
    scheduler.invokeRepeating(this, kWaterSound, 0, WATER_SOUND_INTERVAL, [this] { PlayWaterSound(); });
  } else {
    scheduler.cancel(this, kWaterSound);
    // A hint that points at the water would be left on a disabled target, so it is dropped along
    // with the water.
    if (level && level->hint && water && level->hint->component.get() == water) level->DeactivateHint();
  }
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_WATER_TOGGLED, this, waterActive);
}

void SinkView::PlayWaterSound() {
  // The timer keeps running while the player is in another view and merely stays silent, so the
  // sound returns with the view without a restart.
  if (!level || level->currentView != this || !level->object().activeInHierarchy()) return;
  Sounds::Play("sinkWater", WATER_SOUND_VOLUME, false);
}

}  // namespace mw
