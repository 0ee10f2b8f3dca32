#include "game/levels/level03/old_man_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory_item.h"
#include "game/levels/level03/tower_bottom_view.h"
#include "game/scene/character.h"
#include "game/scene/jump_animation.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;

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
  f.field("openedCurtain", &OldManView::openedCurtain)
      .field("oldMan", &OldManView::oldMan)
      .field("glassTarget", &OldManView::glassTarget)
      .field("thermometer", &OldManView::thermometer)
      .field("radioBolts", &OldManView::radioBolts)
      .field("lidOpened", &OldManView::lidOpened)
      .field("shake", &OldManView::shake)
      .field("oldManBody", &OldManView::oldManBody)
      .field("sickFace", &OldManView::sickFace)
      .field("curedFace", &OldManView::curedFace);
}

void OldManView::Init() {
  View::Init();
  glassTarget_.reset(glassTarget);
  glassTarget = nullptr;
  shiver_.Start(this, oldManBody, shake, SHIVER_VOLUME);
  GlassInFront(false);
}

void OldManView::GlassInFront(bool flag) {
  Touchable* target = glassTarget_.get();
  SetLocalZ(target ? &target->object() : nullptr, flag ? FRONT_Z : 0);
  SetLocalZ(oldMan ? &oldMan->object() : nullptr, flag ? 0 : FRONT_Z);
}

void OldManView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  GlassInFront(type == EventManager::InventoryEventType::Select && item && item->type == GLASS_ITEM);
}

void OldManView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL3_CURTAIN_OPENED:
      Utils::Show(openedCurtain, true);
      break;
    case VE::LEVEL3_BOLTS_UPDATED: {
      std::vector<bool> removed = RemovedBolts(data);
      for (size_t i = 0; i < radioBolts.size() && i < removed.size(); ++i) Utils::Show(radioBolts[i], !removed[i]);
      break;
    }
    case VE::LEVEL3_RADIO_LID_OPENED:
      Utils::Show(lidOpened, true);
      break;
    default:
      break;
  }
}

void OldManView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != GLASS_TARGET) return;
  if (evt == BaseComponent::ComponentEventType::Action) {
    cureGiven = true;
    shiver_.Stop();
    EventManager::FireViewEvent(VE::LEVEL3_OLD_MAN_CURED, this);
  } else if (evt == BaseComponent::ComponentEventType::ActionComplete) {
    world().scheduler().invoke(this, kThanks, THANKS_DELAY, [this] { Thanks(); });
  }
}

void OldManView::Thanks() {
  Sounds::Play("Woosh", 0.7f, true);
  if (thermometer) thermometer->Play(&thermometer->object(), {0, 0}, false);
  Utils::Show(sickFace, false);
  Utils::Show(curedFace, true);
  world().scheduler().invoke(this, kSpeak, SPEAK_DELAY, [this] { Speak(); });
}

void OldManView::Speak() {
  if (!oldMan) return;
  oldMan->SetState(1);
  oldMan->Say();
}

}  // namespace mw
