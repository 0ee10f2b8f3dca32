/*
 * Binds Level 6's level, view and component classes to string names in one call, each string
 * matching its C++ class name exactly.
 */
#include "game/levels/level06/register_level06.h"

#include "game/levels/level06/flashlight.h"
#include "game/levels/level06/level6.h"
#include "game/levels/level06/octopus_puzzle_view.h"
#include "game/levels/level06/sea_views.h"
#include "game/levels/level06/trident_view.h"

namespace mw {

void RegisterLevel6Classes(eng::ClassRegistry& r) {
  r.add<Level6>("Level6");
  r.add<UnderwaterView>("UnderwaterView");
  r.add<WhaleView>("WhaleView");
  r.add<OctupusPuzzleView>("OctupusPuzzleView");
  // Tiles handle their own touches and have a field for scene data to fill, so they are registered
  // too.
  r.add<SwappingBlock>("SwappingBlock");
  r.add<TridentView>("TridentView");
  r.add<ThroneView>("ThroneView");
  r.add<TreasureView>("TreasureView");
  r.add<LightFishView>("LightFishView");
  r.add<MermaidView>("MermaidView");
  r.add<TridentStoneView>("TridentStoneView");
  r.add<Flashlight>("Flashlight");
}

}  // namespace mw
