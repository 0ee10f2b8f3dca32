/*
 * Marks a puzzle as solved or skipped, reports it to analytics and announces completion on the
 * event bus.
 */
#include "game/scene/puzzle.h"

#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "game/scene/scene_ref.h"
#include "game/services/analytics_manager.h"

namespace mw {

void Puzzle::describe(eng::Fields& f) {
  View::describe(f);
  f.field("objects", &Puzzle::objects).field("canSkip", &Puzzle::canSkip).field("isComplete", &Puzzle::isComplete);
}

void Puzzle::OnComplete() {
  isComplete = true;
  // The flag is set and the parts are locked before the event goes out, so listeners already see a
  // finished puzzle that can no longer be moved.
  EnableObjects(false);
  AnalyticsManager::TrackCustomEvent(AnalyticsManager::PuzzleCompleteName(object().name()));
  EventManager::FirePuzzleEvent(EventManager::PuzzleEventType::Complete, this);
}

void Puzzle::SkipPuzzle() { AnalyticsManager::TrackCustomEvent(AnalyticsManager::PuzzleSkippedName(object().name())); }

void Puzzle::EnableObjects(bool flag) {
  for (auto& ref : objects)
    if (eng::Collider* c = Live(ref, *this, "objects")) c->setEnabled(flag);
}

}  // namespace mw
