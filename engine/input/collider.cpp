/*
 * Tests points and rays against touch shapes. Each shape supplies a containment test and an
 * outline in its own local space; the base class brings world points in through the inverse of the
 * object's matrix and takes outlines out through the matrix itself. Bounds and ray casts work on
 * that world outline, so they see a circle as a polygon, while point tests use its exact radius.
 */
#include "engine/input/collider.h"

#include <limits>

#include "engine/scene/object.h"

namespace eng {

// Even-odd rule: each edge crossed by a ray from p towards +x flips the result. For the square
// (0,0) to (2,2) and p = (1,1) only the edge at x = 2 lies ahead, so one flip leaves p inside.
bool pointInPolygon(const std::vector<Vec2>& poly, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 &a = poly[i], &b = poly[j];
    // The first test fails for horizontal edges, so the division never meets a zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool Collider::overlapPoint(Vec2 world) const {
  Affine2 m = object().worldMatrix();
  // A scale of zero flattens the shape and leaves no inverse, so no point counts as inside.
  if (std::fabs(m.determinant()) < 1e-12f) return false;
  return containsLocal(m.inverse().apply(world) - offset);
}

std::vector<Vec2> Collider::worldOutline() const {
  Affine2 m = object().worldMatrix();
  std::vector<Vec2> out = localOutline();
  for (auto& p : out) p = m.apply(p + offset);
  return out;
}

Rect Collider::worldBounds() const {
  auto pts = worldOutline();
  if (pts.empty()) return {};
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (auto& p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

float Collider::raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
  Vec2 d = direction.normalized();
  if (overlapPoint(origin)) return 0;
  auto poly = worldOutline();
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Vec2 a = poly[j], e = poly[i] - poly[j];
    float den = d.x * e.y - d.y * e.x;
    if (std::fabs(den) < 1e-12f) continue;
    // Solves origin + d * t = a + e * u. With origin (0,0), d (1,0), a (3,-1) and e (0,2), den is
    // 2, t is 3 and u is 0.5: a hit halfway along the edge.
    Vec2 ao = a - origin;
    float t = (ao.x * e.y - ao.y * e.x) / den;
    float u = (ao.x * d.y - ao.y * d.x) / den;
    if (t >= 0 && u >= 0 && u <= 1) best = std::min(best, t);
  }
  return best <= maxDistance ? best : -1.0f;
}

bool BoxCollider::containsLocal(Vec2 p) const {
  return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}
std::vector<Vec2> BoxCollider::localOutline() const {
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  return {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
}

bool CircleCollider::containsLocal(Vec2 p) const { return p.lengthSquared() <= radius * radius; }
std::vector<Vec2> CircleCollider::localOutline() const {
  std::vector<Vec2> out;
  for (int i = 0; i < 32; ++i) {
    float a = static_cast<float>(i) / 32 * 2 * kPi;
    out.push_back({std::cos(a) * radius, std::sin(a) * radius});
  }
  return out;
}

bool PolygonCollider::containsLocal(Vec2 p) const { return points.size() >= 3 && pointInPolygon(points, p); }
std::vector<Vec2> PolygonCollider::localOutline() const { return points; }
void PolygonCollider::validate(ValidationReport& report) const {
  if (points.size() < 3) report.error(&object(), "PolygonCollider.points: needs at least 3 points");
}

}  // namespace eng
