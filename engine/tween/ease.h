// Easing curves: map the linear progress of a tween (0..1) to the eased progress.
#pragma once
#include <optional>
#include <string_view>

namespace eng {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  // One full swing out and back through the start, sin(2πt): 0 at both ends, +1 at a quarter, -1 at three
  // quarters. Looped, it makes a wobble around the start value towards the end value ("shake" easing).
  Shake,
};

constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in [0, 1] (t is clamped). Back uses overshootOrAmplitude as its overshoot; Elastic
// uses it as the amplitude (values below 1 count as 1) and period as its period (0 picks 0.3, or 0.45 for
// InOut). Every curve except Shake gives exactly 0 at t = 0 and 1 at t = 1.
float evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

// Scene data names eases by their enumerator spelling ("OutBack", "InOutSine", "Linear"); exact match only, so
// the scene checker reports a misspelling instead of the game silently picking some other curve.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace eng
