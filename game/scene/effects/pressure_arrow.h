// A gauge needle that eases towards its value and can tremble.
//
// The easing advances once per frame, not per second (a fixed fraction 1/easing of the remaining gap each
// frame), tuned for the 60 frames a second the game runs at.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

class PressureArrow : public eng::Component {
 public:
  float startAngle = 0;     // degrees at value 0
  float endAngle = 0;       // degrees at maxValue
  float angleDistance = 0;  // endAngle - startAngle, taken at start
  float value = 0;
  float maxValue = 40;
  float renderValue = 0;  // the value the needle shows now
  float easing = 10;      // frames' worth of smoothing; 1 follows at once
  float percent = 0;
  bool shake = false;  // trembles by a whole degree in [-2, 1] every frame

  static void describe(eng::Fields& f);

  void SetValue(float n);

  void start() override { angleDistance = endAngle - startAngle; }
  void update() override;
};

}  // namespace mw
