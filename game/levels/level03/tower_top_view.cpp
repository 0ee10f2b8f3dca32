#include "game/levels/level03/tower_top_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/level.h"
#include "game/scene/puzzle.h"
#include "game/scene/utils.h"

namespace mw {

namespace {
eng::TweenHandle FadeIn(eng::Object* o, float time) {
  if (!o) return {};
  o->setActive(true);
  Utils::SetAlpha(*o, 0);
  return Utils::FadeTo(o, 1, time);
}
}  // namespace

void TowerTopView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("electricityLamp", &TowerTopView::electricityLamp)
      .field("lampOff", &TowerTopView::lampOff)
      .field("lampOn", &TowerTopView::lampOn)
      .field("cableOn", &TowerTopView::cableOn)
      .field("houseLit", &TowerTopView::houseLit)
      .field("closedDoor", &TowerTopView::closedDoor)
      .field("openedDoor", &TowerTopView::openedDoor)
      .field("liftInteractable", &TowerTopView::liftInteractable)
      .field("liftLockInteractable", &TowerTopView::liftLockInteractable);
}

bool TowerTopView::LampSet() const { return lampOff && lampOff->activeSelf(); }

void TowerTopView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type != EventManager::ViewEventType::LEVEL3_FUSE_USED) return;
  powerOn = true;
  Utils::Show(electricityLamp, true);
  TestLight();
}

void TowerTopView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                         const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  using CE = BaseComponent::ComponentEventType;
  if (component->componentId == CABLE && evt == CE::Action) {
    cablePlugged = true;
    FadeIn(cableOn, CABLE_FADE);
    EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_CABLE_PLUGGED, this);
    TestLight();
  } else if (component->componentId == LAMP_TARGET && evt == CE::ActionComplete) {
    TestLight();
  }
}

void TowerTopView::TestLight() {
  if (lightOn || !powerOn || !cablePlugged || !LampSet()) return;
  lightOn = true;
  if (level && level->currentView == this) Sounds::Play("MotorClicking", 1, false);
  FadeIn(lampOn, LIGHT_FADE);
  FadeIn(houseLit, LIGHT_FADE);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_LIGHT_ACTIVATED, this);
}

void TowerTopView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  View::HandlePuzzleEvent(type, puzzle, data);
  if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->id != LIFT_LOCK_VIEW) return;
  world().scheduler().invoke(this, kOpenDoor, DOOR_DELAY, [this] { OpenDoor(); });
}

void TowerTopView::OpenDoor() {
  if (closedDoor)
    Utils::FadeTo(closedDoor, 0, DOOR_FADE).onStart([] { Sounds::Play("HeavyDoor", 1, false); }).onComplete([this] {
      Utils::Show(closedDoor, false);
    });
  FadeIn(openedDoor, DOOR_FADE);
  if (liftInteractable) liftInteractable->Enable(true);
  if (liftLockInteractable) liftLockInteractable->Enable(true);
}

}  // namespace mw
