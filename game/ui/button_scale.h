// A button that pops in and out by scaling from and back to the size it was laid out with.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class ButtonScale : public eng::Component {
 public:
  eng::Vec3 startScale{1, 1, 1};

  static void describe(eng::Fields& f) {}
  void awake() override;
  void Enable(bool flag);
};

}  // namespace mw
