// Light rays that turn continuously about the view axis.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

class Rays : public eng::Component {
 public:
  float speed = -180;  // the object turns by -speed degrees a second: the default is half a turn
                       // a second, counter-clockwise

  static void describe(eng::Fields& f) { f.field("speed", &Rays::speed); }
  void start() override { angle_ = object().localRotation(); }
  void update() override;

 private:
  // Kept in double and wrapped to one turn, so hours of turning leave no error in the angle.
  double angle_ = 0;
};

}  // namespace mw
