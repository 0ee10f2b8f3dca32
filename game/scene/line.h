// One straight rail of a DragObject's track, between two end objects placed in the scene. The puzzle
// that owns the track initialises its rails, hands them to the knob and closes or opens single rails.
//
// A rail is plain data on its own object (no touch area, no events); it is a component only so scene
// data can place it and puzzles can reference it by path.
#pragma once
#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class Line : public eng::Component {
 public:
  // The two ends; both required.
  eng::Weak<eng::Object> p0;
  eng::Weak<eng::Object> p1;
  // World positions of p0 and p1, taken by Init.
  std::array<eng::Vec3, 2> points{};
  // The dragged object is on or near this rail.
  bool active = false;
  // The rail is closed: the object cannot travel along it (it can still snap to its ends).
  bool isBlocked = false;

  static void describe(eng::Fields& f);

  // Stores the world positions of the two ends; a missing end counts as the rail's own position.
  void Init();
  // The point of the segment nearest to p.
  eng::Vec3 GetPoint(eng::Vec3 p) const;
};

}  // namespace mw
