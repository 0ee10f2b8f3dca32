#include "game/levels/level09/canals_view.h"

#include "game/levels/level09/swing.h"
#include "game/scene/level.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

void CanalsView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("candle", &CanalsView::candle)
      .field("openedCabinet", &CanalsView::openedCabinet)
      .field("map", &CanalsView::map)
      .field("spider", &CanalsView::spider);
}

void CanalsView::Init() {
  // Taken before the components initialise: a map piece already on the map removes itself then.
  candle_.reset(candle);
  map_.reset(map);
  candle = nullptr;
  map = nullptr;
  View::Init();
}

void CanalsView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != BaseComponent::ComponentEventType::Action) return;
  if (component->componentId == OPEN_CABINET) {
    if (Touchable* c = candle_.get()) {
      c->Enable(true);
      Utils::FadeTo(&c->object(), 1, FADE_TIME);
    }
    if (openedCabinet) Utils::FadeTo(openedCabinet, 1, FADE_TIME);
    Touchable* m = map_.get();
    bool collected = level ? level->IsMapPieceCollected() : false;
    if (m && !collected && !m->object().isDestroyPending()) {
      Utils::FadeTo(&m->object(), 1, FADE_TIME);
      m->Enable(true);
    }
  } else if (component->componentId == SPIDER && spider) {
    spider->Push(SPIDER_PUSH);
  }
}

}  // namespace mw
