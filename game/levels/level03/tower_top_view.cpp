/*
 * Lights the room once power, cable and bulb are all there. Two view events set the power and
 * cable flags, the bulb is read from the scene object, and each change runs TestLight again, so
 * the three may come in any order.
 */
#include "game/levels/level03/tower_top_view.h"

#include "engine/scene/object.h"
#include "game/audio/sounds.h"
#include "game/scene/level.h"

namespace mw {

void TowerTopView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("lampOff", &TowerTopView::lampOff);
}

// Reads the object's own active flag, so a fitted bulb counts even while a parent is hidden.
bool TowerTopView::LampSet() const { return lampOff && lampOff->activeSelf(); }

void TowerTopView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == EventManager::ViewEventType::LEVEL3_FUSE_USED) {
    powerOn = true;
    TestLight();
  } else if (type == EventManager::ViewEventType::LEVEL3_CABLE_PLUGGED) {
    cablePlugged = true;
    TestLight();
  }
}

void TowerTopView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                         const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (component && component->componentId == LAMP_TARGET && evt == BaseComponent::ComponentEventType::ActionComplete)
    TestLight();
}

void TowerTopView::TestLight() {
  if (lightOn || !powerOn || !cablePlugged || !LampSet()) return;
  // Set before the event is fired, so the light event goes out once even if TestLight runs again.
  lightOn = true;
  if (level && level->currentView == this) Sounds::Play("MotorClicking", 1, false);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_LIGHT_ACTIVATED, this);
}

}  // namespace mw
