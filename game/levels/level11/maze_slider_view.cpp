/*
 * Drives a maze in which a knob travels along lines and two sliders each hold one line shut. Init
 * takes the knob's placed position as the exit, then moves the knob to the first line. After that,
 * Snap events steer the play: a blocker that snaps away from index 1 opens its line, and the knob
 * snapping at the exit starts a delayed completion. Skipping reaches the same end state and fires
 * the same events, so listeners need no separate case.
 */
#include "game/levels/level11/maze_slider_view.h"

#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/scene/drag_object.h"
#include "game/scene/line.h"
#include "game/scene/scene_ref.h"
#include "game/scene/slider.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;

void SliderView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("dragObject", &SliderView::dragObject)
      .required("lines", &SliderView::lines)
      .required("blocker1Slider", &SliderView::blocker1Slider)
      .required("blocker2Slider", &SliderView::blocker2Slider);
}

void SliderView::Init() {
  Puzzle::Init();
  DragObject* knob = Live(dragObject, *this, "dragObject");
  // Must be read before PutOnLine below moves the knob away; SkipPuzzle puts the knob back at this
  // spot.
  if (knob) endPosCache = knob->object().position();
  for (Line* l : lines)
    if (l) l->Init();
  if (lines.size() > BLOCKED_LINE2) {
    lines[BLOCKED_LINE1]->isBlocked = true;
    lines[BLOCKED_LINE2]->isBlocked = true;
  }
  if (knob && !lines.empty()) {
    knob->SetLines(lines);
    knob->PutOnLine(lines[0]);
  }
}

void SliderView::Unblock(Slider* blocker, int index) {
  if (!blocker) return;
  bool first = blocker == blocker1Slider.get();
  size_t line = first ? BLOCKED_LINE1 : BLOCKED_LINE2;
  blocker->Enable(false);
  if (line < lines.size() && lines[line]) lines[line]->isBlocked = false;
  EventManager::FireViewEvent(first ? VE::LEVEL11_MAZE_OBSTACLE1_DISABLED : VE::LEVEL11_MAZE_OBSTACLE2_DISABLED, this,
                              index);
}

void SliderView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Snap || isComplete) return;
  if (component == blocker1Slider.get() || component == blocker2Slider.get()) {
    auto* s = static_cast<Slider*>(component);
    // Index 1 leaves the line shut. Unblock disables the slider, so a later snap of the same
    // blocker is ignored here.
    if (s->isEnabled && s->snapIndex != 1) Unblock(s, s->snapIndex);
    return;
  }
  DragObject* knob = dragObject.get();
  // A snap without a number reads as -1, which cannot match the exit.
  if (component == knob && value.AsInt(-1) == EXIT_SNAP_POINT) {
    if (knob->collider) knob->collider->setEnabled(false);
    CompleteSoon();
  }
}

void SliderView::CompleteSoon() {
  // isComplete turns true only after the delay, so this flag covers the time between.
  if (completing_) return;
  completing_ = true;
  world().scheduler().invoke(this, "Complete", COMPLETE_DELAY, [this] {
    if (isComplete) return;
    OnComplete();
    EventManager::FireViewEvent(VE::LEVEL11_MAZE_SLIDER_COMPLETE, this);
  });
}

void SliderView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  if (isComplete || completing_) return;
  if (DragObject* knob = dragObject.get()) {
    knob->SetAtPosition(endPosCache);
    if (knob->collider) knob->collider->setEnabled(false);
  }
  for (Slider* s : {blocker1Slider.get(), blocker2Slider.get()}) {
    if (!s) continue;
    bool first = s == blocker1Slider.get();
    // The blocker stands at the far end of its track for good.
    s->SetPosition(1, true);
    s->Enable(false, false);
    size_t line = first ? BLOCKED_LINE1 : BLOCKED_LINE2;
    if (line < lines.size() && lines[line]) lines[line]->isBlocked = false;
    // Sent for each blocker present, even one the player has already slid away.
    EventManager::FireViewEvent(first ? VE::LEVEL11_MAZE_OBSTACLE1_DISABLED : VE::LEVEL11_MAZE_OBSTACLE2_DISABLED, this,
                                SKIP_INDEX);
  }
  CompleteSoon();
}

}  // namespace mw
