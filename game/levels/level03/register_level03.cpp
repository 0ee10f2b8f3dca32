/*
 * Ties each Level 3 class to the string that scene data uses for it. The string is separate from
 * the C++ name, so a class can be renamed in code without touching the scenes as long as its
 * string stays the same.
 */
#include "game/levels/level03/register_level03.h"

#include "game/levels/level03/cabinet_view.h"
#include "game/levels/level03/level3.h"
#include "game/levels/level03/lift_cables_view.h"
#include "game/levels/level03/lift_lock_view.h"
#include "game/levels/level03/lift_view.h"
#include "game/levels/level03/old_man_view.h"
#include "game/levels/level03/power_view.h"
#include "game/levels/level03/radio_view.h"
#include "game/levels/level03/sink_view.h"
#include "game/levels/level03/tower_bottom_view.h"
#include "game/levels/level03/tower_top_view.h"
#include "game/levels/level03/under_sink_view.h"
#include "game/levels/level03/wire.h"

namespace mw {

void RegisterLevel3Classes(eng::ClassRegistry& r) {
  // The template argument picks the type and the string is its lookup key; a changed string must
  // be changed in the scene data too.
  r.add<Level3>("Level3");
  r.add<TowerBottomView>("TowerBottomView");
  r.add<OldManView>("OldManView");
  r.add<CabinetView>("CabinetView");
  r.add<PowerView>("PowerView");
  r.add<RadioView>("RadioView");
  r.add<SinkView>("SinkView");
  r.add<UnderSinkView>("UnderSinkView");
  r.add<TowerTopView>("TowerTopView");
  r.add<LiftView>("LiftView");
  r.add<LiftLockView>("LiftLockView");
  r.add<LiftCablesView>("LiftCablesView");
  r.add<Wire>("Wire");
}

}  // namespace mw
