// The little movers of Level 2's street: the boy hopping on the floor lid while he plays ball (and
// running off after the ball once the monkey has thrown it away), and the lid rattling under his feet.
#pragma once
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class BoyAnimator : public eng::Component {
 public:
  // Seconds of one hop and its height (world units) while he plays.
  float hopPeriod = 0.8f;
  float hopHeight = 0.12f;
  // Where he runs when the ball is thrown away (local x), and how fast (units a second).
  float runToX = -9;
  float runSpeed = 5;

  static void describe(eng::Fields& f);
  // The animator's parameters by name: "bananaGiven" sends him after the ball.
  void SetBool(std::string_view name, bool value);
  bool running() const { return running_; }

  void awake() override;
  void update() override;

 private:
  eng::Vec3 rest_{};
  float phase_ = 0;
  bool running_ = false;
};

// Rattles its object about its centre: a quick uneven wobble of a few degrees. Disable it to stop.
class LidShake : public eng::Component {
 public:
  float angle = 3;
  float speed = 11;

  static void describe(eng::Fields& f);
  void update() override;

 private:
  float phase_ = 0;
};

}  // namespace mw
