/*
 * Measures a curve once, at construction, by walking it in short straight steps and keeping the
 * running length after each. A lookup can then turn a share of the distance into a segment and a
 * position in it with one binary search. Measuring and lookups both go through segmentPoint, so
 * the table and the returned points describe the same curve.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace eng {

namespace {
constexpr int kSamples = 16;  // per segment; plenty for the gentle curves objects follow on screen
}

Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

Path::Path(std::vector<Vec3> points, PathType type, bool constantSpeed)
    : points_(std::move(points)), type_(type), constantSpeed_(constantSpeed) {
  if (points_.size() < 2) return;
  size_t segments = points_.size() - 1;
  // Entry s * kSamples + i is the length up to step i of segment s, a layout at() relies on. The
  // leading 0 makes one entry more than there are steps: two points give 17.
  lengths_.reserve(segments * kSamples + 1);
  lengths_.push_back(0);
  Vec3 prev = points_[0];
  for (size_t s = 0; s < segments; ++s) {
    for (int i = 1; i <= kSamples; ++i) {
      Vec3 p = segmentPoint(s, static_cast<float>(i) / kSamples);
      total_ += Vec3::distance(prev, p);
      lengths_.push_back(total_);
      prev = p;
    }
  }
}

Vec3 Path::segmentPoint(size_t s, float u) const {
  const Vec3& p1 = points_[s];
  const Vec3& p2 = points_[s + 1];
  if (type_ == PathType::Linear) return lerp(p1, p2, u);
  // An end without a neighbour mirrors the segment's other point: ends at 0 and 10 give a phantom
  // at -10.
  Vec3 p0 = s > 0 ? points_[s - 1] : p1 * 2.0f - p2;
  Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2.0f - p1;
  return catmullRom(p0, p1, p2, p3, u);
}

Vec3 Path::at(float t) const {
  if (points_.empty()) return {};
  if (points_.size() == 1) return points_[0];
  t = clamp01(t);
  size_t segments = points_.size() - 1;
  if (t >= 1) return points_.back();
  if (!constantSpeed_ || total_ <= 0) {
    float f = t * static_cast<float>(segments);
    size_t s = std::min(static_cast<size_t>(f), segments - 1);
    return segmentPoint(s, f - static_cast<float>(s));
  }
  // Find the sample step that contains the distance, then interpolate within it.
  float d = t * total_;
  // Finds the first entry beyond d, so the step starts one before it: with lengths 0, 1, 2 and d =
  // 1.5 that is step 1, half way through.
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
  size_t step = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin())) - 1;
  step = std::min(step, lengths_.size() - 2);
  float a = lengths_[step], b = lengths_[step + 1];
  float within = b > a ? (d - a) / (b - a) : 0.0f;
  size_t s = step / kSamples;
  float u = (static_cast<float>(step % kSamples) + within) / kSamples;
  return segmentPoint(s, u);
}

}  // namespace eng
