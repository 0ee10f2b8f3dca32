#include "game/levels/level03/under_sink_view.h"

#include "engine/scene/object.h"
#include "game/scene/utils.h"

namespace mw {

void UnderSinkView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("openedCurtain", &UnderSinkView::openedCurtain)
      .field("screwdriver", &UnderSinkView::screwdriver)
      .field("glass", &UnderSinkView::glass);
}

void UnderSinkView::Init() {
  View::Init();
  screwdriver_.reset(screwdriver);
  glass_.reset(glass);
  screwdriver = glass = nullptr;
}

void UnderSinkView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != CURTAIN || evt != BaseComponent::ComponentEventType::Action) return;
  if (openedCurtain) {
    openedCurtain->setActive(true);
    Utils::SetAlpha(*openedCurtain, 0);
    Utils::FadeTo(openedCurtain, 1, CURTAIN_FADE);
  }
  for (BaseComponent* c : {screwdriver_.get(), glass_.get()}) {
    if (!c) continue;
    c->object().setActive(true);
    c->Enable(true);
  }
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_CURTAIN_OPENED, this);
}

void UnderSinkView::Close() {
  View::Close();
  for (auto& c : components)
    if (c.get()) return;
  Enable(false);
}

}  // namespace mw
