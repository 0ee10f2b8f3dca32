/*
 * Lets an object be dragged inside a rectangle, smoothing it towards a heading that the finger
 * sets. update moves the object while doUpdate is on, also after release, so it glides on to the
 * last heading. A touch that never moved far enough sideways can count as a tap, and OnTap then
 * takes over the position with a tween until the nudge ends.
 */
#include "game/scene/draggable.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"

namespace mw {

void Draggable::describe(eng::Fields& f) {
  BaseComponent::describe(f);
  f.field("minX", &Draggable::minX)
      .field("maxX", &Draggable::maxX)
      .field("minY", &Draggable::minY)
      .field("maxY", &Draggable::maxY)
      .field("smoothing", &Draggable::smoothing)
      .field("soundId", &Draggable::soundId)
      .field("reactOnTap", &Draggable::reactOnTap)
      .field("threshHold", &Draggable::threshHold);
}

void Draggable::Init() {
  BaseComponent::Init();
  position = object().position();
}

void Draggable::onTouchDown() {
  if (!isEnabled || IsPointerOverUIObject()) return;
  dragging = true;
  moved_ = false;
  startPosition_ = object().position();
  offset_ = object().position() - FingerWorld(world(), FINGER_DEPTH);
  DispatchEvent(ComponentEventType::Start);
  // A dragged object has been found; it is not hinted again.
  hintEnabled = false;
  RunHintCheck(this);
}

void Draggable::update() {
  // Before Init there is no heading yet; a view that never initialised us must not pull us anywhere.
  if (!IsInited() || !doUpdate) return;
  if (dragging) {
    eng::Vec3 p = FingerWorld(world(), FINGER_DEPTH) + offset_;
    // std::clamp requires minX <= maxX and minY <= maxY; scene data must keep that order.
    p.x = std::clamp(p.x, minX, maxX);
    p.y = std::clamp(p.y, minY, maxY);
    position = p;
    // Only sideways travel counts: with threshHold 0.5, going from x = 1 to 1.6 makes this a drag,
    // while a purely vertical pull still ends as a tap.
    if (std::fabs(position.x - startPosition_.x) > threshHold) {
      startPosition_ = position;
      moved_ = true;
    }
  }
  object().setPosition(
      eng::smoothDamp(object().position(), position, velocity_, smoothing, eng::kNoSpeedLimit, world().deltaTime()));
}

// A later touch-up then returns early, without Stop, tap or sound.
void Draggable::onDisable() { dragging = false; }

void Draggable::onTouchUp() {
  if (!dragging) return;
  dragging = false;
  DispatchEvent(ComponentEventType::Stop);
  // A Stop listener may have disabled the component; then neither nudge nor sound follows.
  if (!isEnabled) return;
  if (!moved_ && reactOnTap) OnTap();
  if (soundId != "none") Sounds::Play(soundId, 1, false);
  moved_ = false;
}

void Draggable::OnTap() {
  // Refuses a second nudge during the first, which would save the zeroed smoothing as the value to
  // restore.
  if (!doUpdate) return;
  position = object().position();
  // update would otherwise pull the object back against the tween.
  doUpdate = false;
  tapSmoothing_ = smoothing;
  smoothing = 0;
  eng::Object* obj = &object();
  auto getX = [obj] { return obj->position().x; };
  auto setX = [obj](float x) {
    eng::Vec3 p = obj->position();
    p.x = x;
    obj->setPosition(p);
  };
  auto& tweens = world().tweens();
  // Keyed by this component, so the nudge dies with it.
  auto out = tweens.to<float>(this, getX, setX, position.x + TAP_DISTANCE, TAP_HALF_DURATION);
  out.setEase(eng::Ease::OutCubic);
  auto back = tweens.to<float>(this, getX, setX, position.x, TAP_HALF_DURATION);
  back.setEase(eng::Ease::InCubic);
  tweens.sequence(this).append(out).append(back).onComplete([this] {
    doUpdate = true;
    smoothing = tapSmoothing_;
  });
}

}  // namespace mw
