// The bar of item slots the player keeps the current level's items in: taking items in (a picked object
// flies from where it was tapped into a slot, or stacks on an item of the same id), selecting one item,
// combining two, name labels, pulsing for hints, a focus for the tutorial, and removal when items are used.
//
// The bar normally has five slots. A sixth distinct item collected while all five are taken is not
// lost: an extra slot is added after the last one (a copy of it), and extra slots go again once empty.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "game/inventory/item_combination.h"

namespace mw {

class InventoryItem;
class InventorySlot;

class Inventory : public eng::Component {
 public:
  static Inventory* instance;

  // The item in each slot position, or null; index = slot position.
  std::vector<InventoryItem*> items;
  std::vector<InventorySlot*> slots;
  int numSlots = 5;
  bool isEnabled = true;
  eng::Object* itemPrefab = nullptr;
  eng::Object* background = nullptr;
  std::string slotNormalState;
  std::string slotSelectedlState;
  std::vector<ItemCombination> combinations;
  InventoryItem* selectedItem = nullptr;
  // When not empty, only the item with this id reacts to presses.
  std::string itemOnFocus;

  static void describe(eng::Fields& f);

  void Init();
  // startPosition is a canvas position (Utils::WorldToCanvasPosition). Returns the held item's object.
  eng::Object* CollectItem(const std::string& type, eng::Vec2 startPosition, bool instant = false);
  void RemoveItemOfType(const std::string& type);
  void RemoveItemBySlotPosition(int slotPosition);
  InventoryItem* GetItemOfType(const std::string& type) const;
  int GetSlotPositionOfType(const std::string& type) const;
  // The selected id, or "none".
  std::string GetSelectedItemType() const;
  int GetSelectedItemSlot() const;
  void SelectItem(InventoryItem* item);
  void DeselectItem();
  void ActivateItem(const std::string& itemId, bool flag = true);
  void FocusOnItem(const std::string& itemId, bool deselect = true);
  void Unfocus();
  void Enable(bool flag) { isEnabled = flag; }
  void Clear();
  std::vector<ItemCombination> GetAvailableCombinations() const;
  void ItemClicked(InventoryItem* item);
  void HideInfos(InventorySlot* showingSlot);

  // The slot picture for a selected or normal state.
  const std::string& SlotPicture(bool selected) const { return selected ? slotSelectedlState : slotNormalState; }
  bool IsNarrow() const;
  // Canvas-space flight times of a collected item.
  static constexpr float FLIGHT_DELAY = 0.6f;
  static constexpr float FLIGHT_TIME = 0.8f;
  static constexpr const char* NO_ITEM = "none";

  // The narrow layout's row (canvas units): the bar's length and thickness, its least margin to the
  // buttons at either end, how far its middle sits above the slots' middle, and the slots' pitch and size.
  static constexpr float NARROW_BAR_LENGTH = 570;
  static constexpr float NARROW_BAR_THICKNESS = 112;
  static constexpr float NARROW_BAR_MARGIN = 8;
  static constexpr float NARROW_BAR_RAISE = 4;
  static constexpr float NARROW_SLOT_PITCH = 102;
  static constexpr float NARROW_SLOT_SIZE = 90;

  // Delay of the name label after a press (a release before it cancels the label).
  static constexpr float LABEL_DELAY = 0.5f;

  void awake() override;
  // Runs Init when no game controller did it first (scenes without one, tests).
  void start() override;
  void onDestroy() override;

 private:
  void BuildCombinations();
  void SetNarrowState();
  int FindFirstFreeSlot();
  InventoryItem* SpawnItem(const std::string& type, int slot, eng::Vec2 startPosition);
  void CollectionComplete(InventoryItem* item);
  const ItemCombination* CheckCombination(InventoryItem* item1, InventoryItem* item2) const;
  void RemoveItem(InventoryItem* item);
  void DestroyItem(InventoryItem* item);
  int AddExtraSlot();
  void RetireExtraSlots();
  size_t baseSlots_ = 0;
  bool inited_ = false;
};

}  // namespace mw
