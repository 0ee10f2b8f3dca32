#include "game/levels/level03/cabinet_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/scene/rotator.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

void CabinetView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("catTouch", &CabinetView::catTouch)
      .field("mouthHappy", &CabinetView::mouthHappy)
      .field("mouthSad", &CabinetView::mouthSad)
      .field("catWhole", &CabinetView::catWhole)
      .field("lockRotator", &CabinetView::lockRotator)
      .field("catDelay", &CabinetView::catDelay);
}

void CabinetView::Init() {
  View::Init();
  ResetCat();
}

void CabinetView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                        const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != DOOR_LOCK || !lockRotator) return;
  using CE = BaseComponent::ComponentEventType;
  if (evt == CE::Update && lockRotator->isEnabled &&
      lockRotator->currentAngle >= lockRotator->maxAngle - LOCK_THRESHOLD) {
    lockRotator->Enable(false);
    EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_CABINET_UNLOCKED, this);
  } else if (evt == CE::Stop) {
    lockRotator->targetAngle = lockRotator->currentAngle >= SPRING_ANGLE ? OPEN_ANGLE : CLOSED_ANGLE;
  }
}

void CabinetView::ResetCat() {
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
