// Moves every sprite under an object forwards or backwards in drawing order by a fixed step.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

class ReorderSpirte : public eng::Component {
 public:
  int increment = 0;

  static void describe(eng::Fields& f) { f.field("increment", &ReorderSpirte::increment); }
  // Hidden sprites are moved too, so they are in place when shown.
  void Reorder();
  bool onMessage(std::string_view message) override;
};

}  // namespace mw
