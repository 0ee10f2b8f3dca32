/*
 * Answers the message for holding the torch to the plane's fire by giving the lit torch to the
 * inventory; other messages go on to the base view.
 */
#include "game/levels/level13/film_set_views.h"

#include "engine/scene/object.h"
#include "game/inventory/inventory.h"
#include "game/levels/level13/level13.h"
#include "game/scene/scene_ref.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

void CrashedPlaneView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("torchTarget", &CrashedPlaneView::torchTarget);
}

bool CrashedPlaneView::onMessage(std::string_view message) {
  if (message != LIGHT_TORCH) return View::onMessage(message);
  Touchable* fire = Live(torchTarget, *this, "torchTarget");
  // Without a live fire target the item still arrives, only its flight starts from a zero canvas
  // position.
  eng::Vec2 from = fire ? Utils::WorldToCanvasPosition(fire->object().position()) : eng::Vec2{};
  if (Inventory::instance) Inventory::instance->CollectItem(Level13::TORCH_LIT_ITEM, from, false);
  return true;
}

}  // namespace mw
