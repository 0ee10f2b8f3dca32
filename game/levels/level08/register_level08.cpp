/*
 * Enters the level, its views and puzzles, and their parts and movers into the class registry
 * under string names. Scene data refers to these strings, so renaming one here means renaming it
 * there too.
 */
#include "game/levels/level08/register_level08.h"

#include "game/levels/level08/diamond_lock_view.h"
#include "game/levels/level08/helm_view.h"
#include "game/levels/level08/level8.h"
#include "game/levels/level08/ship_movers.h"
#include "game/levels/level08/ship_views.h"
#include "game/levels/level08/ships_game_view.h"

namespace mw {

void RegisterLevel8Classes(eng::ClassRegistry& r) {
  r.add<Level8>("Level8");
  r.add<DeckView>("DeckView");
  r.add<CaptainView>("CaptainView");
  r.add<StoresView>("StoresView");
  r.add<AnchorView>("AnchorView");
  r.add<GoldView>("GoldView");
  // EmptyingView has no entry of its own: here it serves as the base of BarrelsView and
  // CratesView.
  r.add<BarrelsView>("BarrelsView");
  r.add<CratesView>("CratesView");
  r.add<WardrobeView>("WardrobeView");
  r.add<HelmView>("HelmView");
  r.add<DiamondLockView>("DiamondLockView");
  r.add<Diamond>("Diamond");
  r.add<ShipsGameView>("ShipsGameView");
  r.add<ShipSquare>("ShipSquare");
  r.add<Bug>("Bug");
  r.add<Shark>("Shark");
  r.add<RepeatingBackground2>("RepeatingBackground2");
}

}  // namespace mw
