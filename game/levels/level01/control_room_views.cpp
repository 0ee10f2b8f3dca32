/*
 * Handles the octopus, the lever's travel and the girl's cheering in the control room views. The
 * octopus loop starts in Init() and renews itself through its tweens. The rest answers events:
 * each handler passes the event to View first, then adds its own reaction. Lowering the water
 * opens the lever's full travel, and the lever's snap at the far end sets off the girl.
 */
#include "game/levels/level01/control_room_views.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level01/girl_animator.h"
#include "game/scene/character.h"
#include "game/scene/slider.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;
using eng::Ease;

// --- ControlRoomView ---

void ControlRoomView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("octopus", &ControlRoomView::octopus).field("girl", &ControlRoomView::girl);
}

void ControlRoomView::Init() {
  View::Init();
  OctopusCycle();
}

void ControlRoomView::OctopusCycle() {
  eng::Object* o = octopus.get();
  if (!o) return;
  // Both moves are set up at once and kept apart by their delays. With d = 5 the octopus comes out
  // from 5 to 5.7 seconds, starts back at 13 and is hidden at 13.3, when a new wait is drawn.
  const float d = eng::random().range(3.0f, 8.0f);
  Utils::MoveLocalXY(o, OCTOPUS_SHOWN, 0.7f, Ease::OutBack, d);
  Utils::MoveLocalXY(o, OCTOPUS_HIDDEN, 0.3f, Ease::InBack, d + 8).onComplete([this] { OctopusCycle(); });
}

void ControlRoomView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL1_SUBMARINE_RAISED) GirlCheers();
}

void ControlRoomView::GirlCheers() {
  // This view holds the animator and looks up the Character beside it; without an animator the
  // state is not changed.
  if (GirlAnimator* g = girl.get()) {
    g->Stop();
    if (auto* character = g->object().getComponent<Character>()) character->SetState(1);
  }
}

// --- ControlPanelView ---

void ControlPanelView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("lever", &ControlPanelView::lever).field("girl", &ControlPanelView::girl);
}

void ControlPanelView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  // Drained, the lever can finally travel all the way down.
  if (type == VE::LEVEL1_WATER_LOWERED)
    if (Slider* l = lever.get()) {
      // Leaves the two ends as snap positions; the upper one, 1, is the value
      // ReceiveComponentEvent() waits for.
      l->snapPositions = {0, 1};
      l->hintEnabled = true;
    }
}

void ControlPanelView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                             const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  // Pulled all the way (the scene declares the rest): the girl cheers.
  if (!component || evt != CE::Snap || component->componentId != LEVER || component->progress != 1) return;
  // Here the Character is held and the animator looked up, so the state changes even when there is
  // no animator to stop.
  if (Character* g = girl.get()) {
    if (auto* animator = g->object().getComponent<GirlAnimator>()) animator->Stop();
    g->SetState(1);
  }
}

}  // namespace mw
