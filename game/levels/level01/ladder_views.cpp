#include "game/levels/level01/ladder_views.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level01/level1_common.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/rotator.h"
#include "game/scene/touchable.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;
using eng::Ease;
using level1::FadeTo;
using level1::MoveTo;

namespace {
eng::Object* At(const std::vector<eng::Object*>& list, size_t i) { return i < list.size() ? list[i] : nullptr; }
}  // namespace

// --- LadderRoomView ---

void LadderRoomView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("lamp1", &LadderRoomView::lamp1)
      .field("lamp2", &LadderRoomView::lamp2)
      .field("lampGlow1", &LadderRoomView::lampGlow1)
      .field("lampGlow2", &LadderRoomView::lampGlow2)
      .field("valve", &LadderRoomView::valve)
      .field("valveOpened", &LadderRoomView::valveOpened)
      .field("bolt", &LadderRoomView::bolt)
      .field("shaftLocks", &LadderRoomView::shaftLocks)
      .field("door", &LadderRoomView::door)
      .field("door2", &LadderRoomView::door2)
      .field("background", &LadderRoomView::background)
      .field("shark", &LadderRoomView::shark);
}

void LadderRoomView::Init() {
  View::Init();
  SharkCycle();
}

void LadderRoomView::SharkCycle() {
  if (!shark) return;
  const float d = eng::random().range(3.0f, 8.0f);
  // The tool room sees the same shark through its own porthole.
  EventManager::FireViewEvent(VE::LEVEL1_SHARK_PEEK, this, d);
  MoveTo(shark, SHARK_SHOWN, 0.7f, Ease::OutCirc, d);
  MoveTo(shark, SHARK_HIDDEN, 0.3f, Ease::InCirc, d + 5).onComplete([this] { SharkCycle(); });
}

void LadderRoomView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL1_WATER_LOWERED:
      for (GlowEffect* g : {lamp1, lamp2, lampGlow1, lampGlow2}) level1::StopGlow(g);
      break;
    case VE::LEVEL1_SUBMARINE_RAISED: level1::BackgroundDown(background); break;
    case VE::LEVEL1_LADDER_ROOM_DOOR_OPENED: level1::SetLocalXY(door, DOOR_OPENED); break;
    case VE::LEVEL1_CABIN_BEDS_DOOR_OPENED: level1::SetLocalXY(door2, DOOR2_OPENED); break;
    case VE::LEVEL1_VALVE_PUT: Utils::Show(valve, true); break;
    case VE::LEVEL1_BOLT_PUT: Utils::Show(bolt, true); break;
    case VE::LEVEL1_BOLT_SCREWED: level1::SetLocalXY(bolt, BOLT_SCREWED); break;
    case VE::LEVEL1_HATCH_OPENED: OpenHatch(); break;
    default: break;
  }
}

void LadderRoomView::OpenHatch() {
  for (size_t i : {0u, 1u})
    if (eng::Object* lock = At(shaftLocks, i)) lock->setLocalRotation(lock->localRotation() + 180);
  Utils::Show(At(shaftLocks, 2), false);
  Utils::Show(At(shaftLocks, 3), false);
  world().scheduler().invoke(this, "HatchOpens", 1, [this] {
    Sounds::Play("metalDoorOpen", 1);
    FadeTo(valve, 0, 0.3f);
    FadeTo(bolt, 0, 0.3f);
    FadeTo(valveOpened, 1, 0.3f);
  });
}

// --- ShaftLadderView ---

void ShaftLadderView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("lidOpened", &ShaftLadderView::lidOpened)
      .field("door", &ShaftLadderView::door)
      .field("background", &ShaftLadderView::background)
      .field("lampGlow", &ShaftLadderView::lampGlow);
}

void ShaftLadderView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL1_WATER_LOWERED: level1::StopGlow(lampGlow); break;
    case VE::LEVEL1_SUBMARINE_RAISED: level1::BackgroundDown(background); break;
    case VE::LEVEL1_LADDER_ROOM_DOOR_OPENED: level1::SetLocalXY(door, DOOR_OPENED); break;
    case VE::LEVEL1_HATCH_OPENED: Utils::Show(lidOpened, true); break;
    default: break;
  }
}

// --- SubmarineShaftView ---

