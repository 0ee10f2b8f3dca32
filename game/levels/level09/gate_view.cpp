/*
 * Keeps the gate's pictures in step with the marble lock and opens the gate at the end. View
 * events show a rotator here as its disk goes in; the lock's completion starts, after a delay, a
 * fade from the closed gate to the open doors, which also enables the exit. Taps on the dogs run
 * separately and end in a view event; the gate's opening here does not wait for them.
 */
#include "game/levels/level09/gate_view.h"

#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/puzzle.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;

void GateView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("marbleLockInteractable", &GateView::marbleLockInteractable)
      .field("exitInteractable", &GateView::exitInteractable)
      .field("closedGates", &GateView::closedGates)
      .field("leftDoor", &GateView::leftDoor)
      .field("rightDoor", &GateView::rightDoor)
      .field("greenRotator", &GateView::greenRotator)
      .field("blueRotator", &GateView::blueRotator);
}

void GateView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL9_GREEN_ROTATOR_PUT && greenRotator) greenRotator->setActive(true);
  if (type == VE::LEVEL9_BLUE_ROTATOR_PUT && blueRotator) blueRotator->setActive(true);
}

void GateView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  View::HandlePuzzleEvent(type, puzzle, data);
  if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->id != MARBLE_LOCK_VIEW) return;
  // Switched off at once, ahead of the delay, so the solved lock is not entered again while the
  // opening waits.
  if (marbleLockInteractable) marbleLockInteractable->Enable(false);
  world().scheduler().invoke(this, "OpenGates", OPEN_DELAY, [this] { OpenGates(); });
}

void GateView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != BaseComponent::ComponentEventType::Action) return;
  if (component->componentId == DOG2)
    PushDog(component, 1, DOG2_PUSHED);
  else if (component->componentId == DOG1)
    PushDog(component, -1, DOG1_PUSHED);
}

// The turn and the move overlap: the half turn lasts 0.7 seconds, the move waits 0.35 and takes
// 0.35, so both end together and the crash sound falls on the landing. direction gives only the
// sign, 1 for 180 degrees and -1 for -180.
void GateView::PushDog(BaseComponent* dog, float direction, eng::Vec3 spot) {
  eng::Object* o = &dog->object();
  Utils::RotateLocal(o, direction * 180, 0.7f).setEase(eng::Ease::InCirc);
  eng::Weak<BaseComponent> w(dog);
  Utils::MoveLocal(o, spot, 0.35f).setDelay(0.35f).setEase(eng::Ease::InCirc).onComplete([this, w] {
    Sounds::Play("brickBreak", 1, true);
    if (BaseComponent* d = w.get()) d->KillClones();
    EventManager::FireViewEvent(VE::LEVEL9_DOG_PUSHED, this);
  });
}

void GateView::OpenGates() {
  Sounds::Play("doorHeavy", 1, false);
  if (leftDoor) Utils::FadeTo(leftDoor, 1, FADE_TIME);
  if (rightDoor) Utils::FadeTo(rightDoor, 1, FADE_TIME);
  if (closedGates) Utils::FadeTo(closedGates, 0, FADE_TIME);
  if (greenRotator) Utils::FadeTo(greenRotator, 0, FADE_TIME);
  if (blueRotator) Utils::FadeTo(blueRotator, 0, FADE_TIME);
  if (exitInteractable) exitInteractable->Enable(true);
}

}  // namespace mw
