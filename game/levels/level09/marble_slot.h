// One cup of the marble lock: which marble it holds and which cup its groove leads to.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class MarbleSlot : public eng::Component {
 public:
  int currentMarble = -1;  // index into the lock's marbles, -1 when empty
  int connectedSlot = -1;  // the cup at the other end of this cup's groove, -1 without one

  static void describe(eng::Fields& f) {
    f.field("currentMarble", &MarbleSlot::currentMarble).field("connectedSlot", &MarbleSlot::connectedSlot);
  }
};

}  // namespace mw
