// Queries over the live colliders of every loaded scene.
#pragma once
#include <vector>

#include "engine/input/collider.h"

namespace eng {

class World;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point{};
  float distance = 0;
};

// Colliders containing the point, topmost first: higher sorting order, then nearer (smaller z), then
// later in tree order — the same order in which they are drawn, reversed.
std::vector<Collider*> overlapPointAll(const World& world, Vec2 point);
Collider* overlapPoint(const World& world, Vec2 point);
// Hits along the ray up to maxDistance, nearest first.
std::vector<RaycastHit> raycastAll(const World& world, Vec2 origin, Vec2 direction, float maxDistance);

}  // namespace eng