void SubmarineShaftView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("bolt", &SubmarineShaftView::bolt)
      .field("lid", &SubmarineShaftView::lid)
      .field("wrench", &SubmarineShaftView::wrench)
      .field("crane", &SubmarineShaftView::crane)
      .field("exit", &SubmarineShaftView::exit)
      .field("holders", &SubmarineShaftView::holders)
      .field("background", &SubmarineShaftView::background);
}

void SubmarineShaftView::Init() {
  View::Init();
  wrench_.reset(wrench);
}

void SubmarineShaftView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL1_SUBMARINE_RAISED) {
    level1::BackgroundDown(background);
    if (crane) crane->hintEnabled = true;
  }
}

void SubmarineShaftView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                               const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  const std::string& id = component->componentId;
  if (evt == CE::Action && id == VALVE_TARGET) {
    EventManager::FireViewEvent(VE::LEVEL1_VALVE_PUT, this);
  } else if (evt == CE::Action && id == BOLT_TARGET) {
    EventManager::FireViewEvent(VE::LEVEL1_BOLT_PUT, this);
  } else if (evt == CE::Update && id == WRENCH) {
    WrenchTurned();
  } else if (evt == CE::Update && id == CRANE) {
    CraneTurned();
  }
}

void SubmarineShaftView::WrenchTurned() {
  Rotator* w = wrench_.get();
  if (!w) return;
  if (bolt) bolt->setLocalRotation(w->currentAngle);
  // Only while the wrench is still live, so the bolt comes out once.
  if (!w->isEnabled || w->currentAngle > w->minAngle + WRENCH_THRESHOLD) return;
  w->Kill(false, true);
  world().scheduler().invoke(this, "EnableCrane", 0.5f, [this] { EnableCrane(); });
  EventManager::FireViewEvent(VE::LEVEL1_BOLT_SCREWED, this);
}

void SubmarineShaftView::EnableCrane() {
  Sounds::Play("metalSqueak2", 0.5f);
  if (!crane) return;
  crane->Enable(true);
  crane->targetAngle = 20;
}

void SubmarineShaftView::CraneTurned() {
  if (!crane) return;
  if (bolt) bolt->setLocalRotation(crane->currentAngle);
  holderAngle_ = std::clamp(crane->currentProgress, 0.0f, 1.0f) * 180;
  for (size_t i = 0; i < holders.size() && i < 4; ++i)
    if (holders[i]) holders[i]->setLocalRotation(i % 2 == 0 ? -holderAngle_ : holderAngle_);
  if (!crane->isEnabled || crane->currentAngle < crane->maxAngle - CRANE_THRESHOLD) return;
  crane->Enable(false);
  Sounds::Play("openGate", 1);
  EventManager::FireViewEvent(VE::LEVEL1_HATCH_OPENED, this);
  world().scheduler().invoke(this, "OpenHatch", 1, [this] { OpenHatch(); });
}

void SubmarineShaftView::OpenHatch() {
  if (crane) crane->object().setActive(false);
  Utils::Show(lid, false);
  Utils::Show(bolt, false);
  if (exit) exit->Enable(true);
}

// --- WrenchView ---

void WrenchView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("background", &WrenchView::background)
      .field("shark", &WrenchView::shark)
      .field("lampGlow", &WrenchView::lampGlow)
      .field("cabinBedsInteractable", &WrenchView::cabinBedsInteractable)
      .field("doorInteractable", &WrenchView::doorInteractable);
}

void WrenchView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL1_SHARK_PEEK: {
      const float d = data.AsFloat();
      MoveTo(shark, SHARK_SHOWN, 0.7f, Ease::OutCirc, d);
      MoveTo(shark, SHARK_HIDDEN, 0.3f, Ease::InCirc, d + 5);
      break;
    }
    case VE::LEVEL1_WATER_LOWERED: level1::StopGlow(lampGlow); break;
    case VE::LEVEL1_SUBMARINE_RAISED: level1::BackgroundDown(background); break;
    default: break;
  }
}

void WrenchView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Snap || component->componentId != DOOR || component->progress != 1) return;
  component->Enable(false);
  if (cabinBedsInteractable) cabinBedsInteractable->Enable(true);
  if (doorInteractable) doorInteractable->viewId = CABIN_VIEW;
  EventManager::FireViewEvent(VE::LEVEL1_CABIN_BEDS_DOOR_OPENED, this);
}

}  // namespace mw
