// The electric box in close-up: the key opens its door; the fuse then goes into the empty socket, the
// green lamp lights and power runs up the tower. Nothing is left to do here after that. All of it is
// declared in the scene.
#pragma once
#include "game/scene/view.h"

namespace mw {

class PowerView : public View {
 public:
  static constexpr const char* KEY_TARGET = "keyTarget";
  static constexpr const char* FUSE_TARGET = "fuseTarget";
};

}  // namespace mw
