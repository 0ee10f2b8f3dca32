/*
 * Ties each Level 13 class name used in scene data to its C++ class: the level, its views and the
 * sliding block.
 */
#include "game/levels/level13/register_level13.h"

#include "game/levels/level13/camera_view.h"
#include "game/levels/level13/film_set_views.h"
#include "game/levels/level13/level13.h"
#include "game/levels/level13/trailer_lock_view.h"
#include "game/levels/level13/wooden_block_view.h"

namespace mw {

// WoodenBlock is registered beside its board because the scene declares the blocks as objects of
// their own.
void RegisterLevel13Classes(eng::ClassRegistry& r) {
  r.add<Level13>("Level13");
  r.add<MovieSetView>("MovieSetView");
  r.add<CameraView>("CameraView");
  r.add<TrailerView>("TrailerView");
  r.add<WoodenBlockView>("WoodenBlockView");
  r.add<TrailerLockView>("TrailerLockView");
  r.add<ActressView>("ActressView");
  r.add<MonkeyDirectorView>("MonkeyDirectorView");
  r.add<BlockedCaveView>("BlockedCaveView");
  r.add<CrashedPlaneView>("CrashedPlaneView");
  r.add<WoodenBlock>("WoodenBlock");
}

}  // namespace mw
