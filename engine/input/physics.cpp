/*
 * Answers point and ray queries by testing the world's live colliders one by one. Point hits are
 * ranked by drawing order, ray hits by distance.
 */
#include "engine/input/physics.h"

#include <algorithm>

#include "engine/scene/draw_order.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

std::vector<Collider*> overlapPointAll(const World& world, Vec2 point) {
  auto hits = liveBackToFront<Collider>(world, [point](const Collider& c) { return c.overlapPoint(point); });
  // The helper lists back to front; overlapPoint relies on the reversal to find the topmost at the
  // front.
  std::reverse(hits.begin(), hits.end());
  return hits;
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
  // A stable sort keeps colliders at equal distance, such as several containing the origin at 0,
  // in the order collectLive gave.
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace eng
