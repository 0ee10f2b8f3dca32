// The cupboard under the sink: a curtain hides the screwdriver and an empty glass (declared in the scene).
// Once both are taken the cupboard has nothing more to show and closes for good.
#pragma once
#include "game/scene/view.h"

namespace mw {

class UnderSinkView : public View {
 public:
  static constexpr const char* CURTAIN = "curtain";

  void Close() override;
};

}  // namespace mw
