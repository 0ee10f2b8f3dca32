// A pendulum (the spider on its thread): it swings back and forth about its pivot, losing a share of
// its swing each time it turns, and can be pushed further the way it is going.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class Swing : public eng::Component {
 public:
  float swingLoss = 0.8f;
  float minAngle = -90;
  float maxAngle = 90;
  float smoothTime = 0.1f;
  // The angle the pendulum is heading for, in degrees; the scene's value starts it swinging.
  float targetAngle = 0;

  static void describe(eng::Fields& f) {
    f.field("swingLoss", &Swing::swingLoss)
        .field("minAngle", &Swing::minAngle)
        .field("maxAngle", &Swing::maxAngle)
        .field("smoothTime", &Swing::smoothTime)
        .field("targetAngle", &Swing::targetAngle);
  }

  // Pushes the target by `amount` degrees in the direction it is swinging (its sign; 0 counts as
  // positive), within minAngle..maxAngle.
  void Push(float amount);
  float angle() const { return angle_; }

  void start() override;
  void update() override;

 private:
  float angle_ = 0;
  float velocity_ = 0;
};

}  // namespace mw
