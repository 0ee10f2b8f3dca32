// A light that goes out for a blink now and then: every so many whole seconds it drops to scale 0 and
// comes back 0.05 s later.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

class FlickeringLight : public eng::Component {
 public:
  int minFlickTime = 10;  // seconds between flicks: a whole number in [min, max)
  int maxFlickTime = 40;
  double lastTime = 0;
  float speed = 0;  // seconds until the next flick (drawn at start and after each flick)
  eng::Vec3 normalSize{1, 1, 1};

  static void describe(eng::Fields& f);
  void start() override;
  void update() override;
};

}  // namespace mw
