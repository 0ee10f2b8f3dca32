// The orthographic camera: its object's position is the view centre, `orthographicSize` the half-height
// of the view in world units. Screen coordinates are pixels from the top-left corner, y down; viewport
// coordinates run 0..1 from the bottom-left corner, y up.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

  static void describe(Fields& f) {
    f.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
  }

  // The camera that draws the world: the first live one found.
  static Camera* main(const World& world);

  float aspect() const;
  float halfWidth() const { return orthographicSize * aspect(); }
  Vec2 screenSize() const;
  Vec2 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec2 screen) const;
  Vec2 worldToViewport(Vec3 world) const;
  Vec3 viewportToWorld(Vec2 viewport) const;
  // Pixels per world unit on the screen.
  float pixelsPerUnit() const;
  Rect worldView() const;
};

}  // namespace eng
