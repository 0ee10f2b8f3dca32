#include "game/levels/level11/level11.h"

namespace mw {

void Level11::InitLevel() {
  Level::InitLevel();
  levelId = 11;
}

void Level11::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Level::HandleViewEvent(type, view, data);
  using VE = EventManager::ViewEventType;
  if (type != VE::LEVEL11_TENT_CURTAIN1_OFF && type != VE::LEVEL11_TENT_CURTAIN2_OFF) return;
  ++tentSidesCount;
  // The tent can be entered once both curtains are off, in whichever order.
  EnableView(TENT_VIEW, tentSidesCount >= 2);
}

}  // namespace mw
