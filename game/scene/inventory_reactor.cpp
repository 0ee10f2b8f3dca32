/*
 * Reacts when the awaited item arrives in a matching inventory event, or on being enabled while
 * that item is already selected.
 */
#include "game/scene/inventory_reactor.h"

#include "engine/scene/world.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/level.h"

namespace mw {

void InventoryReactor::describe(eng::Fields& f) {
  BaseComponent::describe(f);
  f.field("eventType", &InventoryReactor::eventType).field("itemId", &InventoryReactor::itemId);
}

void InventoryReactor::onEnable() {
  EventManager::OnInventoryEvent.Subscribe<&InventoryReactor::HandleInventoryEvent>(this);
  // Once React() has cleared hintEnabled, enabling the object again no longer triggers this
  // catch-up, though a matching event still does.
  if (hintEnabled && Inventory::instance && Inventory::instance->selectedItem &&
      Inventory::instance->GetSelectedItemType() == itemId)
    React();
}

void InventoryReactor::onDisable() {
  EventManager::OnInventoryEvent.Unsubscribe<&InventoryReactor::HandleInventoryEvent>(this);
  world().scheduler().cancelAll(this);
}

void InventoryReactor::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  if (type == eventType && item && item->type == itemId) React();
}

void InventoryReactor::React() {
  DispatchEvent(ComponentEventType::Action);
  // Cleared before HintEvent(), so the level already sees the new state.
  if (disableHintOnTap) hintEnabled = false;
  if (Level::instance) Level::instance->HintEvent(this);
}

}  // namespace mw
