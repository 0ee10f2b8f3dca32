#include "game/levels/level07/level7.h"

#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"

namespace mw {

void Level7::InitLevel() {
  Level::InitLevel();
  levelId = 7;
}

void Level7::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Level::HandleViewEvent(type, view, data);
  using VE = EventManager::ViewEventType;
  if (type == VE::LEVEL7_JUKEBOX_PLAYED) {
    world().scheduler().invoke(this, "JukeboxMusic", JUKEBOX_MUSIC_DELAY,
                               [] { Sounds::AddAmbienceMusic(JUKEBOX_MUSIC, JUKEBOX_MUSIC_VOLUME); });
  } else if (type == VE::LEVEL7_HOLE_DUG) {
    Inventory* inv = Inventory::instance;
    if (!inv) return;
    // The first hole gives the shovel back, flying out of the hole; after the second both tools are done.
    if (++holes == 1) {
      const Value::List& at = data.AsList();
      eng::Vec2 from = at.size() == 2 ? eng::Vec2{at[0].AsFloat(), at[1].AsFloat()} : eng::Vec2{};
      inv->CollectItem(SHOVEL_ITEM, from, false);
    } else {
      inv->RemoveItemOfType(DETECTOR_ITEM);
      inv->RemoveItemOfType(SHOVEL_ITEM);
    }
  }
}

}  // namespace mw
