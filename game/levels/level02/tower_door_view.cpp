#include "game/levels/level02/tower_door_view.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;

void TowerDoorView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("fishTargets", &TowerDoorView::fishTargets)
      .field("fish", &TowerDoorView::fish)
      .field("doorLock", &TowerDoorView::doorLock)
      .field("door", &TowerDoorView::door);
}

int TowerDoorView::FishIndexOfItem(const std::string& itemId) {
  static constexpr std::array<const char*, 4> kFish{YELLOW_FISH, VIOLET_FISH, PINK_FISH, GREEN_FISH};
  for (size_t i = 0; i < kFish.size(); ++i)
    if (itemId == kFish[i]) return static_cast<int>(i);
  return -1;
}

void TowerDoorView::Init() {
  // The targets go once their fish is in; keep only weak hold of them.
  targets_.clear();
  for (eng::Object* t : fishTargets) targets_.emplace_back(t);
  fishTargets.clear();
  View::Init();
  if (door) door->Enable(false);
}

void TowerDoorView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  if (type != EventManager::InventoryEventType::Select || !item) return;
  int chosen = FishIndexOfItem(item->type);
  if (chosen < 0) return;
  for (size_t i = 0; i < targets_.size(); ++i) {
    eng::Object* t = targets_[i].get();
    if (!t) continue;
    eng::Vec3 p = t->position();
    t->setPosition({p.x, p.y, static_cast<int>(i) == chosen ? FRONT_Z : 0.0f});
  }
}

void TowerDoorView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::ActionComplete || lockStarted_) return;
  static constexpr std::array<const char*, 4> kTargets{YELLOW_FISH_TARGET, VIOLET_FISH_TARGET, PINK_FISH_TARGET,
                                                       GREEN_FISH_TARGET};
  if (std::find(kTargets.begin(), kTargets.end(), component->componentId) == kTargets.end()) return;
  // A fish shows in the lock when its flight ends; the fourth one starts the lock.
  if (!AllFishShown()) return;
  lockStarted_ = true;
  world().scheduler().invoke(this, "TurnLock", LOCK_DELAY, [this] { TurnLock(); });
}

bool TowerDoorView::AllFishShown() const {
  if (fish.empty()) return false;
  for (eng::Object* f : fish)
    if (!f || !f->activeSelf()) return false;
  return true;
}

void TowerDoorView::TurnLock() {
  if (!doorLock) return;
  Sounds::Play("scratch", 1, false);
  Utils::RotateLocal(doorLock, doorLock->localRotation() + 360, LOCK_TURN_TIME)
      .setEase(eng::Ease::InOutCubic)
      .onComplete([this] {
        lockTurned_ = true;
        if (door) door->Enable(true);
        Sounds::Play("unlock", 1, false);
      });
}

}  // namespace mw
