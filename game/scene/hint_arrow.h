// The marker the HUD places over whatever a hint or the tutorial points at: pointing arrows for a tap,
// or a sliding hand for a drag.
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class HintArrow : public eng::Component {
 public:
  std::vector<eng::Object*> arrows;  // shown in point mode
  eng::Object* slider = nullptr;     // the sliding hand, shown otherwise

  static void describe(eng::Fields& f);

  void SetMode(bool point = false);
  // A negative scale mirrors the hand (the tutorial slides it the other way).
  void SetSliderScale(float scale = 1);
};

}  // namespace mw
