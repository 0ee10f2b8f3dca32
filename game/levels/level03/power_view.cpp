/*
 * Turns the use of the key and of the fuse into level events and pictures. For both targets Action
 * fires the event other views listen to, while the visible result waits for ActionComplete. After
 * the fuse the view disables itself, and the lamp's fade is started last.
 */
#include "game/levels/level03/power_view.h"

#include "engine/scene/object.h"
#include "game/audio/sounds.h"
#include "game/scene/utils.h"

namespace mw {

namespace {
// Shows the object see-through, then fades it in.
eng::TweenHandle FadeIn(eng::Object* o, float time) {
  if (!o) return {};
  o->setActive(true);
  // Alpha goes to zero before the fade begins, otherwise the object would start out at whatever
  // alpha it had.
  Utils::SetAlpha(*o, 0);
  return Utils::FadeTo(o, 1, time);
}
}  // namespace

void PowerView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("openedDoor", &PowerView::openedDoor)
      .field("openedDoorInner", &PowerView::openedDoorInner)
      .field("greenLamp", &PowerView::greenLamp);
}

void PowerView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                      const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  using CE = BaseComponent::ComponentEventType;
  using VE = EventManager::ViewEventType;
  const std::string& id = component->componentId;
  if (id == KEY_TARGET) {
    if (evt == CE::Action) {
      EventManager::FireViewEvent(VE::LEVEL3_ELECTRIC_BOX_OPENED, this);
    } else if (evt == CE::ActionComplete) {
      // The sound hangs on the tween's start, so it is heard when the delay is over and the door
      // begins to appear.
      FadeIn(openedDoor, DOOR_FADE).setDelay(DOOR_DELAY).onStart([] { Sounds::Play("openGateSmall", 0.8f, false); });
      FadeIn(openedDoorInner, DOOR_FADE).setDelay(DOOR_DELAY);
    }
  } else if (id == FUSE_TARGET) {
    if (evt == CE::Action) {
      EventManager::FireViewEvent(VE::LEVEL3_FUSE_USED, this);
    } else if (evt == CE::ActionComplete) {
      Sounds::Play("ElectricClick", 1, false);
      Enable(false);
      FadeIn(greenLamp, LAMP_FADE);
    }
  }
}

}  // namespace mw
