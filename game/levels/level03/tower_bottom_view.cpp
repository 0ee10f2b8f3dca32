#include "game/levels/level03/tower_bottom_view.h"

#include "engine/scene/object.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;

std::vector<bool> RemovedBolts(const Value& data) {
  std::vector<bool> removed;
  for (const Value& v : data.AsList()) removed.push_back(v.AsBool());
  return removed;
}

void TowerBottomView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("openedDoors", &TowerBottomView::openedDoors)
      .field("pill", &TowerBottomView::pill)
      .field("key", &TowerBottomView::key)
      .field("openedBoxDoors", &TowerBottomView::openedBoxDoors)
      .field("boxInner", &TowerBottomView::boxInner)
      .field("fuse", &TowerBottomView::fuse)
      .field("greenLamp", &TowerBottomView::greenLamp)
      .field("openedCurtain", &TowerBottomView::openedCurtain)
      .field("cabinetLock", &TowerBottomView::cabinetLock)
      .field("radioBolts", &TowerBottomView::radioBolts)
      .field("lidOpened", &TowerBottomView::lidOpened)
      .field("thermometer", &TowerBottomView::thermometer)
      .field("shake", &TowerBottomView::shake)
      .field("oldManBody", &TowerBottomView::oldManBody)
      .field("waterEffects", &TowerBottomView::waterEffects)
      .field("sickFace", &TowerBottomView::sickFace)
      .field("curedFace", &TowerBottomView::curedFace);
}

void TowerBottomView::Init() {
  View::Init();
  key_.reset(key);
  pill_.reset(pill);
  key = pill = nullptr;
  shiver_.Start(this, oldManBody, shake, SHIVER_VOLUME);
}

void TowerBottomView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL3_CABINET_UNLOCKED:
      if (cabinetLock) cabinetLock->setLocalRotation(UNLOCKED_ANGLE);
      break;
    case VE::LEVEL3_CABINET_OPENED:
      Utils::Show(key_.get(), true);
      Utils::Show(pill_.get(), true);
      Utils::Show(openedDoors, true);
      Utils::Show(cabinetLock, false);
      break;
    case VE::LEVEL3_ELECTRIC_BOX_OPENED:
      Utils::Show(openedBoxDoors, true);
      Utils::Show(boxInner, true);
      break;
    case VE::LEVEL3_FUSE_USED:
      Utils::Show(fuse, true);
      Utils::Show(greenLamp, true);
      break;
    case VE::LEVEL3_CURTAIN_OPENED:
      Utils::Show(openedCurtain, true);
      break;
    case VE::LEVEL3_BOLTS_UPDATED: {
      std::vector<bool> removed = RemovedBolts(data);
      for (size_t i = 0; i < radioBolts.size() && i < removed.size(); ++i) Utils::Show(radioBolts[i], !removed[i]);
      break;
    }
    case VE::LEVEL3_RADIO_LID_OPENED:
      Utils::Show(lidOpened, true);
      break;
    case VE::LEVEL3_WATER_TOGGLED:
      Utils::Show(waterEffects, data.AsBool());
      break;
    case VE::LEVEL3_OLD_MAN_CURED:
      shiver_.Stop();
      Utils::Show(thermometer, false);
      Utils::Show(sickFace, false);
      Utils::Show(curedFace, true);
      break;
    default:
      break;
  }
}

}  // namespace mw
