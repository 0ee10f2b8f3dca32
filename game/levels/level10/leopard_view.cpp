/*
 * Drives the leopard's close-up from inventory and component events. Selecting or collecting a
 * steak decides which objects lie in front, and so which of them a tap reaches; the component
 * events that follow lead either to a growl or to the feeding. The flag fed ends the guarding for
 * good, while busy keeps growls from overlapping.
 */
#include "game/levels/level10/leopard_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;

void LeopardView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("steakTarget2", &LeopardView::steakTarget2)
      .required("steakTarget3", &LeopardView::steakTarget3)
      .required("doorBlock", &LeopardView::doorBlock)
      .required("leoExpression1", &LeopardView::leoExpression1)
      .required("leoExpression2", &LeopardView::leoExpression2);
}

namespace {
// Changes z alone, so the object keeps its place on screen. A null component is skipped.
void SetDepth(eng::Component* c, float z) {
  if (!c) return;
  eng::Vec3 p = c->object().localPosition();
  c->object().setLocalPosition({p.x, p.y, z});
}
}  // namespace

// The two sides swap depths: with a steak selected the targets sit at -10 and the block at 0,
// otherwise the targets at 0 and the block at -10.
void LeopardView::BringTargetsToFront(bool flag) {
  SetDepth(steakTarget2.get(), flag ? FRONT_DEPTH : 0);
  SetDepth(steakTarget3.get(), flag ? FRONT_DEPTH : 0);
  SetDepth(doorBlock.get(), flag ? 0 : FRONT_DEPTH);
}

void LeopardView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  using IE = EventManager::InventoryEventType;
  const bool steak = item && (item->type == RAW_STEAK || item->type == COOKED_STEAK);
  // Returns early, since falling through to the last line would send the targets back again.
  if (type == IE::Select && steak) {
    BringTargetsToFront(true);
    return;
  }
  // Cooking swaps the active target: from here on the cooked steak's target answers instead of the
  // raw one's.
  if (type == IE::Collect && item && item->type == COOKED_STEAK) {
    if (Touchable* t = steakTarget3.get()) t->Enable(true);
    if (Touchable* t = steakTarget2.get()) t->Enable(false);
  }
  if (!fed) BringTargetsToFront(false);
}

void LeopardView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                        const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  const std::string& id = component->componentId;
  if (id == DOOR_BLOCK && evt == CE::Action) {
    Growl();
  } else if (id == RAW_STEAK_TARGET) {
    if (evt == CE::Action) {
      // The leopard snarls at the raw steak however often it is offered.
      busy = false;
    } else if (evt == CE::ActionComplete) {
      // The raw steak returns to the inventory from the target's position, and the target is
      // enabled again for another offer.
      Growl();
      if (Inventory* inv = Inventory::instance)
        inv->CollectItem(RAW_STEAK, Utils::WorldToCanvasPosition(component->object().position()));
      component->Enable(true);
    }
  } else if (id == COOKED_STEAK_TARGET && evt == CE::Action && !fed) {
    if (BaseComponent* block = doorBlock.get()) block->Kill(true);
    // Set before the event is fired, so that listeners which look at this view already find it
    // fed.
    fed = true;
    EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL10_LEOPARD_FED, this);
  }
}

void LeopardView::StopExpressions() {
  eng::TweenManager& tweens = world().tweens();
  for (eng::Object* o : {leoExpression1.get(), leoExpression2.get()})
    if (o) tweens.killTarget(o);
}

void LeopardView::Growl() {
  if (busy) return;
  busy = true;
  // Fades left from an earlier growl would fight the new ones over the same two faces.
  StopExpressions();
  Sounds::Play("growl", 1, true);
  eng::Object* calm = leoExpression1.get();
  eng::Object* snarl = leoExpression2.get();
  Utils::FadeShown(calm, 0, GROWL_FADE_TIME);
  Utils::FadeShown(snarl, 1, GROWL_FADE_TIME);
  Utils::FadeShown(calm, 1, GROWL_FADE_TIME, GROWL_HOLD);
  Utils::FadeShown(snarl, 0, GROWL_FADE_TIME, GROWL_HOLD);
  // The fades back start at 1 s and last 0.15 s, ending at 1.15 s; busy clears at 1.25 s, after
  // both faces have settled.
  world().scheduler().invoke(this, "Calm", GROWL_TIME, [this] { busy = false; });
}

void LeopardView::Close() {
  View::Close();
  // The fades must stop before the alphas are set, or a growl cut short would go on changing them.
  StopExpressions();
  if (eng::Object* calm = leoExpression1.get()) Utils::SetAlpha(*calm, fed ? 0 : 1);
  if (eng::Object* snarl = leoExpression2.get()) Utils::SetAlpha(*snarl, 0);
}

}  // namespace mw
