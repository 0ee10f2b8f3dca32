#include "game/levels/level02/register_level02.h"

#include "game/levels/level02/level2.h"
#include "game/levels/level02/level2_animators.h"
#include "game/levels/level02/monkey_views.h"
#include "game/levels/level02/street_views.h"
#include "game/levels/level02/tower_door_view.h"

namespace mw {

void RegisterLevel2Classes(eng::ClassRegistry& r) {
  r.add<Level2>("Level2");
  r.add<LandView>("LandView");
  r.add<HangingMonkeyView>("HangingMonkeyView");
  r.add<FloorLidView>("FloorLidView");
  r.add<MarketView>("MarketView");
  r.add<BalconyView>("BalconyView");
  r.add<BalconyLadderView>("BalconyLadderView");
  r.add<MailView>("MailView");
  r.add<TowerDoorView>("TowerDoorView");
  r.add<BoyAnimator>("BoyAnimator");
  r.add<LidShake>("LidShake");
}

}  // namespace mw
