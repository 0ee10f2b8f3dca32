/*
 * Mirrors in the main room what the story events report: bolts, running water and the cure that
 * ends the shivering started in Init. The two free functions decode and apply the bolt list, and
 * the close-ups use them as well.
 */
#include "game/levels/level03/tower_bottom_view.h"

#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;

// Order is kept, so position i in the result is bolt i.
std::vector<bool> RemovedBolts(const Value& data) {
  std::vector<bool> removed;
  for (const Value& v : data.AsList()) removed.push_back(v.AsBool());
  return removed;
}

void ShowBolts(const std::vector<eng::Object*>& bolts, const Value& data) {
  std::vector<bool> removed = RemovedBolts(data);
  // Stops at the shorter list: with four pictures and two flags, the last two pictures stay as
  // they are.
  for (size_t i = 0; i < bolts.size() && i < removed.size(); ++i) Utils::Show(bolts[i], !removed[i]);
}

void TowerBottomView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("radioBolts", &TowerBottomView::radioBolts)
      .field("shake", &TowerBottomView::shake)
      .field("oldManBody", &TowerBottomView::oldManBody)
      .field("waterEffects", &TowerBottomView::waterEffects);
}

void TowerBottomView::Init() {
  View::Init();
  shiver_.Start(this, oldManBody, shake, SHIVER_VOLUME);
}

void TowerBottomView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL3_BOLTS_UPDATED)
    ShowBolts(radioBolts, data);
  else if (type == VE::LEVEL3_WATER_TOGGLED)
    Utils::Show(waterEffects, data.AsBool());
  else if (type == VE::LEVEL3_OLD_MAN_CURED)
    shiver_.Stop();
}

}  // namespace mw
