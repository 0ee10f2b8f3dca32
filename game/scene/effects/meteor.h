// An object that flies, again and again, in a straight line from a start point to an end point, speeding
// up as it goes, and shakes the level when it lands.
//
// The speed-up is per frame, not per second: the velocity grows by the factor `acceleration` once every
// frame, tuned for the 60 frames a second the game runs at; the motion itself is per second.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

class Meteor : public eng::Component {
 public:
  eng::Vec3 startPosition{};  // local
  eng::Vec3 endPosition{};
  float speed = 5;     // units a second at launch
  float waitTime = 5;  // seconds between a landing and the next launch (and before the first
                       // without startAtOnce)
  bool shake = true;
  bool startAtOnce = true;  // scene field "start"
  float acceleration = 1.01f;
  float shakeScale = 1;

  static void describe(eng::Fields& f);

  void StartFlying();
  bool flying() const { return run_.flying; }
  eng::Vec2 velocity() const { return run_.velocity; }

  void start() override;
  void update() override;

 private:
  void Land();

  struct Run {
    eng::Vec3 position{};
    eng::Vec2 velocity{};
    float angle = 0;  // radians
    bool flying = false;
  };
  Run run_;
};

}  // namespace mw
