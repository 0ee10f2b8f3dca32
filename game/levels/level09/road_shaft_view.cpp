/*
 * Opens the shaft in two taps. The latch tap slides the bolt and, after MOVE_TIME, enables the
 * closed grate; the grate tap fades the latch parts out and the open picture in, then enables the
 * way to the canals. Both steps fire their view event as the animation starts, without waiting for
 * its end.
 */
#include "game/levels/level09/road_shaft_view.h"

#include "engine/scene/world.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;

void RoadShaftView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("latch", &RoadShaftView::latch)
      .field("closedShaft", &RoadShaftView::closedShaft)
      .field("latchParts", &RoadShaftView::latchParts)
      .field("openShaft", &RoadShaftView::openShaft)
      .field("canalsInteractable", &RoadShaftView::canalsInteractable);
}

void RoadShaftView::Init() {
  View::Init();
  // Held weakly from here on, because the bolt goes away after its tap; the raw field is cleared
  // so that nothing uses it later.
  latch_.reset(latch);
  latch = nullptr;
}

void RoadShaftView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != BaseComponent::ComponentEventType::Action) return;
  if (component->componentId == LATCH) {
    if (BaseComponent* l = latch_.get()) {
      l->Kill(false);
      Utils::MoveLocal(&l->object(), LATCH_OPEN, MOVE_TIME);
    }
    // Timed on the view: the bolt's own tweens die with it as its fade ends.
    world().scheduler().invoke(this, "UnlockCage", MOVE_TIME, [this] {
      if (closedShaft) closedShaft->Enable(true);
    });
    EventManager::FireViewEvent(VE::LEVEL9_SHAFT_UNLOCKED, this);
  } else if (component->componentId == CAGE_CLOSED) {
    for (auto* part : latchParts)
      if (part) Utils::FadeTo(part, 0, MOVE_TIME);
    eng::TweenHandle shown;
    if (openShaft) shown = Utils::FadeTo(openShaft, 1, MOVE_TIME);
    auto openCanals = [this] {
      if (canalsInteractable) canalsInteractable->Enable(true);
    };
    // Without an open picture there is no tween to wait for, so the canals are enabled at once.
    if (shown.isActive())
      shown.onComplete(openCanals);
    else
      openCanals();
    EventManager::FireViewEvent(VE::LEVEL9_SHAFT_OPENED, this);
  }
}

}  // namespace mw
