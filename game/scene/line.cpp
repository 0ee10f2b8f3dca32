#include "game/scene/line.h"

#include <limits>

#include "engine/scene/object.h"

namespace mw {
namespace {
float Dot(eng::Vec3 a, eng::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float SqrLength(eng::Vec3 v) { return Dot(v, v); }
}  // namespace

void Line::describe(eng::Fields& f) {
  f.field("p0", &Line::p0).field("p1", &Line::p1).field("isBlocked", &Line::isBlocked);
}

void Line::Init() {
  points[0] = p0 ? p0->position() : object().position();
  points[1] = p1 ? p1->position() : object().position();
}

eng::Vec3 Line::GetPoint(eng::Vec3 p) const {
  const eng::Vec3 s = points[0], e = points[1];
  const eng::Vec3 d = e - s;
  const float len2 = SqrLength(d);
  if (len2 < std::numeric_limits<float>::denorm_min()) return s;
  const eng::Vec3 projected = s + d * (Dot(p - s, d) / len2);
  // Outside the segment the projection is farther than the segment's length from one of the ends.
  const float a = SqrLength(projected - s), b = SqrLength(projected - e);
  if (a <= len2 && b <= len2) return projected;
  return a > b ? e : s;
}

void Line::validate(eng::ValidationReport& report) const {
  if (!p0 || !p1) report.error(&object(), "Line: both ends (p0, p1) must be set");
}

}  // namespace mw
