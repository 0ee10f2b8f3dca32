/*
 * Pushes the spider's swing by SPIDER_PUSH each time the spider component reports an Action; other
 * component events get only the base view's handling.
 */
#include "game/levels/level09/canals_view.h"

#include "game/levels/level09/swing.h"

namespace mw {

void CanalsView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("spider", &CanalsView::spider);
}

void CanalsView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (component && evt == BaseComponent::ComponentEventType::Action && component->componentId == SPIDER)
    if (Swing* s = spider.get()) s->Push(SPIDER_PUSH);
}

}  // namespace mw
