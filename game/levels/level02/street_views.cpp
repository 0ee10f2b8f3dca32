#include "game/levels/level02/street_views.h"

#include "engine/scene/object.h"
#include "game/scene/break_animation.h"
#include "game/scene/level.h"
#include "game/scene/touchable.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;

namespace {

// Taken, used up or switched off for good.
bool Gone(const BaseComponent* c) { return !c || !c->isEnabled || c->object().isDestroyPending(); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// MarketView

void MarketView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("breakAnim", &MarketView::breakAnim);
}

void MarketView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Action || component->componentId.find(FISH) == std::string::npos) return;
  // Both fish of the stall taken: nothing is left to do here.
  if (--fishAvailable_ <= 0) Enable(false);
}

bool MarketView::onMessage(std::string_view message) {
  if (message != BREAK) return View::onMessage(message);
  if (breakAnim) breakAnim->Play();
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// BalconyView

void BalconyView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("key", &BalconyView::key).field("hammer", &BalconyView::hammer);
}

void BalconyView::Init() {
  key_.reset(key);
  hammer_.reset(hammer);
  key = nullptr;
  hammer = nullptr;
  View::Init();
}

void BalconyView::Close() {
  View::Close();
  auto taken = [](const eng::Weak<Touchable>& t) {
    const Touchable* c = t.get();
    return !c || c->object().isDestroyPending();
  };
  if (taken(key_) && taken(hammer_)) Enable(false);
}

// ---------------------------------------------------------------------------------------------------------
// MailView

void MailView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("mapMailDoor", &MailView::mapMailDoor).field("mapEnvelope", &MailView::mapEnvelope);
}

void MailView::Init() {
  // A piece already on the map removes itself as the components start: the envelope then opens on
  // nothing, and neither it nor its box is worth a hint. (The level sets `level` only after this.)
  if (Level::instance && Level::instance->IsMapPieceCollected()) {
    if (mapMailDoor) mapMailDoor->hasHint = false;
    if (mapEnvelope) {
      mapEnvelope->hasHint = false;
      mapEnvelope->targetObject = nullptr;
      mapEnvelope->targetScript = nullptr;
    }
  }
  View::Init();
}

void MailView::Close() {
  View::Close();
  for (const auto& c : components)
    if (!Gone(c.get())) return;
  Enable(false);
}

void MailView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  // In front of everything while it goes, so the piece seems to come out of it.
  if (component && component->componentId == ENVELOPE && evt == CE::Action)
    component->object().setSortingOrder(ENVELOPE_ORDER);
}

}  // namespace mw
