/*
 * Runs a panel of on-off pins against a fixed pattern. Init builds combo from LIT_PINS and gives
 * each pin a pointer back to the view; a tap toggles the pin and calls OnUpdate, which completes
 * the puzzle once every pin equals its flag. Reset changes the pins without such a check, and
 * skipping writes the pattern straight into them.
 */
#include "game/levels/level10/door_lights_view.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"
#include "game/scene/utils.h"

namespace mw {

// --- LightPin ---

void LightPin::onTouchDown() {
  if (LevelPointerOverHud(world())) return;
  Sounds::Play("ClickDistinct", 0.7f, true);
  Toggle();
  if (main) main->OnUpdate(this);
}

void LightPin::Toggle() {
  toggled = !toggled;
  UpdateVisuals();
}

void LightPin::UpdateVisuals() {
  if (eng::Object* lit = on.get()) lit->setActive(toggled);
}

// --- DoorLightsView ---

void DoorLightsView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("pins", &DoorLightsView::pins).required("resetButton", &DoorLightsView::resetButton);
}

void DoorLightsView::Init() {
  Puzzle::Init();
  // Same length as pins, so one index serves both here and in Matches. A lit number past the end
  // is ignored: with 12 pins, 16 and 18 drop out.
  combo.assign(pins.size(), false);
  for (int lit : LIT_PINS)
    if (lit < static_cast<int>(combo.size())) combo[static_cast<size_t>(lit)] = true;
  for (auto& ref : pins)
    if (LightPin* p = ref.get()) {
      p->main = this;
      p->UpdateVisuals();
    }
}

bool DoorLightsView::Matches() const {
  for (size_t i = 0; i < pins.size(); ++i) {
    const LightPin* p = pins[i].get();
    // A pin that is gone blocks the match, and an empty panel never matches.
    if (!p || p->toggled != combo[i]) return false;
  }
  return !pins.empty();
}

void DoorLightsView::OnUpdate(IPuzzlePart* puzzlePart) {
  if (isComplete || !Matches()) return;
  Sounds::Play("unlock2", 1);
  OnComplete();
}

void DoorLightsView::ResetPins() {
  for (auto& ref : pins)
    if (LightPin* p = ref.get()) {
      p->toggled = false;
      p->UpdateVisuals();
    }
}

void DoorLightsView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                           const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != RESET_BUTTON || evt != BaseComponent::ComponentEventType::Action) return;
  ResetPins();
  eng::Object* button = &component->object();
  eng::Weak<BaseComponent> ref(component);
  Utils::ScaleTo(button, {RESET_SCALE, RESET_SCALE, 1}, RESET_TIME, eng::Ease::OutQuad);
  // Delayed by the length of the first tween: the button shrinks to 0.7 in the first 0.1 seconds,
  // grows back in the next 0.1, and only then is enabled again.
  Utils::ScaleTo(button, {1, 1, 1}, RESET_TIME, eng::Ease::OutQuad, RESET_TIME).onComplete([ref] {
    if (BaseComponent* b = ref.get()) b->Enable(true);
  });
}

void DoorLightsView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  Puzzle::HandlePuzzleEvent(type, puzzle, data);
  // The pattern is on the pool's floor, seen once the pipes have drained it.
  if (type == EventManager::PuzzleEventType::Complete && puzzle && puzzle->id == PIPES_VIEW) canSkip = true;
}

void DoorLightsView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  for (size_t i = 0; i < pins.size(); ++i)
    if (LightPin* p = pins[i].get()) {
      p->toggled = combo[i];
      p->UpdateVisuals();
    }
  // The guard keeps OnComplete from running again on a puzzle that is already complete.
  if (!isComplete) OnComplete();
}

}  // namespace mw
