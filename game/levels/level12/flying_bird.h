// A bird crossing the sky behind the nest, for life: it waits two or three seconds, flies off to the left
// and comes back from where it started, a little lower each pass (and then from the top again).
#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class FlyingBirdController : public eng::Component {
 public:
  static constexpr float FLIGHT_TIME = 6;
  static constexpr float END_X = -10;
  static constexpr float MIN_DROP = 0.1f;
  static constexpr float MAX_DROP = 2.5f;
  // Below this height (world y) the next pass starts from the start height again, so the bird never
  // sinks out of the sky.
  float lowestY = -1;

  static void describe(eng::Fields& f) { f.field("lowestY", &FlyingBirdController::lowestY); }
  void start() override;

 private:
  void Pass();
  eng::Vec3 start_{};
};

}  // namespace mw
