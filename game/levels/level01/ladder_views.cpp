/*
 * Turns view and component events into the movement, sounds and further events of the escape
 * route. A shark peek is started by a random timer in one view, and LEVEL1_SHARK_PEEK lets another
 * view play it on its own shark at its own coordinates. The wrench drives the bolt until it nears
 * its minimum angle; that kills the wrench and soon enables the crane, which then drives the bolt
 * and the holders until it nears its maximum and announces the open hatch. The event handlers call
 * the View base first and filter afterwards.
 */
#include "game/levels/level01/ladder_views.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/rotator.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;
using eng::Ease;

// --- LadderRoomView ---

void LadderRoomView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("shaftLocks", &LadderRoomView::shaftLocks).field("shark", &LadderRoomView::shark);
}

void LadderRoomView::Init() {
  View::Init();
  SharkCycle();
}

void LadderRoomView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL1_SUBMARINE_RAISED) surfaced_ = true;
}

// Only one peek is pending at a time: the last move of SharkPeek calls back here, so the 3 to 8
// seconds count from when the shark is hidden again. Once surfaced_ is set the chain simply ends.
void LadderRoomView::SharkCycle() {
  if (surfaced_ || !shark.get()) return;
  world().scheduler().invoke(this, "SharkPeek", eng::random().range(3.0f, 8.0f), [this] { SharkPeek(); });
}

void LadderRoomView::SharkPeek() {
  eng::Object* s = shark.get();
  // The timer may have been set up to 8 seconds before the surfacing, so surfaced_ is tested again
  // here and not only when scheduling.
  if (!s || surfaced_) return;
  // The tool room sees the same shark through its own porthole.
  EventManager::FireViewEvent(VE::LEVEL1_SHARK_PEEK, this, 0.0f);
  Utils::MoveLocalXY(s, SHARK_SHOWN, 0.7f, Ease::OutCirc);
  Utils::MoveLocalXY(s, SHARK_HIDDEN, 0.3f, Ease::InCirc, 5).onComplete([this] { SharkCycle(); });
}

bool LadderRoomView::onMessage(std::string_view message) {
  if (message != TURN_LOCKS) return View::onMessage(message);
  // The half turn is added to the present rotation, so a second message would bring the latches
  // round to where they began. A list shorter than two is accepted.
  for (size_t i = 0; i < 2 && i < shaftLocks.size(); ++i)
    if (eng::Object* lock = shaftLocks[i].get()) lock->setLocalRotation(lock->localRotation() + 180);
  return true;
}

// --- SubmarineShaftView ---

void SubmarineShaftView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("bolt", &SubmarineShaftView::bolt)
      .required("wrench", &SubmarineShaftView::wrench)
      .required("crane", &SubmarineShaftView::crane)
      .field("holders", &SubmarineShaftView::holders);
}

void SubmarineShaftView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL1_SUBMARINE_RAISED)
    if (Rotator* c = crane.get()) c->hintEnabled = true;
}

void SubmarineShaftView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                               const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Update) return;
  if (component->componentId == WRENCH)
    WrenchTurned();
  else if (component->componentId == CRANE)
    CraneTurned();
}

// The bolt copies the wrench's angle outright, so it cannot drift from it. With a minAngle of
// -360, for example, the bolt counts as out at -350 or below, which spares the player an exact
// stop.
void SubmarineShaftView::WrenchTurned() {
  Rotator* w = wrench.get();
  if (!w) return;
  if (eng::Object* b = bolt.get()) b->setLocalRotation(w->currentAngle);
  // Only while the wrench is still live, so the bolt comes out once.
  if (!w->isEnabled || w->currentAngle > w->minAngle + WRENCH_THRESHOLD) return;
  w->Kill(false, true);
  // The event goes out at once while the crane waits half a second, so listeners learn of the bolt
  // before the crane can be used.
  world().scheduler().invoke(this, "EnableCrane", 0.5f, [this] { EnableCrane(); });
  EventManager::FireViewEvent(VE::LEVEL1_BOLT_SCREWED, this);
}

void SubmarineShaftView::EnableCrane() {
  Sounds::Play("metalSqueak2", 0.5f);
  Rotator* c = crane.get();
  if (!c) return;
  c->Enable(true);
  c->targetAngle = 20;
}

// The bolt and the holders follow the crane on every update, before the test for the end. A
// progress of 0.25 gives a holderAngle_ of 45: even holders turn to -45 and odd ones to 45. The
// clamp keeps an overshoot within the half turn.
void SubmarineShaftView::CraneTurned() {
  Rotator* c = crane.get();
  if (!c) return;
  if (eng::Object* b = bolt.get()) b->setLocalRotation(c->currentAngle);
  holderAngle_ = std::clamp(c->currentProgress, 0.0f, 1.0f) * 180;
  for (size_t i = 0; i < holders.size() && i < 4; ++i)
    if (eng::Object* h = holders[i].get()) h->setLocalRotation(i % 2 == 0 ? -holderAngle_ : holderAngle_);
  // The end is judged by angle, not progress: with a maxAngle of 360 the hatch opens from 350 on.
  // The isEnabled test keeps updates of a switched-off crane from announcing it again.
  if (!c->isEnabled || c->currentAngle < c->maxAngle - CRANE_THRESHOLD) return;
  c->Enable(false);
  Sounds::Play("openGate", 1);
  // The scene opens the hatch a second later.
  EventManager::FireViewEvent(VE::LEVEL1_HATCH_OPENED, this);
}

// --- WrenchView ---

void WrenchView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("shark", &WrenchView::shark)
      .required("cabinBedsInteractable", &WrenchView::cabinBedsInteractable)
      .required("doorInteractable", &WrenchView::doorInteractable);
}

void WrenchView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type != VE::LEVEL1_SHARK_PEEK) return;
  // The event's value is a start delay added to both moves. The ladder room sends 0, so this shark
  // comes out at once and turns back at 5 seconds, in step with the other one.
  const float d = data.AsFloat();
  Utils::MoveLocalXY(shark.get(), SHARK_SHOWN, 0.7f, Ease::OutCirc, d);
  Utils::MoveLocalXY(shark.get(), SHARK_HIDDEN, 0.3f, Ease::InCirc, d + 5);
}

void WrenchView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  // Only a snap of this door at full progress counts; a snap at any other position leaves the way
  // to the cabin shut.
  if (!component || evt != CE::Snap || component->componentId != DOOR || component->progress != 1) return;
  component->Enable(false);
  if (Touchable* c = cabinBedsInteractable.get()) c->Enable(true);
  // The ladder room's second door now leads on to the cabin.
  if (Touchable* d = doorInteractable.get()) d->viewId = CABIN_VIEW;
  EventManager::FireViewEvent(VE::LEVEL1_CABIN_BEDS_DOOR_OPENED, this);
}

}  // namespace mw
