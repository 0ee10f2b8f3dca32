// Touch areas. A collider takes touches while it is live (its object active, the collider enabled).
// Shapes are in the object's local space, so they move, turn and scale with it.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {

class Collider : public Component {
 public:
  Vec2 offset{};

  static void describe(Fields& f) { f.field("offset", &Collider::offset); }

  // Whether the world point lies inside the shape.
  bool overlapPoint(Vec2 world) const;
  // The shape as a closed polygon in world space (circles as 32 segments), for ray casts and bounds.
  std::vector<Vec2> worldOutline() const;
  Rect worldBounds() const;
  // Distance along the ray to the first crossing of the outline, or a negative value; a ray that
  // starts inside hits at distance 0.
  float raycast(Vec2 origin, Vec2 direction, float maxDistance) const;

 protected:
  virtual bool containsLocal(Vec2 local) const = 0;
  virtual std::vector<Vec2> localOutline() const = 0;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};
  static void describe(Fields& f) {
    Collider::describe(f);
    f.field("size", &BoxCollider::size);
  }

 protected:
  bool containsLocal(Vec2 p) const override;
  std::vector<Vec2> localOutline() const override;
};

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;
  static void describe(Fields& f) {
    Collider::describe(f);
    f.field("radius", &CircleCollider::radius);
  }

 protected:
  bool containsLocal(Vec2 p) const override;
  std::vector<Vec2> localOutline() const override;
};

class PolygonCollider : public Collider {
 public:
  std::vector<Vec2> points;
  static void describe(Fields& f) {
    Collider::describe(f);
    f.field("points", &PolygonCollider::points);
  }
  void validate(ValidationReport& report) const override;

 protected:
  bool containsLocal(Vec2 p) const override;
  std::vector<Vec2> localOutline() const override;
};

bool pointInPolygon(const std::vector<Vec2>& poly, Vec2 p);

}  // namespace eng
