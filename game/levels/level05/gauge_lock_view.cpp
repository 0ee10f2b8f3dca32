/*
 * Links three rotating rings to their needles and completes the puzzle when the rings match the
 * combination. A ring's Snap event updates its needle and then runs Check; SkipPuzzle puts the
 * rings in their places itself and ends in the same Check.
 */
#include "game/levels/level05/gauge_lock_view.h"

#include "game/audio/sounds.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/effects/pressure_arrow.h"
#include "game/scene/rotator.h"
#include "game/scene/scene_ref.h"

namespace mw {

void GaugeLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("rings", &GaugeLockView::rings).required("gagues", &GaugeLockView::gagues);
}

// Numbers start at 1 so that 0 can mean a component that is not a ring.
int GaugeLockView::RingOf(const std::string& id) {
  if (id == ARROW1) return 1;
  if (id == ARROW2) return 2;
  if (id == ARROW3) return 3;
  return 0;
}

void GaugeLockView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  Puzzle::HandleInventoryEvent(type, item);
  // Collecting the hint is what allows skipping here.
  if (type == EventManager::InventoryEventType::Collect && item && item->type == HINT_ITEM) canSkip = true;
}

void GaugeLockView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != BaseComponent::ComponentEventType::Snap) return;
  size_t k = static_cast<size_t>(RingOf(component->componentId));
  if (k == 0) return;
  // One click as the ring drops into its place.
  Sounds::Play("ClickDistinct", RING_CLICK_VOLUME, true);
  // Ring numbers count from 1 and the list from 0, so ring 3 drives gagues[2].
  if (k <= gagues.size())
    if (PressureArrow* needle = Live(gagues[k - 1], *this, "gagues")) needle->SetValue(component->progress);
  Check();
}

void GaugeLockView::Check() {
  if (isComplete) return;
  for (size_t i = 0; i < correctCombination.size(); ++i) {
    // snapIndex counts from 0 and the combination from 1: 4, 2, 5 is met by indexes 3, 1, 4. A
    // missing ring counts as wrong, so the lock cannot complete without it.
    Rotator* ring = i < rings.size() ? rings[i].get() : nullptr;
    if (!ring || ring->snapIndex + 1 != correctCombination[i]) return;
  }
  OnComplete();
}

void GaugeLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  for (size_t i = 0; i < rings.size() && i < correctCombination.size(); ++i) {
    Rotator* ring = Live(rings[i], *this, "rings");
    if (!ring) continue;
    int index = correctCombination[i] - 1;
    ring->snapIndex = index;
    // An index beyond the ring's angles leaves its target angle unchanged.
    if (index >= 0 && static_cast<size_t>(index) < ring->snapAngles.size())
      ring->targetAngle = ring->snapAngles[static_cast<size_t>(index)];
    // Progress has to be refreshed before the needle reads it.
    ring->UpdateProgress();
    if (i < gagues.size())
      if (PressureArrow* needle = Live(gagues[i], *this, "gagues")) needle->SetValue(ring->progress);
  }
  Check();
}

}  // namespace mw
