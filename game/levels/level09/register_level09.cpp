/*
 * Fills a class registry with level 9's level, views and components, binding each to a string
 * equal to its type name.
 */
#include "game/levels/level09/register_level09.h"

#include "game/levels/level09/access_control_view.h"
#include "game/levels/level09/bridge_view.h"
#include "game/levels/level09/broken_car_view.h"
#include "game/levels/level09/canals_view.h"
#include "game/levels/level09/candle.h"
#include "game/levels/level09/candles_view.h"
#include "game/levels/level09/car_engine_view.h"
#include "game/levels/level09/gate_view.h"
#include "game/levels/level09/level9.h"
#include "game/levels/level09/marble.h"
#include "game/levels/level09/marble_lock_view.h"
#include "game/levels/level09/marble_slot.h"
#include "game/levels/level09/road_shaft_view.h"
#include "game/levels/level09/swing.h"

namespace mw {

// A new class of this level needs its header included above and a line here. The strings are
// separate from the types, so renaming a class leaves its registered name as it was until the
// string is changed too.
void RegisterLevel9Classes(eng::ClassRegistry& r) {
  r.add<Level9>("Level9");
  r.add<BridgeView>("BridgeView");
  r.add<BrokenCarView>("BrokenCarView");
  r.add<CarEngineView>("CarEngineView");
  r.add<AccessControlView>("AccessControlView");
  r.add<GateView>("GateView");
  r.add<RoadShaftView>("RoadShaftView");
  r.add<CanalsView>("CanalsView");
  r.add<CandlesView>("CandlesView");
  r.add<Candle>("Candle");
  r.add<MarbleLockView>("MarbleLockView");
  r.add<Marble>("Marble");
  r.add<MarbleSlot>("MarbleSlot");
  r.add<Swing>("Swing");
}

}  // namespace mw
