/*
 * Ties the level's view, puzzle and part classes to the names under which the registry knows them.
 */
#include "game/levels/level14/register_level14.h"

#include "game/levels/level14/cave_views.h"
#include "game/levels/level14/level14.h"
#include "game/levels/level14/levers_view.h"
#include "game/levels/level14/lights_lock_view.h"

namespace mw {

// LitView has no entry, as it serves here only as the base of CaveView, RocksView and WallView.
void RegisterLevel14Classes(eng::ClassRegistry& r) {
  r.add<Level14>("Level14");
  r.add<CaveView>("CaveView");
  r.add<BananasView>("BananasView");
  r.add<RocksView>("RocksView");
  r.add<BigMonkeyView>("BigMonkeyView");
  r.add<LightsView>("LightsView");
  r.add<WallView>("WallView");
  r.add<LeversView>("LeversView");
  r.add<ColorHandle>("ColorHandle");
  r.add<LightsLockView>("LightsLockView");
  r.add<LightSlot>("LightSlot");
}

}  // namespace mw
