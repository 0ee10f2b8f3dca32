/*
 * Setting the gauge and drawing it are separate: SetValue only stores a target, and update moves
 * the smoothed renderValue towards it, then turns percent and angleDistance into the object's
 * rotation.
 */
#include "game/scene/effects/pressure_arrow.h"

#include <algorithm>

#include "engine/core/random.h"

namespace mw {

void PressureArrow::describe(eng::Fields& f) {
  f.field("startAngle", &PressureArrow::startAngle)
      .field("endAngle", &PressureArrow::endAngle)
      .field("angleDistance", &PressureArrow::angleDistance)
      .field("value", &PressureArrow::value)
      .field("maxValue", &PressureArrow::maxValue)
      .field("renderValue", &PressureArrow::renderValue)
      .field("easing", &PressureArrow::easing)
      .field("percent", &PressureArrow::percent)
      .field("shake", &PressureArrow::shake);
}

// The inner max keeps the bounds in order, as clamp requires, when maxValue is negative.
void PressureArrow::SetValue(float n) { value = std::clamp(n, 0.0f, std::max(0.0f, maxValue)); }

// With easing 10, maxValue 40, value 40 and renderValue 0, one frame gives renderValue 4 and
// percent 0.1.
void PressureArrow::update() {
  // Below 1 the step would overshoot and swing ever wider; 0 would divide by zero.
  renderValue += (value - renderValue) / std::max(easing, 1.0f);
  percent = maxValue > 0 ? renderValue / maxValue : 0;
  float angle = startAngle + percent * angleDistance;
  if (shake) angle += static_cast<float>(eng::random().range(0, 4) - 2);
  object().setLocalRotation(angle);
}

}  // namespace mw
