// The one order in which world objects are drawn, back to front: sorting order, then depth (larger z is
// farther), then tree order. Hit tests walk the same order front to back.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

// Live components of type T for which `keep` holds, back to front.
template <class T, class Keep>
std::vector<T*> liveBackToFront(const World& world, Keep keep) {
  std::vector<Component*> live;
  world.collectLive(live);
  struct Entry {
    T* c;
    int order;
    float z;
    size_t index;
  };
  std::vector<Entry> items;
  for (size_t i = 0; i < live.size(); ++i)
    if (auto* c = dynamic_cast<T*>(live[i]); c && keep(*c))
      items.push_back({c, c->object().sortingOrder(), c->object().position().z, i});
  std::sort(items.begin(), items.end(), [](const Entry& a, const Entry& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.index < b.index;
  });
  std::vector<T*> out;
  out.reserve(items.size());
  for (auto& e : items) out.push_back(e.c);
  return out;
}

}  // namespace eng
