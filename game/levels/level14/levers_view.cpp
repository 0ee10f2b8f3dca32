/*
 * Steps levers through three positions and opens the panel when they match a fixed pattern. A
 * touch steps the touched handle and those linked to it; each glides to its place and then reports
 * through OnUpdate, which runs Test. Test does nothing until the accumulator event has set
 * batteryUsed. FireHandles sends the positions out as fractions when power arrives and when the
 * view closes.
 */
#include "game/levels/level14/levers_view.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"
#include "game/scene/utils.h"

namespace mw {

// --- ColorHandle ---

void ColorHandle::describe(eng::Fields& f) {
  f.field("startState", &ColorHandle::startState)
      .field("endState", &ColorHandle::endState)
      .field("connectedHandles", &ColorHandle::connectedHandles)
      .field("state", &ColorHandle::state);
}

void ColorHandle::onTouchDown() {
  if (busy || LevelPointerOverHud(world())) return;
  if (main && main->isComplete) return;
  Sounds::Play("Click", CLICK_VOLUME, true);
  Step();
  for (auto& ref : connectedHandles)
    if (ColorHandle* h = ref.get()) h->Step();
}

void ColorHandle::Step() {
  busy = true;
  // Move turns the direction at the ends: from state 1 with direction 1, the state becomes 2 and
  // the direction -1, so the next step returns to 1.
  state += direction;
  Move();
}

eng::Vec3 ColorHandle::PositionOf(int s) const {
  // States 0, 1 and 2 give t = 0, 0.5 and 1; the clamp keeps other values at the nearer end.
  float t = std::clamp(s * 0.5f, 0.0f, 1.0f);
  return {startState.x + (endState.x - startState.x) * t, startState.y + (endState.y - startState.y) * t,
          startState.z + (endState.z - startState.z) * t};
}

void ColorHandle::Move() {
  busy = true;
  Utils::MoveLocal(&object(), PositionOf(state), MOVE_TIME).onComplete([this] {
    // Cleared before OnUpdate, because Test rejects a panel with a busy lever.
    busy = false;
    if (main) main->OnUpdate(this);
  });
  if (state >= 2) direction = -1;
  if (state <= 0) direction = 1;
}

// --- LeversView ---

void LeversView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("handles", &LeversView::handles).field("batteryUsed", &LeversView::batteryUsed);
}

void LeversView::Init() {
  Puzzle::Init();
  for (auto& ref : handles)
    if (ColorHandle* h = ref.get()) {
      h->main = this;
      h->object().setLocalPosition(h->PositionOf(h->state));
    }
}

std::vector<int> LeversView::States() const {
  std::vector<int> out;
  for (auto& ref : handles) out.push_back(ref.get() ? ref->state : -1);
  return out;
}

void LeversView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Puzzle::HandleViewEvent(type, view, data);
  if (type != EventManager::ViewEventType::LEVEL14_ACCUMULATOR_USED || batteryUsed) return;
  // Power reaches the panel: it can be solved (and skipped) from now on, starting from all levers down.
  canSkip = true;
  batteryUsed = true;
  for (auto& ref : handles)
    if (ColorHandle* h = ref.get()) {
      h->state = 0;
      h->Move();
    }
  FireHandles();
}

void LeversView::OnUpdate(IPuzzlePart*) { Test(); }

void LeversView::Test() {
  if (!batteryUsed || isComplete) return;
  if (handles.size() != correctStates.size()) return;
  for (size_t i = 0; i < handles.size(); ++i) {
    // Each arriving lever runs this test, so with several gliding it can pass only for the last to
    // come to rest. A dead handle also blocks completion.
    const ColorHandle* h = handles[i].get();
    if (!h || h->busy || h->state != correctStates[i]) return;
  }
  OnComplete();
}

void LeversView::FireHandles() {
  Value::List states;
  // States 0, 1, 0, 2 are sent as 0, 0.5, 0, 1; a dead handle is sent as 0.
  for (auto& ref : handles) states.emplace_back(ref.get() ? ref->state * 0.5f : 0.0f);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL14_UPDATE_HANDLES, this, Value(states));
}

void LeversView::Close() {
  Puzzle::Close();
  FireHandles();
}

void LeversView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  for (size_t i = 0; i < handles.size() && i < correctStates.size(); ++i)
    if (ColorHandle* h = handles[i].get()) {
      h->state = correctStates[i];
      h->Move();
    }
}

}  // namespace mw
