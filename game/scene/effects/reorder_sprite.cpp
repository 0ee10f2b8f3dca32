#include "game/scene/effects/reorder_sprite.h"

#include <algorithm>
#include <vector>

#include "engine/render/sprite.h"

namespace mw {

void ReorderSpirte::Reorder() {
  // Drawing order belongs to the object, so an object with two sprites moves once.
  std::vector<eng::Object*> done;
  for (eng::Sprite* s : object().getComponentsInChildren<eng::Sprite>(true)) {
    eng::Object* o = &s->object();
    if (std::find(done.begin(), done.end(), o) != done.end()) continue;
    done.push_back(o);
    o->setSortingOrder(o->sortingOrder() + increment);
  }
}

bool ReorderSpirte::onMessage(std::string_view message) {
  if (message != "Reorder") return false;
  Reorder();
  return true;
}

}  // namespace mw
