/*
 * Runs the item bar on two parallel vectors: items[i] is what slots[i] holds, or null. Collecting
 * reserves an entry at once, flies the object to its slot and only then, in CollectionComplete,
 * raises the count and lets the item be pressed. Presses go through ItemClicked, which selects,
 * deselects, switches or combines; combining is removal of both parts followed by ordinary
 * collecting of the results. Removal paths put a selected item down before destroying it and
 * afterwards drop empty extra slots from the end. Init has to run before the rest, since it sizes
 * both vectors and fills the combination rules.
 */
#include "game/inventory/inventory.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/weak.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "game/app/scale_manager.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/scene/event_manager.h"
#include "game/scene/level_ui.h"
#include "game/scene/utils.h"
#include "game/services/analytics_manager.h"

namespace mw {

Inventory* Inventory::instance = nullptr;

void Inventory::describe(eng::Fields& f) {
  f.field("slots", &Inventory::slots)
      .field("numSlots", &Inventory::numSlots)
      .field("isEnabled", &Inventory::isEnabled)
      .field("itemPrefab", &Inventory::itemPrefab)
      .field("background", &Inventory::background)
      .field("slotNormalState", &Inventory::slotNormalState)
      .field("slotSelectedlState", &Inventory::slotSelectedlState);
}

void Inventory::awake() {}

void Inventory::start() { Init(); }

void Inventory::onDestroy() {
  // Leaves the pointer alone if another bar has become the instance meanwhile.
  if (instance == this) instance = nullptr;
}

void Inventory::Init() {
  // Both start and an outside caller may run this; a second pass would wipe items already
  // collected.
  if (inited_) return;
  inited_ = true;
  instance = this;
  BuildCombinations();
  if (static_cast<int>(slots.size()) < numSlots)
    eng::log("Inventory: " + std::to_string(slots.size()) + " slots in the scene, " + std::to_string(numSlots) +
             " expected");
  // The smaller of the two numbers wins: 7 scene slots with numSlots 5 give 5, while 4 scene slots
  // give 4. A negative numSlots counts as 0. RetireExtraSlots never shrinks the bar below this
  // size.
  baseSlots_ = std::min(slots.size(), static_cast<size_t>(std::max(numSlots, 0)));
  slots.resize(baseSlots_);
  // Keeps items as long as slots; code below indexes one with positions checked against the other.
  items.assign(baseSlots_, nullptr);
  if (IsNarrow()) SetNarrowState();
}

void Inventory::BuildCombinations() {
  // Each rule is two ingredient ids and the list of ids they turn into. The order of the
  // ingredients does not matter, as CheckCombination tries both ways round.
  combinations = {
      {"Tape1", "Scissors1", {"Tape21"}},          {"Handle2", "HammerHead2", {"Hammer2"}},
      {"Pill3", "Glass23", {"Glass33"}},           {"Pill3", "Glass13", {"Glass43"}},
      {"SyringeFull4", "Cloth4", {"Cloth24"}},     {"Corkscrew5", "Bottle5", {"Hint5"}},
      {"Mask5", "Snorkel5", {"MaskSnorkel5"}},     {"OxygenBottle5", "MaskSnorkel5", {"MaskSnorkelBottle5"}},
      {"KnifeBlade8", "KnifeHandle8", {"Knife8"}},
  };
}

bool Inventory::IsNarrow() const { return ScaleManager::screenType == ScaleManager::RatioType::Narrow; }

void Inventory::SetNarrowState() {
  // The row fills the gap between the back button at the left end of the bottom row and the hint button at
  // its right end, centred in it, the slots evenly spaced and the whole bar inside the screen.
  eng::HudPlacement placement;
  const eng::Canvas* canvas = nullptr;
  // Without a canvas placement there is no width to work from, so the scene's own layout stays.
  if (!eng::hudPlacement(object(), placement, &canvas) || !canvas) return;
  const float width = canvas->size().x;
  const float left = -width / 2 + LevelUI::NARROW_BACK_X + LevelUI::NARROW_BUTTON_HALF;
  const float right = width / 2 + LevelUI::NARROW_HINT_X - LevelUI::NARROW_BUTTON_HALF;
  // The slots' parent lays them out from its pivot (the bar's anchor); convert canvas x to that frame.
  const float origin = placement.toCanvas.apply({0, 0}).x;
  const float centre = (left + right) / 2 - origin;
  const float gap = right - left;
  // A gap of 500 leaves 500 - 2 * 8 = 484 for the bar; from a gap of 586 upwards the full 570 is
  // used.
  const float length = std::min(NARROW_BAR_LENGTH, gap - 2 * NARROW_BAR_MARGIN);
  const float y = LevelUI::NARROW_ROW_Y;
  if (background) {
    background->setLocalRotation(-90);
    background->setLocalPosition({centre, y + NARROW_BAR_RAISE, 0});
    const auto* rect = background->getComponent<eng::HudRect>();
    // Turned a quarter, the picture's height runs along the row and its width across it.
    const float along = rect && rect->sizeDelta.y > 0 ? length / rect->sizeDelta.y : 1;
    const float across = rect && rect->sizeDelta.x > 0 ? NARROW_BAR_THICKNESS / rect->sizeDelta.x : 1;
    // Scale applies along the picture's own axes, before the quarter turn, so the row's length
    // goes into y and its thickness into x.
    background->setLocalScale({across, along, 1});
  }
  // Mirrored slot pictures, so the five do not look alike.
  static constexpr float sx[] = {-0.9f, 0.9f, -0.9f, 0.9f, -0.9f};
  static constexpr float sy[] = {0.9f, 0.9f, -0.9f, -0.9f, -0.9f};
  const size_t n = std::min<size_t>(slots.size(), 5);
  // The pitch shrinks when the end slots would stick out of the bar. A length of 484 with five
  // slots gives (484 - 90) / 4 = 98.5; a length of 570 would allow 120 and is held at 102.
  const float pitch = std::min(NARROW_SLOT_PITCH, (length - NARROW_SLOT_SIZE) / std::max<float>(1, n - 1) + 0.0f);
  for (size_t i = 0; i < n; ++i) {
    InventorySlot* s = slots[i];
    if (!s) continue;
    // Offsets are symmetric about the centre: five slots at pitch 102 sit at -204, -102, 0, 102
    // and 204.
    const float x = centre + (static_cast<float>(i) - (n - 1) / 2.0f) * pitch;
    s->object().setLocalPosition({x, y, 0});
    s->object().setLocalScale({sx[i], sy[i], 1});
    // The count text is not a child of its slot but shares the slots' frame, so it has to be moved
    // and scaled separately.
    if (s->quantity) {
      s->quantity->object().setLocalScale({0.9f, 0.9f, 1});
      s->quantity->object().setLocalPosition({x - 15, y + 27, 0});
    }
  }
}

// --- lookups ---

InventoryItem* Inventory::GetItemOfType(const std::string& type) const {
  // An empty id means no item and must not match anything. An item still in flight is found, since
  // its entry is reserved before the flight starts.
  if (type.empty()) return nullptr;
  for (InventoryItem* item : items)
    if (item && item->type == type) return item;
  return nullptr;
}

int Inventory::GetSlotPositionOfType(const std::string& type) const {
  if (type.empty()) return -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->type == type) return static_cast<int>(i);
  return -1;
}

