/*
 * Ties each Level 12 class name used in scene data to its C++ class: the level itself, its views,
 * and the controllers, sliders and puzzle parts that go with them.
 */
#include "game/levels/level12/register_level12.h"

#include "game/levels/level12/bird_tree.h"
#include "game/levels/level12/flying_bird.h"
#include "game/levels/level12/glider_engine.h"
#include "game/levels/level12/glider_views.h"
#include "game/levels/level12/level12.h"
#include "game/levels/level12/nest_views.h"

namespace mw {

// The quoted name is the key for scene data, so renaming a C++ class must leave its string alone,
// and a new class needs its own line here.
void RegisterLevel12Classes(eng::ClassRegistry& r) {
  r.add<Level12>("Level12");
  r.add<BigNestView>("BigNestView");
  r.add<BirdmanView>("BirdmanView");
  r.add<BirdCageView>("BirdCageView");
  r.add<EasterEggView>("EasterEggView");
  r.add<NestView>("NestView");
  r.add<HangGliderView>("HangGliderView");
  r.add<GliderWingView>("GliderWingView");
  r.add<ToolBoxView>("ToolBoxView");
  r.add<GliderController>("GliderController");
  r.add<BirdTreeView>("BirdTreeView");
  r.add<BirdTreeHorizontalSlider>("BirdTreeHorizontalSlider");
  r.add<BirdTreeVerticalSlider>("BirdTreeVerticalSlider");
  r.add<GliderEngineView>("GliderEngineView");
  r.add<GliderEnginePuzzleRotator>("GliderEnginePuzzleRotator");
  r.add<GliderEnginePuzzleButton>("GliderEnginePuzzleButton");
  r.add<FlyingBirdController>("FlyingBirdController");
}

}  // namespace mw
