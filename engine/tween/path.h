// A curve through points, sampled by progress 0..1: what path tweens move along.
#pragma once
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class PathType {
  Linear,      // straight segments between the points
  CatmullRom,  // a smooth curve through every point (the ends use mirrored phantom points)
};

class Path {
 public:
  Path() = default;
  // Needs at least one point; with constantSpeed, progress is spread by distance travelled, otherwise every
  // segment takes the same share of the progress whatever its length.
  Path(std::vector<Vec3> points, PathType type, bool constantSpeed = true);

  // The point at progress t in [0, 1] (clamped): the first point at 0, the last at 1.
  Vec3 at(float t) const;
  // Length along the curve (approximated by the samples used for constant speed).
  float length() const { return total_; }
  const std::vector<Vec3>& points() const { return points_; }

 private:
  Vec3 segmentPoint(size_t segment, float u) const;

  std::vector<Vec3> points_;
  PathType type_ = PathType::Linear;
  bool constantSpeed_ = true;
  // Cumulative length at each of kSamples steps in every segment, for mapping distance to (segment, u).
  std::vector<float> lengths_;
  float total_ = 0;
};

// The Catmull-Rom point between p1 (u = 0) and p2 (u = 1).
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u);

}  // namespace eng
