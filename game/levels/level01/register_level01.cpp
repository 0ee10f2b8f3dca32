/*
 * Adds the level's views and components to the given registry, each under a string equal to its
 * C++ class name.
 */
#include "game/levels/level01/register_level01.h"

#include "game/levels/intro/intro.h"
#include "game/levels/level01/cabin_views.h"
#include "game/levels/level01/control_room_views.h"
#include "game/levels/level01/girl_animator.h"
#include "game/levels/level01/ladder_views.h"
#include "game/levels/level01/level1.h"
#include "game/levels/level01/move_routine.h"
#include "game/levels/tutorial/tutorial.h"

namespace mw {

// Scene data finds a class by the string, so changing one here means changing the data that uses
// it. A new scene class needs its header included above and its own line here.
void RegisterLevel1Classes(eng::ClassRegistry& registry) {
  registry.add<Level1>("Level1");
  registry.add<ControlRoomView>("ControlRoomView");
  registry.add<ControlPanelView>("ControlPanelView");
  registry.add<PeriscopeView>("PeriscopeView");
  registry.add<LadderRoomView>("LadderRoomView");
  registry.add<ShaftLadderView>("ShaftLadderView");
  registry.add<SubmarineShaftView>("SubmarineShaftView");
  registry.add<WrenchView>("WrenchView");
  registry.add<CabinBedsView>("CabinBedsView");
  registry.add<LockerView>("LockerView");
  registry.add<PillowView>("PillowView");
  registry.add<MoveRoutine>("MoveRoutine");
  registry.add<GirlAnimator>("GirlAnimator");
  // These two come from other level folders but are registered by this same call.
  registry.add<Tutorial>("Tutorial");
  registry.add<Intro>("Intro");
}

}  // namespace mw
