// A fish swimming back and forth outside the windows: each run it picks a height, faces its way, waits
// a moment and crosses to the other side, then turns round.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class MoveRoutine : public eng::Component {
 public:
  float leftPos = 0;
  float rightPos = 0;
  float minHeight = 0;
  float maxHeight = 0;
  float time = 10;
  // true: heads for leftPos facing as drawn; false: heads for rightPos mirrored.
  bool direction = true;

  static constexpr float MIN_DELAY = 1;
  static constexpr float MAX_DELAY = 5;

  static void describe(eng::Fields& f);
  void awake() override;

 private:
  void Cycle();

  eng::Vec3 startScale_{1, 1, 1};
};

}  // namespace mw
