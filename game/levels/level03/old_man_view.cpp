/*
 * Keeps the old man shivering until the cured event comes, mirrors the radio's bolts, and plays
 * the scene's two steps when their messages arrive. The glass target and the old man overlap in
 * depth, so inventory events decide which of them lies in front.
 */
#include "game/levels/level03/old_man_view.h"

#include "engine/scene/object.h"
#include "game/inventory/inventory_item.h"
#include "game/levels/level03/tower_bottom_view.h"
#include "game/scene/character.h"
#include "game/scene/jump_animation.h"
#include "game/scene/touchable.h"

namespace mw {

namespace {
void SetLocalZ(eng::Object* o, float z) {
  if (!o) return;
  eng::Vec3 p = o->localPosition();
  p.z = z;
  o->setLocalPosition(p);
}
}  // namespace

void OldManView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("oldMan", &OldManView::oldMan)
      .field("glassTarget", &OldManView::glassTarget)
      .field("thermometer", &OldManView::thermometer)
      .field("radioBolts", &OldManView::radioBolts)
      .field("shake", &OldManView::shake)
      .field("oldManBody", &OldManView::oldManBody);
}

void OldManView::Init() {
  View::Init();
  // From here on the target is reached only through the weak reference; the raw pointer is cleared
  // so that nothing uses it after the target is gone.
  glassTarget_.reset(glassTarget);
  glassTarget = nullptr;
  shiver_.Start(this, oldManBody, shake, SHIVER_VOLUME);
  GlassInFront(false);
}

void OldManView::GlassInFront(bool flag) {
  Touchable* target = glassTarget_.get();
  // The two depths are swapped together: with the glass selected the target is at -10 and the old
  // man at 0, otherwise the reverse.
  SetLocalZ(target ? &target->object() : nullptr, flag ? FRONT_Z : 0);
  SetLocalZ(oldMan ? &oldMan->object() : nullptr, flag ? 0 : FRONT_Z);
}

void OldManView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  // Every event other than selecting the glass, a deselect included, brings the old man back to
  // the front.
  GlassInFront(type == EventManager::InventoryEventType::Select && item && item->type == GLASS_ITEM);
}

void OldManView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == EventManager::ViewEventType::LEVEL3_BOLTS_UPDATED) {
    ShowBolts(radioBolts, data);
  } else if (type == EventManager::ViewEventType::LEVEL3_OLD_MAN_CURED) {
    cureGiven = true;
    shiver_.Stop();
  }
}

bool OldManView::onMessage(std::string_view message) {
  if (message == JUMP_THERMOMETER) {
    if (thermometer) thermometer->Play(&thermometer->object(), {0, 0}, false);
    // The message counts as handled even when there is no thermometer to play.
    return true;
  }
  if (message == SPEAK) {
    if (oldMan) {
      oldMan->SetState(1);
      oldMan->Say();
    }
    return true;
  }
  return View::onMessage(message);
}

}  // namespace mw
