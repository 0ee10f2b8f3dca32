/*
 * Adds level 7's classes to the registry it is given, each under its own class name as a string.
 */
#include "game/levels/level07/register_level07.h"

#include "game/levels/level07/beach_views.h"
#include "game/levels/level07/jukebox.h"
#include "game/levels/level07/jukebox_views.h"
#include "game/levels/level07/level7.h"
#include "game/levels/level07/metal_detector_view.h"
#include "game/levels/level07/shell_game_view.h"
#include "game/levels/level07/ship_door_view.h"

namespace mw {

// The compiler does not check a string against its type, so renaming a class leaves the registered
// name as it was. JukeboxView and DancingView serve as bases and are not added.
void RegisterLevel7Classes(eng::ClassRegistry& r) {
  r.add<Level7>("Level7");
  r.add<BeachView>("BeachView");
  r.add<BodybuilderView>("BodybuilderView");
  r.add<BarView>("BarView");
  r.add<BarbellView>("BarbellView");
  r.add<SunBedView>("SunBedView");
  r.add<TattooView>("TattooView");
  r.add<ShoreView>("ShoreView");
  r.add<ShipDoorView>("ShipDoorView");
  r.add<MetalDetectorView>("MetalDetectorView");
  r.add<ShellGameView>("ShellGameView");
  r.add<Cup>("Cup");
  r.add<DoorButton>("DoorButton");
  r.add<Jukebox>("Jukebox");
}

}  // namespace mw
