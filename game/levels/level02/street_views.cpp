#include "game/levels/level02/street_views.h"

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "game/audio/sounds.h"
#include "game/scene/break_animation.h"
#include "game/scene/level.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;

namespace {

bool Gone(const BaseComponent* c) { return !c || !c->isEnabled || c->object().isDestroyPending(); }

// Shows a hidden object from transparent to opaque.
void FadeIn(eng::Object* o, float time) {
  if (!o) return;
  if (!o->activeSelf()) {
    Utils::SetAlpha(*o, 0);
    o->setActive(true);
  }
  Utils::FadeTo(o, 1, time);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// FloorLidView

void FloorLidView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("fishItem", &FloorLidView::fishItem)
      .field("doorOpened", &FloorLidView::doorOpened)
      .field("pinkFish", &FloorLidView::pinkFish)
      .field("violetFish", &FloorLidView::violetFish);
}

void FloorLidView::Init() {
  fishItem_.reset(fishItem);
  fishItem = nullptr;
  View::Init();
  // Under the lid until it is slid away.
  if (Touchable* fish = fishItem_.get()) fish->Enable(false);
}

void FloorLidView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component->componentId == LID && evt == CE::Snap && component->progress >= 1) {
    component->Enable(false);
    if (Touchable* fish = fishItem_.get()) fish->Enable(true);
    EventManager::FireViewEvent(VE::LEVEL2_FLOOR_LID_MOVED, this);
  } else if (component->componentId == FISH && evt == CE::Action) {
    Enable(false);
  }
}

void FloorLidView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL2_VIOLET_FISH_PUT) Utils::Show(violetFish, true);
  if (type == VE::LEVEL2_PINK_FISH_PUT) Utils::Show(pinkFish, true);
  if (type == VE::LEVEL2_TOWER_DOOR_OPENED) Utils::Show(doorOpened, true);
}

// ---------------------------------------------------------------------------------------------------------
// MarketView

void MarketView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("brokenPieces", &MarketView::brokenPieces).field("breakAnim", &MarketView::breakAnim);
}

void MarketView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component->componentId == VASE) {
    if (evt == CE::Action) {
      EventManager::FireViewEvent(VE::LEVEL2_AMPHORA_BROKEN, this);
    } else if (evt == CE::ActionComplete) {
      if (breakAnim) breakAnim->Play();
      FadeIn(brokenPieces, PIECES_FADE_TIME);
    }
  } else if (evt == CE::Action && component->componentId.find(FISH) != std::string::npos) {
    // Both fish of the stall taken: nothing is left to do here.
    if (--fishAvailable_ <= 0) Enable(false);
  }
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
  // The key lies under the newspaper.
  if (Touchable* k = key_.get()) k->Enable(false);
}

void BalconyView::Close() {
  View::Close();
  auto taken = [](const eng::Weak<Touchable>& t) {
    const Touchable* c = t.get();
    return !c || c->object().isDestroyPending();
  };
  if (taken(key_) && taken(hammer_)) Enable(false);
}

void BalconyView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != NEWSPAPER || evt != CE::Snap || component->progress < 1) return;
  component->Kill(false, true);
  if (Touchable* k = key_.get()) k->Enable(true);
}

// ---------------------------------------------------------------------------------------------------------
// BalconyLadderView

void BalconyLadderView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("brokenPieces", &BalconyLadderView::brokenPieces);
}

void BalconyLadderView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL2_AMPHORA_BROKEN) Utils::Show(brokenPieces, true);
}

// ---------------------------------------------------------------------------------------------------------
// MailView

void MailView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("mapMailDoor", &MailView::mapMailDoor).field("mapEnvelope", &MailView::mapEnvelope);
}

void MailView::Init() {
  // A piece already on the map removes itself as the components start: the envelope then opens on
  // nothing, and neither it nor its box is worth a hint.
  // The level sets `level` only after the views' set-up.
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
  if (!component) return;
  const std::string& id = component->componentId;
  if ((id == LOCKED_BOX && evt == CE::ActionComplete) ||
      (evt == CE::Action && id != LOCKED_BOX && id.find(MAIL_BOX) != std::string::npos)) {
    OpenBox(dynamic_cast<Touchable*>(component));
  } else if (id == ENVELOPE && evt == CE::Action) {
    // In front of everything while it goes, so the piece seems to come out of it.
    component->object().setSortingOrder(ENVELOPE_ORDER);
  }
}

void MailView::OpenBox(Touchable* door) {
  Sounds::Play("gateOpenSmall", 1, true);
  if (door) FadeIn(door->targetObject, DOOR_FADE_TIME);
}

}  // namespace mw
