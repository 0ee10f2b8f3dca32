/*
 * Ties each Level 4 scene class to the string that scene data uses for it. The string and the type
 * are given separately, so renaming a C++ class leaves existing scene data working as long as the
 * string stays the same.
 */
#include "game/levels/level04/register_level04.h"

#include "game/levels/level04/door_lock_view.h"
#include "game/levels/level04/heart_rate_view.h"
#include "game/levels/level04/level4.h"
#include "game/levels/level04/ward_views.h"

namespace mw {

void RegisterLevel4Classes(eng::ClassRegistry& r) {
  r.add<Level4>("Level4");
  r.add<WardRoomView>("WardRoomView");
  r.add<NurseView>("NurseView");
  r.add<BedsView>("BedsView");
  r.add<HeartRateView>("HeartRateView");
  r.add<HeartMonitorButton>("HeartMonitorButton");
  r.add<KeyHoleView>("KeyHoleView");
  r.add<CorridorView>("CorridorView");
  r.add<DoorLockView>("DoorLockView");
  r.add<CoconutView>("CoconutView");
  r.add<MirrorView>("MirrorView");
  r.add<MaskCamera>("MaskCamera");
  r.add<CalendarView>("CalendarView");
}

}  // namespace mw
