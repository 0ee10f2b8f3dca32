// Something that reacts to an inventory event with a given item without being tapped: a character that
// answers when the player selects the item it wants. It listens only while its object is active, and
// reacts at once when it appears while its item is already selected.
#pragma once
#include <string>

#include "game/scene/base_component.h"
#include "game/scene/event_manager.h"

namespace mw {

class InventoryItem;

class InventoryReactor : public BaseComponent {
 public:
  EventManager::InventoryEventType eventType = EventManager::InventoryEventType::Select;
  std::string itemId;

  static void describe(eng::Fields& f);

  void onEnable() override;
  void onDisable() override;

  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
  void React();
};

}  // namespace mw

ENG_ENUM_NAMES(mw::EventManager::InventoryEventType, {"Collect", mw::EventManager::InventoryEventType::Collect},
               {"Select", mw::EventManager::InventoryEventType::Select},
               {"Deselect", mw::EventManager::InventoryEventType::Deselect},
               {"Combine", mw::EventManager::InventoryEventType::Combine})