std::string Inventory::GetSelectedItemType() const { return selectedItem ? selectedItem->type : NO_ITEM; }

int Inventory::GetSelectedItemSlot() const { return selectedItem ? selectedItem->slot : -1; }

// A rule is listed once both ingredients have an entry in items; the hint list is built from this.
std::vector<ItemCombination> Inventory::GetAvailableCombinations() const {
  std::vector<ItemCombination> out;
  for (const auto& c : combinations)
    if (GetSlotPositionOfType(c.itemId1) >= 0 && GetSlotPositionOfType(c.itemId2) >= 0) out.push_back(c);
  return out;
}

// The result points into combinations, so it is valid only while that vector is left unchanged.
// Null means the pair does not combine.
const ItemCombination* Inventory::CheckCombination(InventoryItem* a, InventoryItem* b) const {
  if (!a || !b) return nullptr;
  for (const auto& c : combinations)
    if ((c.itemId1 == a->type && c.itemId2 == b->type) || (c.itemId1 == b->type && c.itemId2 == a->type)) return &c;
  return nullptr;
}

// --- collecting ---

int Inventory::FindFirstFreeSlot() {
  // The lowest gap is filled first; the bar grows only when no entry is null. A result of -1 means
  // it could not grow.
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i]) return static_cast<int>(i);
  return AddExtraSlot();
}

