/*
 * Fills the class registry with the level, its views and the puzzle parts they use. Each string is
 * the name a class is registered under and is kept apart from the C++ type, so renaming a type
 * here must leave its string unchanged for existing scene data.
 */
#include "game/levels/level10/register_level10.h"

#include "game/levels/level10/door_lights_view.h"
#include "game/levels/level10/leopard_view.h"
#include "game/levels/level10/level10.h"
#include "game/levels/level10/mansion_views.h"
#include "game/levels/level10/pipes_view.h"
#include "game/levels/level10/tube_lock_view.h"

namespace mw {

void RegisterLevel10Classes(eng::ClassRegistry& r) {
  r.add<Level10>("Level10");
  r.add<MansionView>("MansionView");
  r.add<RapperView>("RapperView");
  r.add<BenchView>("BenchView");
  r.add<GrillView>("GrillView");
  r.add<LeopardView>("LeopardView");
  r.add<PoolShaftView>("PoolShaftView");
  r.add<LightsHintView>("LightsHintView");
  r.add<TubeLockView>("TubeLockView");
  r.add<ColorTile>("ColorTile");
  r.add<PipesView>("PipesView");
  r.add<Pipe>("Pipe");
  r.add<DoorLightsView>("DoorLightsView");
  r.add<LightPin>("LightPin");
}

}  // namespace mw
