#include "game/levels/level01/cabin_views.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level01/level1_common.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/level.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;
using level1::FadeTo;

// --- CabinBedsView ---

void CabinBedsView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("doorClosed", &CabinBedsView::doorClosed)
      .field("doorOpened", &CabinBedsView::doorOpened)
      .field("lamp", &CabinBedsView::lamp)
      .field("lampGlow", &CabinBedsView::lampGlow)
      .field("shirt1", &CabinBedsView::shirt1)
      .field("shirt2", &CabinBedsView::shirt2)
      .field("door", &CabinBedsView::door)
      .field("background", &CabinBedsView::background);
}

void CabinBedsView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL1_WATER_LOWERED:
      level1::StopGlow(lamp);
      level1::StopGlow(lampGlow);
      break;
    case VE::LEVEL1_SUBMARINE_RAISED: level1::BackgroundDown(background); break;
    case VE::LEVEL1_CABIN_BEDS_DOOR_OPENED: level1::SetLocalXY(door, DOOR_OPENED); break;
    case VE::LEVEL1_LOCKER_OPENED:
      Utils::Show(doorClosed, false);
      Utils::Show(doorOpened, true);
      break;
    case VE::LEVEL1_YELLOW_SHIRT_MOVED: level1::SetLocalXY(shirt1, SHIRT1_MOVED); break;
    case VE::LEVEL1_RED_SHIRT_MOVED: level1::SetLocalXY(shirt2, SHIRT2_MOVED); break;
    default: break;
  }
}

// --- LockerView ---

void LockerView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("tape", &LockerView::tape)
      .field("scissors", &LockerView::scissors)
      .field("mapPiece", &LockerView::mapPiece)
      .field("doorOpened", &LockerView::doorOpened)
      .field("doorClosed", &LockerView::doorClosed)
      .field("door", &LockerView::door)
      .field("background", &LockerView::background)
      .field("lampGlow", &LockerView::lampGlow)
      .field("shirt1", &LockerView::shirt1)
      .field("shirt2", &LockerView::shirt2);
}

void LockerView::Init() {
  tape_.reset(tape);
  scissors_.reset(scissors);
  mapPiece_.reset(mapPiece);
  View::Init();
  // On a replay the piece is already owned: the shirts still slide, but hints no longer point at them.
  if (Level::instance && Level::instance->IsMapPieceCollected()) {
    if (shirt1) shirt1->hintEnabled = false;
    if (shirt2) shirt2->hintEnabled = false;
  }
}

void LockerView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL1_WATER_LOWERED: level1::StopGlow(lampGlow); break;
    case VE::LEVEL1_SUBMARINE_RAISED: level1::BackgroundDown(background); break;
    case VE::LEVEL1_CABIN_BEDS_DOOR_OPENED: level1::SetLocalXY(door, DOOR_OPENED); break;
    default: break;
  }
}

void LockerView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  const std::string& id = component->componentId;
  if (id == BOX_LID && evt == CE::Action) {
    if (Touchable* t = tape_.get()) t->Enable(true);
  } else if (id == KEY_TARGET && evt == CE::Action) {
    EventManager::FireViewEvent(VE::LEVEL1_LOCKER_OPENED, this);
  } else if (id == KEY_TARGET && evt == CE::ActionComplete) {
    Sounds::Play("OpenDoor2", 1);
    FadeTo(doorOpened, 1, 0.3f);
    FadeTo(doorClosed, 0, 0.3f);
    if (Touchable* s = scissors_.get()) s->Enable(true);
    if (shirt1) shirt1->Enable(true);
  } else if (id == YELLOW_SHIRT && evt == CE::Snap && component->progress == 1) {
    if (shirt1) shirt1->Enable(false);
    if (shirt2) shirt2->Enable(true);
    EventManager::FireViewEvent(VE::LEVEL1_YELLOW_SHIRT_MOVED, this);
  } else if (id == RED_SHIRT && evt == CE::Snap && component->progress == 1) {
    if (shirt2) shirt2->Enable(false);
    if (Touchable* m = mapPiece_.get()) m->Enable(true);
    EventManager::FireViewEvent(VE::LEVEL1_RED_SHIRT_MOVED, this);
  }
}

// --- PillowView ---

void PillowView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("key", &PillowView::key);
}

void PillowView::Init() {
  key_.reset(key);
  View::Init();
}

void PillowView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (component && component->componentId == PILLOW && evt == CE::Action)
    if (Touchable* k = key_.get()) k->Enable(true);
}

void PillowView::Close() {
  View::Close();
  // Once the key is taken there is nothing left here: the close-up cannot be opened again.
  if (!key_ || key_->object().isDestroyPending()) isEnabled = false;
}

}  // namespace mw
