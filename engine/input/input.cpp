/*
 * Replays queued pointer and key events and turns them into callbacks. A press looks for a HUD
 * handler and, independently, for a collider under the pointer, so both can receive it; each
 * target is remembered, and the release goes to those same targets wherever the pointer is by
 * then. The flags that components read describe one step, while the position and the held state
 * carry over between steps.
 */
#include "engine/input/input.h"

#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/input/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace eng {
namespace {
// The nearest handler at or above the hit graphic, as the HUD's pointer events bubble up.
Component* handlerFor(HudGraphic* g) {
  for (Object* o = &g->object(); o; o = o->parent()) {
    for (size_t i = 0; i < o->componentCount(); ++i) {
      Component* c = o->component(i);
      if (c->isLive() && dynamic_cast<PointerHandler*>(c)) return c;
    }
    // Checked after the object's own components, so a handler beside the Canvas is still found but
    // nothing above it is.
    if (o->getComponent<Canvas>()) break;
  }
  return nullptr;
}
bool groupAllows(HudGraphic* g) {
  HudPlacement p;
  return hudPlacement(g->object(), p) && p.interactable;
}
}  // namespace

Vec3 Input::pointerWorld(const World& world) const {
  const Camera* cam = Camera::main(world);
  return cam ? cam->screenToWorld(position_) : Vec3{};
}

bool Input::pointerOverHud(const World& world) const { return !hudRaycast(world, position_).empty(); }

void Input::dispatch(World& world) {
  wentDown_ = wentUp_ = backDown_ = false;
  functionKeys_ = 0;
  while (!pending_.empty()) {
    Event e = pending_.front();
    // Popped before its callbacks run; an event they queue is handled by this same loop.
    pending_.pop_front();
    switch (e.type) {
      case EventType::Move:
        position_ = e.position;
        break;
      case EventType::Down:
        down(world, e.position);
        break;
      case EventType::Up:
        up(world, e.position);
        break;
      case EventType::Back:
        backDown_ = true;
        break;
      case EventType::FunctionKey:
        // The range check keeps the shift within the mask: F5 sets bit 5.
        if (e.key >= 1 && e.key <= 12) functionKeys_ |= 1u << e.key;
        break;
    }
  }
}

void Input::down(World& world, Vec2 p) {
  if (held_) up(world, position_);  // a lost release: close the old touch first
  position_ = p;
  held_ = true;
  wentDown_ = true;
  touchObject_.reset();
  hudPressed_.reset();

  auto hud = hudRaycast(world, p);
  if (!hud.empty()) {
    // Interactability is asked of the graphic that was hit, not of the handler's object further
    // up.
    if (Component* h = handlerFor(hud.front()); h && groupAllows(hud.front())) {
      hudPressed_.reset(h);
      dynamic_cast<PointerHandler*>(h)->onPointerDown();
    }
  }
  if (const Camera* cam = Camera::main(world)) {
    if (Collider* c = overlapPoint(world, cam->screenToWorld(p).xy())) {
      Object& o = c->object();
      touchObject_.reset(&o);
      Weak<Object> alive(&o);
      for (size_t i = 0; i < o.componentCount() && alive; ++i) {
        Component* comp = o.component(i);
        if (comp->isLive()) comp->onTouchDown();
      }
    }
  }
}

void Input::up(World& world, Vec2 p) {
  position_ = p;
  held_ = false;
  wentUp_ = true;
  if (Component* h = hudPressed_.get()) {
    hudPressed_.reset();
    auto* handler = dynamic_cast<PointerHandler*>(h);
    handler->onPointerUp();
    auto hud = hudRaycast(world, p);
    // A click needs the release to resolve to the pressed handler, so sliding from a button onto
    // its child icon still counts. The ray cast follows onPointerUp and sees what that callback
    // changed.
    if (!hud.empty() && handlerFor(hud.front()) == h && h->isLive()) handler->onPointerClick();
  }
  if (Object* o = touchObject_.get()) {
    touchObject_.reset();
    Weak<Object> alive(o);
    for (size_t i = 0; i < o->componentCount() && alive; ++i) {
      Component* comp = o->component(i);
      if (comp->isLive()) comp->onTouchUp();
    }
  }
}

}  // namespace eng
