#include "engine/input/physics.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

std::vector<Collider*> overlapPointAll(const World& world, Vec2 point) {
  std::vector<Component*> live;
  world.collectLive(live);
  struct Entry {
    Collider* c;
    int order;
    float z;
    size_t index;
  };
  std::vector<Entry> hits;
  for (size_t i = 0; i < live.size(); ++i)
    if (auto* c = dynamic_cast<Collider*>(live[i]); c && c->overlapPoint(point))
      hits.push_back({c, c->object().sortingOrder(), c->object().position().z, i});
  std::sort(hits.begin(), hits.end(), [](const Entry& a, const Entry& b) {
    if (a.order != b.order) return a.order > b.order;
    if (a.z != b.z) return a.z < b.z;
    return a.index > b.index;
  });
  std::vector<Collider*> out;
  for (auto& h : hits) out.push_back(h.c);
  return out;
}

Collider* overlapPoint(const World& world, Vec2 point) {
  auto all = overlapPointAll(world, point);
  return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit> raycastAll(const World& world, Vec2 origin, Vec2 direction, float maxDistance) {
  std::vector<Component*> live;
  world.collectLive(live);
  std::vector<RaycastHit> hits;
  Vec2 d = direction.normalized();
  for (Component* comp : live)
    if (auto* c = dynamic_cast<Collider*>(comp)) {
      float t = c->raycast(origin, d, maxDistance);
      if (t >= 0) hits.push_back({c, origin + d * t, t});
    }
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace eng
