#include "game/levels/level10/mansion_views.h"

#include "game/scene/character.h"
#include "game/scene/level.h"
#include "game/scene/puzzle.h"
#include "game/scene/rotator.h"
#include "game/scene/scene_ref.h"

namespace mw {

void RapperView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("rapper", &RapperView::rapper);
}

void RapperView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  Character* r = rapper.get();
  // The drained pool is the later news whichever came first.
  if (r && type == EventManager::ViewEventType::LEVEL10_LEOPARD_FED && r->state < FED_LINE) r->SetState(FED_LINE);
}

void RapperView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  View::HandlePuzzleEvent(type, puzzle, data);
  if (type == EventManager::PuzzleEventType::Complete && puzzle && puzzle->id == PIPES_VIEW)
    if (Character* r = rapper.get()) r->SetState(DRAINED_LINE);
}

void BenchView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("map", &BenchView::map);
}

bool BenchView::onMessage(std::string_view message) {
  if (message != OFFER_MAP) return false;
  // A piece already on the map removed itself as the level started; nothing is offered then.
  if (Level::instance && Level::instance->IsMapPieceCollected()) return true;
  if (BaseComponent* piece = map.get()) piece->Enable(true);
  return true;
}

void PoolShaftView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (unlocked_ || !component || evt != BaseComponent::ComponentEventType::Snap || component->componentId != LOCK)
    return;
  auto* lock = dynamic_cast<Rotator*>(component);
  // The rest angle it snapped to, not where the finger let go.
  if (!lock || lock->targetAngle > UNLOCK_ANGLE) return;
  unlocked_ = true;
  lock->Enable(false);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL10_SHAFT_UNLOCKED, this);
}

}  // namespace mw
