#include "game/scene/effects/wave.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"

namespace mw {

void Wave::describe(eng::Fields& f) {
  f.field("lengthOfLineRenderer", &Wave::lengthOfLineRenderer)
      .field("lr", &Wave::lr)
      .field("amplitude", &Wave::amplitude)
      .field("speed", &Wave::speed)
      .field("frequency", &Wave::frequency)
      .field("targetAmplitude", &Wave::targetAmplitude)
      .field("targetPosition", &Wave::targetPosition);
}

void Wave::Init() {
  if (!lr) lr = object().getComponent<eng::LineRenderer>();
  if (!lr) return;
  // The line's height in the space its points are drawn in: a local line is centred on its object.
  targetPosition.y = lr->useWorldSpace ? lr->object().position().y : 0.0f;
  lr->points.assign(static_cast<size_t>(std::max(0, lengthOfLineRenderer)), eng::Vec2{});
  targetAmplitude = amplitude;
  run_.inited = true;
}

void Wave::update() {
  if (!run_.inited || !lr) return;
  amplitude =
      eng::smoothDamp(amplitude, targetAmplitude, run_.amplitudeRate, 0.1f, eng::kNoSpeedLimit, world().deltaTime());
  Apply();
}

void Wave::Apply() {
  lr->points.resize(static_cast<size_t>(std::max(0, lengthOfLineRenderer)));
  // The phase comes from the world clock itself, so the wave never drifts however long it runs.
  double phase = world().time() * static_cast<double>(speed);
  for (size_t i = 0; i < lr->points.size(); ++i) {
    float fi = static_cast<float>(i);
    float y = amplitude * static_cast<float>(std::sin(phase + static_cast<double>(i)));
    lr->points[i] = {targetPosition.x + frequency * fi, targetPosition.y + y};
  }
}

}  // namespace mw
