/*
 * Finds the nearest point on a straight rail. Init takes a copy of the ends' world positions and
 * GetPoint works from that copy, so Init has to run first, and again if an end moves.
 */
#include "game/scene/line.h"

#include <limits>

#include "engine/scene/object.h"
#include "game/scene/scene_ref.h"

namespace mw {
namespace {
float Dot(eng::Vec3 a, eng::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float SqrLength(eng::Vec3 v) { return Dot(v, v); }
}  // namespace

void Line::describe(eng::Fields& f) {
  f.required("p0", &Line::p0).required("p1", &Line::p1).field("isBlocked", &Line::isBlocked);
}

void Line::Init() {
  eng::Object* a = Live(p0, *this, "p0");
  eng::Object* b = Live(p1, *this, "p1");
  points[0] = a ? a->position() : object().position();
  points[1] = b ? b->position() : object().position();
}

eng::Vec3 Line::GetPoint(eng::Vec3 p) const {
  const eng::Vec3 s = points[0], e = points[1];
  const eng::Vec3 d = e - s;
  const float len2 = SqrLength(d);
  // True only for a length of zero, where the division below would give NaN.
  if (len2 < std::numeric_limits<float>::denorm_min()) return s;
  const eng::Vec3 projected = s + d * (Dot(p - s, d) / len2);
  // Outside the segment the projection is farther than the segment's length from one of the ends.
  const float a = SqrLength(projected - s), b = SqrLength(projected - e);
  // With ends at x 0 and 10 and p at 14, the projection is 14: a is 196, above 100, and b is 16,
  // so e is returned.
  if (a <= len2 && b <= len2) return projected;
  return a > b ? e : s;
}

}  // namespace mw
