// A smashed object: four to seven fragments fly up from it and fall out of the picture, each spinning
// two turns either way or not at all.
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class BreakAnimation : public eng::Component {
 public:
  // Fragment templates (at least six), each carrying a JumpAnimation.
  std::vector<eng::Object*> fragments;
  float time = 0.3f;

  static void describe(eng::Fields& f) {
    f.field("fragments", &BreakAnimation::fragments).field("time", &BreakAnimation::time);
  }
  void validate(eng::ValidationReport& report) const override;

  void Play();
};

}  // namespace mw
