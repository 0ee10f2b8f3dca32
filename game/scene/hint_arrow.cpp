/*
 * Switches one marker between pointing arrows, a sliding hand and a circling hand. The gestures
 * all start from SetMode(), which undoes the previous one; the slide is left to the SlideArrow
 * component, while update() moves the circling hand frame by frame.
 */
#include "game/scene/hint_arrow.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/scene/effects/hud_pointers.h"

namespace mw {

void HintArrow::describe(eng::Fields& f) { f.field("arrows", &HintArrow::arrows).field("slider", &HintArrow::slider); }

void HintArrow::SetMode(bool point) {
  for (eng::Object* arrow : arrows)
    if (arrow) arrow->setActive(point);
  if (!slider) return;
  slider->setActive(!point);
  // Back to the hand's own slide, whatever gesture it showed last.
  slider->setLocalRotation(0);
  if (turning_) {
    turning_ = false;
    RestartSlide();
  }
}

// SetMode() leaves the scale alone, so a mirrored hand stays mirrored until ShowSlide() or
// ShowTurn() resets it to 1.
void HintArrow::SetSliderScale(float scale) {
  if (slider) slider->setLocalScale({scale, scale, scale});
}

void HintArrow::ShowSlide(eng::Vec2 d) {
  SetMode(false);
  if (!slider || (d.x == 0 && d.y == 0)) return;
  // The scene's slide runs from (-60, 80) to (45, -80) in the hand's frame; turn that frame onto d.
  const float own = std::atan2(-160.0f, 105.0f), wanted = std::atan2(d.y, d.x);
  // A mirrored scale would bend the direction worked out above. The scene's own slide points at
  // about -57 degrees, so d = (1, 0) needs a turn of about +57.
  slider->setLocalScale({1, 1, 1});
  slider->setLocalRotation((wanted - own) * eng::kRadToDeg);
}

void HintArrow::ShowTurn(bool clockwise) {
  SetMode(false);
  if (!slider) return;
  slider->setLocalScale({1, 1, 1});
  turning_ = true;
  clockwise_ = clockwise;
  phase_ = 0;
  auto* slide = slider->getComponent<SlideArrow>();
  eng::Object* hand = slide && slide->image ? slide->image : slider;
  // Must follow SetMode(), which may just have restarted the slide; a tween left on the hand would
  // fight update() over its position.
  world().tweens().killTarget(hand);
}

void HintArrow::update() {
  if (!turning_ || !slider || !slider->activeInHierarchy()) return;
  auto* slide = slider->getComponent<SlideArrow>();
  eng::Object* hand = slide && slide->image ? slide->image : slider;
  // The phase counts turns. It starts at the top, (0, 70); a quarter turn clockwise makes it
  // -0.25, the angle 0 and the position (70, 0).
  phase_ += world().clock().deltaTime * TURN_SPEED * (clockwise_ ? -1.0f : 1.0f);
  const float a = phase_ * 2 * eng::kPi + eng::kPi / 2;
  hand->setLocalPosition({TURN_RADIUS * std::cos(a), TURN_RADIUS * std::sin(a), 0});
}

void HintArrow::RestartSlide() {
  if (auto* slide = slider ? slider->getComponent<SlideArrow>() : nullptr) slide->Play();
}

}  // namespace mw
