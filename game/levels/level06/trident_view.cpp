/*
 * Runs the trident puzzle as a chain of component events and tweens. A slot's Action event carries
 * an item id, which ReceiveComponentEvent turns into blade and slot numbers for InsertBlade; when
 * that slide ends, the blade is either marked correct or handed to EjectBlade. BladeTest runs
 * after each correct blade and after the diamond, so the parts can go in in any order, and it
 * schedules FinishTrident once. Init must run first, since it records the positions the blades
 * start from.
 */
#include "game/levels/level06/trident_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/level.h"
#include "game/scene/scene_ref.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using IE = EventManager::InventoryEventType;

namespace {
// Gives null for an index outside the list as well as for an empty reference, so callers need only
// one check.
template <class T>
T* At(const std::vector<eng::Weak<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

void TridentView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("trident", &TridentView::trident)
      .required("targets", &TridentView::targets)
      .required("blades", &TridentView::blades)
      .field("electricity", &TridentView::electricity);
}

// The index is also the number of the slot the blade belongs in, because InsertBlade accepts a
// blade when the two are equal.
int TridentView::BladeIndex(const std::string& itemId) {
  if (itemId == BLADE1) return 0;
  if (itemId == BLADE2) return 1;
  if (itemId == BLADE3) return 2;
  return -1;
}

int TridentView::SlotIndex(const std::string& componentId) {
  if (componentId == SLOT1) return 0;
  if (componentId == SLOT2) return 1;
  if (componentId == SLOT3) return 2;
  return -1;
}

void TridentView::Init() {
  View::Init();
  // Each blade's place in the scene is saved as the starting point of the slot with the same
  // number. InsertBlade later reads it by slot, so a wrong blade still starts above the slot it
  // was dropped on.
  for (int b = 0; b < SLOTS; ++b)
    if (eng::Object* blade = At(blades, b)) {
      positions[b] = blade->localPosition();
      blade->setActive(false);
    }
  for (auto& e : electricity)
    if (eng::Object* spark = e.get()) spark->setActive(false);
  if (eng::Object* t = trident.get()) Utils::SetLocalXY(t, {t->localPosition().x, CLOSED_Y});
  // The flag keeps a second Init from subscribing the handler twice, and tells onDestroy whether
  // there is anything to unsubscribe.
  if (!subscribed_) {
    EventManager::OnLevelEvent.Subscribe<&TridentView::HandleLevelEvent>(this);
    subscribed_ = true;
  }
}

void TridentView::onDestroy() {
  if (subscribed_) EventManager::OnLevelEvent.Unsubscribe<&TridentView::HandleLevelEvent>(this);
  subscribed_ = false;
  View::onDestroy();
}

void TridentView::HandleLevelEvent(EventManager::LevelEventType type, Level* level, const Value& data) {
  if (!level || data.AsInt(-1) != WHALE_VIEW) return;
  // The fish is held up in the whale's dark mouth: the trident stays in the bar meanwhile.
  if (type == EventManager::LevelEventType::OpenView) Enable(false);
  // A finished trident must stay disabled here, as FinishTrident swaps it for the full one.
  if (type == EventManager::LevelEventType::CloseView && haveTrident && !isComplete) Enable(true);
}

void TridentView::Open(int source) {
  View::Open(source);
  if (eng::Object* t = Live(trident, *this, "trident"))
    Utils::MoveLocalXY(t, {t->localPosition().x, 0}, OPEN_TIME, eng::Ease::OutCubic);
}

void TridentView::Close() {
  View::Close();
  if (eng::Object* t = trident.get()) {
    // An opening slide still under way would go on pulling the trident up after it is put back at
    // CLOSED_Y.
    world().tweens().killTarget(t);
    Utils::SetLocalXY(t, {t->localPosition().x, CLOSED_Y});
  }
  Level* level = Level::instance;
  if (!level || !level->hint) return;
  // A hint that points at a slot or the diamond's target has nothing to show once this popup is
  // closed.
  BaseComponent* hinted = level->hint->component.get();
  if (hinted && (SlotIndex(hinted->componentId) >= 0 || hinted->componentId == DIAMOND_TARGET)) level->DeactivateHint();
}

void TridentView::HandleInventoryEvent(IE type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  if (type == IE::Collect && item && item->type == EMPTY_TRIDENT) {
    haveTrident = true;
    Enable(true);
  }
}

void TridentView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component->componentId == DIAMOND_TARGET && evt == CE::ActionComplete) {
    diamondActive = true;
    Sounds::Play("Electricity1", 0.5f, true);
    BladeTest();
    return;
  }
  int slot = SlotIndex(component->componentId);
  if (slot < 0 || evt != CE::Action) return;
  InsertBlade(BladeIndex(value.AsString()), slot);
}

