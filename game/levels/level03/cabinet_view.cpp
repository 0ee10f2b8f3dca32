#include "game/levels/level03/cabinet_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/rotator.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

void CabinetView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("key", &CabinetView::key)
      .field("pill", &CabinetView::pill)
      .field("closedDoors", &CabinetView::closedDoors)
      .field("catTouch", &CabinetView::catTouch)
      .field("mouthHappy", &CabinetView::mouthHappy)
      .field("mouthSad", &CabinetView::mouthSad)
      .field("catWhole", &CabinetView::catWhole)
      .field("openedDoors", &CabinetView::openedDoors)
      .field("lockRotator", &CabinetView::lockRotator)
      .field("catDelay", &CabinetView::catDelay);
}

void CabinetView::Init() {
  View::Init();
  key_.reset(key);
  pill_.reset(pill);
  key = pill = nullptr;
  ResetCat();
}

void CabinetView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                        const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  using CE = BaseComponent::ComponentEventType;
  const std::string& id = component->componentId;
  if (id == DOOR_LOCK && lockRotator) {
    if (evt == CE::Update && lockRotator->isEnabled &&
        lockRotator->currentAngle >= lockRotator->maxAngle - LOCK_THRESHOLD) {
      lockRotator->Enable(false);
      if (closedDoors) closedDoors->Enable(true);
      EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_CABINET_UNLOCKED, this);
    } else if (evt == CE::Stop) {
      lockRotator->targetAngle = lockRotator->currentAngle >= SPRING_ANGLE ? OPEN_ANGLE : CLOSED_ANGLE;
    }
  } else if (id == CABINET_DOORS && evt == CE::Action) {
    OpenDoors();
  } else if (id == CAT && evt == CE::Action) {
    StrokeCat();
  }
}

void CabinetView::OpenDoors() {
  Sounds::Play("OpenDoor2", 1, false);
  for (Touchable* t : {key_.get(), pill_.get()}) {
    if (!t) continue;
    eng::Object& o = t->object();
    o.setActive(true);
    Utils::SetAlpha(o, 0);
    Utils::FadeTo(&o, 1, FADE_TIME);
    t->Enable(true);
  }
  if (openedDoors) {
    openedDoors->setActive(true);
    Utils::SetAlpha(*openedDoors, 0);
    Utils::FadeTo(openedDoors, 1, FADE_TIME);
  }
  if (lockRotator) Utils::FadeTo(&lockRotator->object(), 0, FADE_TIME);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_CABINET_OPENED, this);
}

void CabinetView::StrokeCat() {
  Sounds::Play("cat", 1, false);
  if (mouthSad && mouthHappy) {
    mouthSad->setActive(true);
    Utils::FadeTo(mouthSad, 1, MOUTH_FADE);
    Utils::FadeTo(mouthHappy, 0, MOUTH_FADE);
    world().scheduler().invoke(this, kHappyAgain, SAD_TIME, [this] {
      Utils::FadeTo(mouthSad, 0, MOUTH_FADE);
      Utils::FadeTo(mouthHappy, 1, MOUTH_FADE);
    });
  }
  if (catWhole) {
    Utils::ScaleTo(catWhole, {CAT_SCALE, CAT_SCALE, 1}, CAT_SCALE_TIME).onComplete([this] {
      if (catWhole) Utils::ScaleTo(catWhole, {1, 1, 1}, CAT_SCALE_TIME);
    });
  }
  world().scheduler().invoke(this, kCatReady, catDelay, [this] {
    if (catTouch) catTouch->Enable(true);
  });
}

void CabinetView::ResetCat() {
  auto& scheduler = world().scheduler();
  scheduler.cancel(this, kHappyAgain);
  scheduler.cancel(this, kCatReady);
  for (eng::Object* o : {catWhole, mouthHappy, mouthSad})
    if (o) world().tweens().killTarget(o);
  if (catWhole) catWhole->setLocalScale({1, 1, 1});
  if (mouthHappy) Utils::SetAlpha(*mouthHappy, 1);
  if (mouthSad) Utils::SetAlpha(*mouthSad, 0);
  if (catTouch) catTouch->Enable(true);
}

void CabinetView::Close() {
  View::Close();
  ResetCat();
}

}  // namespace mw
