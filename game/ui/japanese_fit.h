// Keeps best-fit texts from shrinking too far in Japanese and Chinese, whose glyphs turn unreadable
// long before Latin letters do.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {
class HudText;
}

namespace mw {

class JapaneseFit : public eng::Component {
 public:
  eng::HudText* text = nullptr;  // the object's own text when the scene leaves it out

  static void describe(eng::Fields& f);
  void awake() override;
};

}  // namespace mw
