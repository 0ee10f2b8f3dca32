#include "engine/time/clock.h"

#include <algorithm>

namespace eng {

void Clock::advance(float dt) {
  // The negated comparison also sends NaN to 0.
  deltaTime = !(dt > 0) ? 0.0f : std::min(dt, std::max(maxDeltaTime, 0.0f));
  time += deltaTime;
  ++frameCount;
}

}  // namespace eng
