/*
 * Plays the pelican's bob and the trade of a fish for a key. Inventory events decide whether the
 * fish's target or the bird's own touchable lies in front, and component actions then lead to Bob
 * or Feed. Feed starts the mouth and fish animations and schedules GiveKey, which hides the fish
 * and collects the key.
 */
#include "game/levels/level05/pelican_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/jump_animation.h"
#include "game/scene/scene_ref.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;

namespace {

void SetZ(eng::Object* o, float z) {
  if (!o) return;
  eng::Vec3 p = o->localPosition();
  o->setLocalPosition({p.x, p.y, z});
}

}  // namespace

void PelicanView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("pelicanTarget", &PelicanView::pelicanTarget)
      .required("pelicanSound", &PelicanView::pelicanSound)
      .field("pelicanMouth", &PelicanView::pelicanMouth)
      .field("pelicanWhole", &PelicanView::pelicanWhole)
      .field("peckMask", &PelicanView::peckMask)
      .required("fish", &PelicanView::fish);
}

void PelicanView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  // Every event other than selecting the fish, even collecting something, puts the target behind
  // again.
  bool fishSelected = type == EventManager::InventoryEventType::Select && item && item->type == FISH_ITEM;
  BringTargetForward(fishSelected);
}

void PelicanView::BringTargetForward(bool flag) {
  // The two trade depths, so just one of them is at FRONT_Z at a time.
  SetZ(pelicanTarget.get(), flag ? FRONT_Z : 0);
  if (Touchable* t = pelicanSound.get()) SetZ(&t->object(), flag ? 0 : FRONT_Z);
}

void PelicanView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Action) return;
  if (component->componentId == PELICAN_TARGET)
    Bob();
  else if (component->componentId == PELICAN_PECK)
    Feed();
}

void PelicanView::Bob() {
  eng::Object* whole = Live(pelicanWhole, *this, "pelicanWhole");
  eng::Weak<Touchable> sound = pelicanSound;
  // Holds the touchable weakly because it runs after the tweens, when the object may be gone.
  auto again = [sound] {
    Touchable* t = sound.get();
    if (!t) return;
    // With the fish in hand the next tap is for the fish's target, not for the bird.
    if (Inventory::instance && Inventory::instance->GetSelectedItemType() == FISH_ITEM) return;
    t->Enable(true);
  };
  // With nothing to animate, the touchable is enabled again straight away instead of waiting for a
  // tween that never starts.
  if (!whole) {
    again();
    return;
  }
  // The starting scale is kept so the second tween returns to it exactly: a height of 1 stretches
  // to 1.1 and comes back to 1.
  eng::Vec3 s = whole->localScale();
  eng::Weak<eng::Object> w(whole);
  Utils::ScaleTo(whole, {s.x, s.y * 1.1f, s.z}, BOB_TIME).setEase(eng::Ease::OutQuad).onComplete([w, s, again] {
    if (eng::Object* o = w.get()) Utils::ScaleTo(o, s, BOB_TIME).setEase(eng::Ease::InQuad).onComplete(again);
  });
}

void PelicanView::Feed() {
  fed_ = true;
  if (eng::Object* mouth = Live(pelicanMouth, *this, "pelicanMouth"))
    Utils::RotateLocal(mouth, MOUTH_ANGLE, MOUTH_TIME).setEase(eng::Ease::OutBack);
  JumpAnimation* f = Live(fish, *this, "fish");
  // The fish fades in after its own delay, ahead of the scheduled jump's callback only if the two
  // delays are kept in step.
  if (f) Utils::FadeShown(&f->object(), 1, FISH_FADE_TIME, FISH_FADE_DELAY);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL5_PELICAN_FED, this);
  world().scheduler().invoke(this, "FishJump", JUMP_DELAY, [this] {
    Sounds::Play("Woosh", 0.5f);
    if (JumpAnimation* j = fish.get()) j->Play(nullptr, {}, false);
  });
  // Both delays count from the feeding, not from each other, so changing JUMP_DELAY does not move
  // the key; KEY_DELAY has to leave room for the jump.
  world().scheduler().invoke(this, "GiveKey", KEY_DELAY, [this] { GiveKey(); });
}

void PelicanView::GiveKey() {
  if (eng::Object* mouth = Live(pelicanMouth, *this, "pelicanMouth")) {
    // The sound hangs on the tween's start, so it is heard when the mouth begins to close after
    // CLOSE_DELAY rather than now.
    Utils::RotateLocal(mouth, 0, MOUTH_TIME).setEase(eng::Ease::InBack).setDelay(CLOSE_DELAY).onStart([] {
      Sounds::Play("PlantBite");
    });
  }
  JumpAnimation* f = fish.get();
  // The key flies from where the fish ended up, or from the canvas point (0, 0) if there is no
  // fish.
  eng::Vec2 from = f ? Utils::WorldToCanvasPosition(f->object().position()) : eng::Vec2{};
  if (f) f->object().setActive(false);
  if (Inventory::instance) Inventory::instance->CollectItem(KEY_ITEM, from);
  Utils::Show(Live(peckMask, *this, "peckMask"), true);
}

}  // namespace mw