int Inventory::AddExtraSlot() {
  // The last slot serves as the template for the copy, so without one there is nothing to add.
  if (slots.empty() || !slots.back()) return -1;
  InventorySlot* last = slots.back();
  InventorySlot* prev = slots.size() >= 2 ? slots[slots.size() - 2] : nullptr;
  eng::Object& lastObj = last->object();
  // Continues the row at its own spacing: slots at x 102 and 204 put the new one at 306. With a
  // single slot there is no spacing to measure, and the new one goes 100 units below.
  eng::Vec3 step = prev ? lastObj.localPosition() - prev->object().localPosition() : eng::Vec3{0, -100, 0};
  eng::Object* so = eng::instantiate(world(), lastObj, lastObj.parent());
  so->setSiblingIndex(lastObj.siblingIndex() + 1);
  so->setLocalPosition(lastObj.localPosition() + step);
  so->setName(lastObj.name() + "+");
  auto* slot = so->getComponent<InventorySlot>();
  if (last->quantity) {
    eng::Object& q = last->quantity->object();
    eng::Vec3 qstep = prev && prev->quantity ? q.localPosition() - prev->quantity->object().localPosition() : step;
    // Appended last, so the count texts stay the last children of the bar.
    eng::Object* qo = eng::instantiate(world(), q, q.parent());
    qo->setLocalPosition(q.localPosition() + qstep);
    slot->quantity = qo->getComponent<eng::HudText>();
  }
  // The copy comes from an occupied slot, which may be showing a count and the selected picture,
  // so both are reset.
  slot->SetQuantity(0);
  if (auto* img = slot->SlotImage()) img->picture = slotNormalState;
  // Both vectors grow together to keep their indices matched.
  slots.push_back(slot);
  items.push_back(nullptr);
  eng::log("Inventory: all " + std::to_string(baseSlots_) + " slots taken, added slot " +
           std::to_string(slots.size() - 1));
  return static_cast<int>(slots.size()) - 1;
}

void Inventory::RetireExtraSlots() {
  // Works from the end only, since removing a slot in the middle would shift the positions stored
  // in later items. With five base slots, an empty slot 5 stays as long as slot 6 is taken.
  while (slots.size() > baseSlots_ && !items.back()) {
    InventorySlot* s = slots.back();
    if (s) {
      if (s->info) s->info->destroy();
      if (s->quantity) s->quantity->object().destroy();
      s->object().destroy();
    }
    slots.pop_back();
    items.pop_back();
  }
}

// Only creates the object; entering it in items is up to the caller, because a flying copy of a
// held item must not take an entry. The slot must be a valid index.
InventoryItem* Inventory::SpawnItem(const std::string& type, int slot, eng::Vec2 startPosition) {
  if (!itemPrefab) {
    eng::log("Inventory: no item template");
    return nullptr;
  }
  eng::Object* o = eng::instantiate(world(), *itemPrefab, &object());
  o->setName(type);
  o->setActive(true);
  auto* item = o->getComponent<InventoryItem>();
  if (!item) {
    eng::log("Inventory: the item template has no InventoryItem");
    o->destroy();
    return nullptr;
  }
  item->SetData(type, slot, slots[slot] ? slots[slot]->SlotImage() : nullptr);
  // Stays unpressable until CollectionComplete enables it on arrival.
  item->isEnabled = false;
  // Under the count texts, which are the last children of the bar (one per slot).
  size_t index = o->siblingIndex();
  // With 5 slots, an item created at index 12 moves to 7, and the five count texts shift up to 8
  // to 12, above it.
  o->setSiblingIndex(index >= slots.size() ? index - slots.size() : 0);
  o->setLocalScale({1, 1, 1});
  Utils::SetHudPosition(*o, startPosition);
  return item;
}

