/*
 * Registers the level, its views, its puzzles and their parts in the class registry, each under a
 * string equal to its C++ type name. Keep that string when renaming a type if data refers to it by
 * that name.
 */
#include "game/levels/level15/register_level15.h"

#include "game/levels/level15/bridge_system_view.h"
#include "game/levels/level15/level15.h"
#include "game/levels/level15/volcano_puzzles.h"
#include "game/levels/level15/volcano_views.h"

namespace mw {

void RegisterLevel15Classes(eng::ClassRegistry& r) {
  r.add<Level15>("Level15");
  r.add<VolcanoView>("VolcanoView");
  r.add<VillainView>("VillainView");
  r.add<SystemBoxView>("SystemBoxView");
  r.add<CrossbowView>("CrossbowView");
  r.add<AirBalloonView>("AirBalloonView");
  r.add<BridgeSystemView>("BridgeSystemView");
  r.add<Tile>("Tile");
  r.add<ChestLockView>("ChestLockView");
  r.add<GasBottlesView>("GasBottlesView");
  r.add<MapView>("MapView");
  r.add<TabletNumber>("TabletNumber");
  r.add<TabletView>("TabletView");
}

}  // namespace mw
