/*
 * Ties each class the level's scene data may name to the string it is looked up by. The strings
 * equal the C++ class names, and a class added to the level needs its own line here under the name
 * the scene uses.
 */
#include "game/levels/level11/register_level11.h"

#include "game/levels/level11/camp_views.h"
#include "game/levels/level11/level11.h"
#include "game/levels/level11/maze_slider_view.h"
#include "game/levels/level11/tile_lock_view.h"
#include "game/levels/level11/totem_view.h"

namespace mw {

void RegisterLevel11Classes(eng::ClassRegistry& r) {
  r.add<Level11>("Level11");
  r.add<TribeView>("TribeView");
  r.add<NerdView>("NerdView");
  r.add<TentView>("TentView");
  r.add<ScannerView>("ScannerView");
  r.add<TreeDoorView>("TreeDoorView");
  r.add<SliderView>("SliderView");
  r.add<TotemView>("TotemView");
  r.add<TotemScreenController>("TotemScreenController");
  r.add<RemoteControlButton>("RemoteControlButton");
  r.add<WorldAnchor>("WorldAnchor");
  r.add<TileLockView>("TileLockView");
  r.add<CabinetBlock>("CabinetBlock");
}

}  // namespace mw