// A new id gets its own object, which is both held and flying. An id already held gets a throwaway
// copy that flies to the same slot, or no copy at all when instant. Returns null when the id is
// empty, no slot can be had or the item cannot be created.
eng::Object* Inventory::CollectItem(const std::string& type, eng::Vec2 startPosition, bool instant) {
  if (type.empty()) return nullptr;
  InventoryItem* held = GetItemOfType(type);
  InventoryItem* flying = nullptr;
  if (!held) {
    int s = FindFirstFreeSlot();
    if (s < 0) {
      eng::log("Inventory: no slot for " + type);
      return nullptr;
    }
    held = SpawnItem(type, s, startPosition);
    if (!held) return nullptr;
    // Reserved at once, so the slot counts as taken while the item is still flying.
    items[s] = held;
    flying = held;
  } else if (!instant) {
    flying = SpawnItem(type, held->slot, startPosition);
  }

  if (instant || !flying) {
    if (flying == held && slots[held->slot])
      Utils::SetHudPosition(held->object(), Utils::HudPosition(slots[held->slot]->object()));
    CollectionComplete(held);
  } else {
    eng::Object* f = &flying->object();
    Utils::PunchScale(f, {1.35f, 1.35f, 1.35f}, 0.9f);
    eng::Vec3 to = slots[held->slot] ? Utils::HudLocalPositionFor(*f, Utils::HudPosition(slots[held->slot]->object()))
                                     : f->localPosition();
    // The item may be removed during the flight, so the callback holds it weakly and skips
    // completion if it is gone or about to go.
    eng::Weak<InventoryItem> heldRef(held);
    // Empty for a new item, whose flying object is the held item itself and must survive the
    // landing.
    eng::Weak<eng::Object> copy(flying == held ? nullptr : f);
    Utils::MoveLocal(f, to, FLIGHT_TIME)
        .setDelay(FLIGHT_DELAY)
        .setEase(eng::Ease::Linear)
        .onComplete([this, heldRef, copy] {
          if (InventoryItem* h = heldRef.get(); h && !h->object().isDestroyPending()) CollectionComplete(h);
          if (copy) copy->destroy();
        });
    Sounds::Play("Woosh", 0.8f, true);
  }
  AnalyticsManager::TrackCustomEvent(AnalyticsManager::CollectItemName(type));
  // For a flying item this fires at take-off, before CollectionComplete has run, so listeners must
  // not expect the updated count yet.
  EventManager::FireInventoryEvent(EventManager::InventoryEventType::Collect, held);
  return &held->object();
}

void Inventory::CollectionComplete(InventoryItem* item) {
  if (!item) return;
  // Add comes first because the slot's count is read from the item's quantity just below.
  item->Add();
  if (item->slot >= 0 && item->slot < static_cast<int>(slots.size()) && slots[item->slot]) {
    slots[item->slot]->SetQuantity(item->quantity);
    slots[item->slot]->Show(item->type, 0);
  }
  item->Enable(true);
}

// --- pressing, selecting ---

void Inventory::ItemClicked(InventoryItem* item) {
  if (!item || !isEnabled) return;
  // During a focus, presses on other items are ignored entirely, so they neither select nor
  // combine.
  if (!itemOnFocus.empty() && item->type != itemOnFocus) return;
  InventorySlot* pressedSlot =
      item->slot >= 0 && item->slot < static_cast<int>(slots.size()) ? slots[item->slot] : nullptr;
  auto scheduleLabel = [&] {
    if (pressedSlot) pressedSlot->Show(item->type, LABEL_DELAY);
  };
  if (!selectedItem) {
    scheduleLabel();
    SelectItem(item);
    return;
  }
  if (item == selectedItem) {
    scheduleLabel();
    // A second press puts the item down, except during a focus, where it stays selected.
    if (itemOnFocus.empty()) DeselectItem();
    return;
  }
  if (const ItemCombination* rule = CheckCombination(selectedItem, item)) {
    InventoryItem* selected = selectedItem;
    // The results start from the higher of the two slots. With slot 0 taken and single items
    // combined from slots 1 and 3, the result flies from slot 3 into slot 1, the first one freed.
    InventoryItem* higher = selected->slot > item->slot ? selected : item;
    eng::Vec2 start = slots[higher->slot] ? Utils::HudPosition(slots[higher->slot]->object()) : eng::Vec2{};
    // The ids are copied because the removals below may destroy both items, after which neither
    // pointer may be used.
    const std::string first = selected->type;
    const std::string second = item->type;
    const std::vector<std::string> results = rule->result;
    // Both parts go before the results are collected, so the slots they free can be reused rather
    // than the bar growing.
    RemoveItemOfType(first);
    RemoveItemOfType(second);
    for (const auto& r : results) CollectItem(r, start, false);
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::Combine, nullptr);
    return;
  }
  scheduleLabel();
  // Deselecting first restores the old slot's picture, and listeners get Deselect before Select.
  DeselectItem();
  SelectItem(item);
}

