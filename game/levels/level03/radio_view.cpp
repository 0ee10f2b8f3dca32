/*
 * Tracks which bolts are out and tells the other views on each change. A bolt target's Action
 * leads to RemoveBolt, which plays the jump, updates the flags and fires the whole list; the last
 * bolt also takes the screwdriver away and enables the lid. Closing disables the view once its
 * components are gone.
 */
#include "game/levels/level03/radio_view.h"

#include "engine/scene/object.h"
#include "game/inventory/inventory.h"
#include "game/scene/jump_animation.h"
#include "game/scene/level.h"

namespace mw {

void RadioView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("bolts", &RadioView::bolts).field("lid", &RadioView::lid).field("pillow", &RadioView::pillow);
}

void RadioView::Init() {
  View::Init();
  removedBolts = {};
  // With the map piece already on the map there is nothing under the pillow worth a hint.
  if (pillow && level && level->IsMapPieceCollected()) pillow->hasHint = false;
}

bool RadioView::AllBoltsOut() const {
  for (bool b : removedBolts)
    if (!b) return false;
  return true;
}

void RadioView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                      const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != BaseComponent::ComponentEventType::Action) return;
  const std::string& id = component->componentId;
  // The character after the prefix is the bolt's index: "boltTarget2" gives '2' - '0' = 2. The
  // length test keeps a bare "boltTarget" from being read past its last letter.
  if (id.find(BOLT_TARGET) != std::string::npos && id.size() > BOLT_INDEX_AT) RemoveBolt(id[BOLT_INDEX_AT] - '0');
}

void RadioView::RemoveBolt(int index) {
  // A second Action on the same bolt stops here, so its jump and event happen once.
  if (index < 0 || index >= BOLTS || removedBolts[static_cast<size_t>(index)]) return;
  if (static_cast<size_t>(index) < bolts.size())
    if (JumpAnimation* b = bolts[static_cast<size_t>(index)]) b->Play(&b->object(), {0, 0}, false);
  // The flag is set before the list is built, so the event already counts this bolt as out.
  removedBolts[static_cast<size_t>(index)] = true;
  Value::List flags;
  for (bool b : removedBolts) flags.emplace_back(b);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_BOLTS_UPDATED, this, Value(std::move(flags)));
  if (AllBoltsOut()) {
    if (Inventory::instance) Inventory::instance->RemoveItemOfType(SCREWDRIVER);
    if (lid) lid->Enable(true);
  }
}

void RadioView::Close() {
  View::Close();
  for (auto& c : components)
    if (c.get()) return;
  Enable(false);
}

}  // namespace mw