void TridentView::InsertBlade(int blade, int slot) {
  if (blade < 0) return;
  eng::Object* b = At(blades, blade);
  if (!b) return;
  // Set before the slide starts, so SlotBusy is already true while the blade moves. It returns to
  // -1 only after an ejection.
  bladeInSlot_[slot] = blade;
  b->setLocalPosition(positions[slot]);
  b->setActive(true);
  Utils::MoveLocalXY(b, {positions[slot].x, BLADE_IN_Y}, BLADE_TIME, eng::Ease::OutCirc, BLADE_DELAY)
      .onStart([] { Sounds::Play("metalDragging", 0.5f, true); })
      .onComplete([this, blade, slot] {
        // "Blade26" dropped on "slot1Target" is blade 1 in slot 0. It lands after 0.2 + 0.6 = 0.8
        // s, fails this test, and is back in the bar another 1.3 + 0.3 = 1.6 s later.
        if (blade == slot) {
          correctBlades[slot] = true;
          BladeTest();
        } else {
          EjectBlade(blade, slot);
        }
      });
}

void TridentView::EjectBlade(int blade, int slot) {
  eng::Object* b = At(blades, blade);
  if (!b) return;
  Utils::MoveLocalXY(b, {positions[slot].x, BLADE_OUT_Y}, WRONG_TIME, eng::Ease::InOutCubic, WRONG_DELAY)
      .onStart([] { Sounds::Play("metalDragging2", 0.3f, true); })
      .onComplete([this, blade, slot] {
        eng::Object* out = At(blades, blade);
        if (!out) return;
        // Read while the blade still shows, so the item flies to the bar from where the blade came
        // out.
        eng::Vec2 from = Utils::WorldToCanvasPosition(out->position());
        out->setActive(false);
        bladeInSlot_[slot] = -1;
        static constexpr const char* kBlades[SLOTS] = {BLADE1, BLADE2, BLADE3};
        if (Inventory::instance) Inventory::instance->CollectItem(kBlades[blade], from, false);
        if (Touchable* t = At(targets, slot)) t->Enable(true);
      });
}

// Without the diamond nothing sparks; when it goes in, the slots already filled correctly light up
// together. With slots 0 and 2 right, those two spark and the puzzle stays open until slot 1 is
// right. Sparks already active are skipped, so their sound isn't repeated.
void TridentView::BladeTest() {
  if (!diamondActive) return;
  bool all = true;
  for (int s = 0; s < SLOTS; ++s) {
    if (!correctBlades[s]) {
      all = false;
      continue;
    }
    eng::Object* spark = At(electricity, s);
    if (spark && !spark->activeSelf()) {
      spark->setActive(true);
      Sounds::Play("Electricity1", 0.5f, true);
    }
  }
  if (!all || isComplete) return;
  // Set before the event is fired, so a handler that leads back here cannot complete the puzzle
  // twice.
  isComplete = true;
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL6_TRIDENT_COMPLETE, this);
  world().scheduler().invoke(this, "FinishTrident", FULL_TRIDENT_DELAY, [this] { FinishTrident(); });
}

void TridentView::FinishTrident() {
  eng::Object* t = trident.get();
  eng::Vec2 from = t ? Utils::WorldToCanvasPosition(t->position()) : eng::Vec2{};
  if (t) t->setActive(false);
  Enable(false);
  if (Inventory::instance) {
    Inventory::instance->RemoveItemOfType(EMPTY_TRIDENT);
    Inventory::instance->CollectItem(FULL_TRIDENT, from, false);
  }
}

}  // namespace mw