void Inventory::SelectItem(InventoryItem* item) {
  // Does not reset a previously selected item, so callers switching items must call DeselectItem
  // first.
  if (!item) return;
  item->Deactivate();
  if (item->slotImage) item->slotImage->picture = slotSelectedlState;
  selectedItem = item;
  Sounds::Play("Click", 0.6f, true);
  EventManager::FireInventoryEvent(EventManager::InventoryEventType::Select, item);
}

void Inventory::DeselectItem() {
  if (!selectedItem) return;
  InventoryItem* item = selectedItem;
  if (item->slotImage) item->slotImage->picture = slotNormalState;
  // Cleared before the event fires, so listeners asking for the selection already get "none".
  selectedItem = nullptr;
  EventManager::FireInventoryEvent(EventManager::InventoryEventType::Deselect, item);
}

void Inventory::ActivateItem(const std::string& itemId, bool flag) {
  InventoryItem* item = GetItemOfType(itemId);
  if (!item) return;
  if (!flag)
    item->Deactivate();
  else if (item != selectedItem)
    item->Activate();
}

void Inventory::FocusOnItem(const std::string& itemId, bool deselect) {
  InventoryItem* item = GetItemOfType(itemId);
  if (!item) return;
  // Set only once the item is known to be held: a focus on an absent id would block every press. A
  // failed call leaves the earlier focus in place.
  itemOnFocus = itemId;
  item->Activate();
  if (deselect) DeselectItem();
}

// Lifts only the restriction on presses; the item's activation and the selection are untouched.
void Inventory::Unfocus() { itemOnFocus.clear(); }

// --- removing ---

void Inventory::DestroyItem(InventoryItem* item) {
  // The item must not be selected any more, or selectedItem would be left pointing at a destroyed
  // object; both callers deselect first.
  int s = item->slot;
  if (s >= 0 && s < static_cast<int>(slots.size())) {
    if (slots[s]) slots[s]->Deactivate();
    if (items[s] == item) items[s] = nullptr;
  }
  item->Dispose();
  item->object().destroy();
}

void Inventory::RemoveItem(InventoryItem* item) {
  item->ReduceAmount();
  if (item->slot >= 0 && item->slot < static_cast<int>(slots.size()) && slots[item->slot])
    slots[item->slot]->SetQuantity(item->quantity);
  // While some quantity is left, the item keeps its slot and also its selection.
  if (item->quantity > 0) return;
  if (item == selectedItem) DeselectItem();
  DestroyItem(item);
}

void Inventory::RemoveItemOfType(const std::string& type) {
  if (type.empty()) return;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->type == type) RemoveItem(items[i]);
  // Runs after the loop because it shortens items; inside the loop, entries are only set to null.
  RetireExtraSlots();
}

void Inventory::RemoveItemBySlotPosition(int pos) {
  if (pos < 0 || pos >= static_cast<int>(items.size()) || !items[pos]) return;
  InventoryItem* item = items[pos];
  if (item == selectedItem) DeselectItem();
  // Takes the whole stack whatever its quantity, unlike RemoveItemOfType, which reduces it first.
  DestroyItem(item);
  RetireExtraSlots();
}

void Inventory::Clear() {
  // Put down first: objects destroyed between frames go at once.
  itemOnFocus.clear();
  DeselectItem();
  for (InventoryItem*& item : items) {
    if (!item) continue;
    item->Dispose();
    item->object().destroy();
    item = nullptr;
  }
  for (InventorySlot* s : slots) {
    if (!s) continue;
    if (auto* img = s->SlotImage()) img->picture = slotNormalState;
    s->SetQuantity(0);
    s->Deactivate();
  }
  // With all entries null by now, this brings the bar back to its base size.
  RetireExtraSlots();
}

void Inventory::HideInfos(InventorySlot* showingSlot) {
  // Labels of other slots are hidden only in the narrow layout. A null showingSlot hides them all.
  if (!IsNarrow()) return;
  for (InventorySlot* s : slots)
    if (s && s != showingSlot) s->Hide();
}

}  // namespace mw
