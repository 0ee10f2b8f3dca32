/*
 * Converts positions between world units, viewport and screen pixels; the screen conversions go
 * through the viewport ones. Nothing is cached: the object's position and the world's screen size
 * are read on each call.
 */
#include "engine/render/camera.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

Camera* Camera::main(const World& world) {
  for (Camera* c : world.findComponents<Camera>())
    if (c->isLive()) return c;
  return nullptr;
}

Vec2 Camera::screenSize() const {
  auto& w = world();
  return {static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight())};
}

float Camera::aspect() const {
  Vec2 s = screenSize();
  // A screen of zero height counts as square, which avoids dividing by zero.
  return s.y > 0 ? s.x / s.y : 1.0f;
}

float Camera::pixelsPerUnit() const { return screenSize().y / (2.0f * orthographicSize); }

Vec2 Camera::worldToViewport(Vec3 wp) const {
  Vec3 c = object().position();
  return {(wp.x - c.x) / (2 * halfWidth()) + 0.5f, (wp.y - c.y) / (2 * orthographicSize) + 0.5f};
}

Vec3 Camera::viewportToWorld(Vec2 v) const {
  Vec3 c = object().position();
  return {c.x + (v.x - 0.5f) * 2 * halfWidth(), c.y + (v.y - 0.5f) * 2 * orthographicSize, 0};
}

Vec2 Camera::worldToScreen(Vec3 wp) const {
  Vec2 v = worldToViewport(wp);
  Vec2 s = screenSize();
  // Viewport y runs up and screen y down, hence 1 - v.y: on an 800 by 600 screen, viewport (0.5,
  // 0.25) is pixel (400, 450).
  return {v.x * s.x, (1 - v.y) * s.y};
}

Vec3 Camera::screenToWorld(Vec2 sp) const {
  Vec2 s = screenSize();
  return viewportToWorld({sp.x / s.x, 1 - sp.y / s.y});
}

Rect Camera::worldView() const {
  Vec3 c = object().position();
  return {c.x - halfWidth(), c.y - orthographicSize, 2 * halfWidth(), 2 * orthographicSize};
}

}  // namespace eng
