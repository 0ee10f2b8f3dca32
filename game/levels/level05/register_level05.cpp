/*
 * Binds Level 5's level, view and puzzle part classes to string names in one call, each string
 * matching its C++ class name exactly.
 */
#include "game/levels/level05/register_level05.h"

#include "game/levels/level05/dock_views.h"
#include "game/levels/level05/fisher_view.h"
#include "game/levels/level05/gauge_lock_view.h"
#include "game/levels/level05/level5.h"
#include "game/levels/level05/pelican_view.h"
#include "game/levels/level05/shed_lock_view.h"

namespace mw {

void RegisterLevel5Classes(eng::ClassRegistry& r) {
  r.add<Level5>("Level5");
  r.add<DockView>("DockView");
  r.add<FisherView>("FisherView");
  r.add<PelicanView>("PelicanView");
  r.add<GaugeLockView>("GaugeLockView");
  r.add<ShedView>("ShedView");
  r.add<ShedLockView>("ShedLockView");
  // A field is a component of its own, so it is registered beside the lock that uses it.
  r.add<ColorField>("ColorField");
  r.add<InsideShedView>("InsideShedView");
  r.add<BoatView>("BoatView");
  r.add<PlankView>("PlankView");
}

}  // namespace mw
