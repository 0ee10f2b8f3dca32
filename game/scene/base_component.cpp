#include "game/scene/base_component.h"

#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/input/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/scene/level.h"
#include "game/scene/utils.h"

namespace mw {

void BaseComponent::describe(eng::Fields& f) {
  f.field("isEnabled", &BaseComponent::isEnabled)
      .field("isActive", &BaseComponent::isActive)
      .field("hasHint", &BaseComponent::hasHint)
      .field("doUpdate", &BaseComponent::doUpdate)
      .field("isUI", &BaseComponent::isUI)
      .field("hintEnabled", &BaseComponent::hintEnabled)
      .field("disableHintOnTap", &BaseComponent::disableHintOnTap)
      .field("checkForDuplicates", &BaseComponent::checkForDuplicates)
      .field("progress", &BaseComponent::progress)
      .field("currentProgress", &BaseComponent::currentProgress)
      .field("value", &BaseComponent::value)
      .field("minValue", &BaseComponent::minValue)
      .field("maxValue", &BaseComponent::maxValue)
      .field("listeners", &BaseComponent::listeners)
      .field("componentId", &BaseComponent::componentId);
}

IComponentEventReceiver* BaseComponent::ReceiverOn(eng::Object* object, eng::Component** owner) {
  if (!object) return nullptr;
  for (size_t i = 0; i < object->componentCount(); ++i) {
    eng::Component* c = object->component(i);
    if (auto* r = dynamic_cast<IComponentEventReceiver*>(c)) {
      if (owner) *owner = c;
      return r;
    }
  }
  return nullptr;
}

void BaseComponent::Init() {
  collider = object().getComponent<eng::Collider>();
  if (!collider) {
    // A touch area fitted to the picture; objects without one get a unit square.
    auto* box = object().addComponent<eng::BoxCollider>();
    if (auto* sprite = object().getComponent<eng::Sprite>()) {
      eng::Rect b = sprite->localBounds();
      if (b.w > 0 && b.h > 0) {
        box->size = {b.w, b.h};
        box->offset = b.center();
      }
    }
    collider = box;
  }
  UpdateCollider();

  listenerScripts.assign(listeners.size(), nullptr);
  listenerOwners_.assign(listeners.size(), {});
  for (size_t i = 0; i < listeners.size(); ++i) {
    eng::Component* owner = nullptr;
    listenerScripts[i] = ReceiverOn(listeners[i], &owner);
    listenerOwners_[i].reset(owner);
  }

  if (componentId.empty()) componentId = object().name();
  inited_ = true;
}

void BaseComponent::DispatchEvent(ComponentEventType type, const Value& data) {
  if (!inited_) return;
  const Value sent = data.IsNone() ? Value(value) : data;
  for (size_t i = 0; i < listenerScripts.size(); ++i) {
    if (listenerScripts[i] && listenerOwners_[i]) listenerScripts[i]->ReceiveComponentEvent(this, type, sent);
  }
  // By index: a receiver may add receivers while it hears the event.
  for (size_t i = 0; i < addedReceivers_.size(); ++i) {
    AddedReceiver r = addedReceivers_[i];
    if (r.owner) r.receiver->ReceiveComponentEvent(this, type, sent);
  }
  if (type == ComponentEventType::Update) return;
  // The hint check must never break the component that reported.
  try {
    if (Level::instance) Level::instance->HintEvent(this);
  } catch (const std::exception& e) {
    eng::log(std::string("HintEvent failed: ") + e.what());
  } catch (...) {
    eng::log("HintEvent failed");
  }
}

void BaseComponent::AddReceiver(IComponentEventReceiver* receiver, eng::Component* owner) {
  if (!receiver || !owner) return;
  for (auto& r : addedReceivers_)
    if (r.receiver == receiver && r.owner.get() == owner) return;
  addedReceivers_.push_back({receiver, eng::Weak<eng::Component>(owner)});
}

void BaseComponent::Enable(bool flag, bool keepUpdating) {
  isEnabled = flag;
  doUpdate = keepUpdating;
  UpdateCollider();
  OnEnabled(isEnabled);
}

void BaseComponent::Activate(bool flag) {
  isActive = flag;
  UpdateCollider();
}

bool BaseComponent::IsPointerOverUIObject() const {
  if (isUI) return false;
  return world().input().pointerOverHud(world());
}

void BaseComponent::Kill(bool instant, bool killClones) {
  Enable(false);
  if (killClones) KillClones();
  eng::Object* self = &object();
  eng::Weak<eng::Object> w(self);
  if (instant) {
    // Removal takes effect after the current handler: at the end of this step, or in the next one when
    // called between steps (where the engine would free the object at once).
    if (world().inStep())
      self->destroy();
    else
      world().scheduler().invoke(self, "Kill", 0, [w] {
        if (w) w->destroy();
      });
    return;
  }
  Utils::FadeTo(self, 0, KILL_FADE_TIME).setEase(eng::Ease::Linear).onComplete([w] {
    if (w) w->destroy();
  });
}

namespace {
// The HUD canvas an object is drawn on, or none for an object of the world.
const eng::Canvas* CanvasOf(const eng::Object& o) { return o.getComponentInParent<eng::Canvas>(); }
}  // namespace

void BaseComponent::KillClones() {
  eng::Object* self = &object();
  const eng::Canvas* canvas = CanvasOf(*self);
  for (eng::Object* o : world().findAllByName(self->name())) {
    // Copies are objects of the same level scene drawn the same way: the HUD, the bar and the application
    // root share names with level objects ("Background", item ids) and are never copies.
    if (o == self || o->scene() != self->scene() || CanvasOf(*o) != canvas) continue;
    o->destroy();
  }
}

void BaseComponent::UpdateCollider() {
  if (collider) collider->setEnabled(isEnabled && isActive);
}

}  // namespace mw
