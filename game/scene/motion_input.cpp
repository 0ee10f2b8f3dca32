/*
 * Converts between finger, world and screen through the main camera, and passes two questions on
 * to the running level if there is one.
 */
#include "game/scene/motion_input.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/scene/level.h"

namespace mw {

eng::Vec3 FingerWorld(const eng::World& world, float depth) {
  const eng::Camera* cam = eng::Camera::main(world);
  // Without a camera the result is the origin, which callers cannot tell from a real point.
  if (!cam) return {};
  eng::Vec3 p = cam->screenToWorld(world.input().pointerPosition());
  // With the camera at z -10, a depth of 10 puts the finger at z 0.
  p.z = cam->object().position().z + depth;
  return p;
}

eng::Vec3 WorldToScreenPoint(const eng::World& world, eng::Vec3 point) {
  const eng::Camera* cam = eng::Camera::main(world);
  if (!cam) return {};
  eng::Vec2 s = cam->worldToScreen(point);
  return {s.x, s.y, point.z - cam->object().position().z};
}

void RunHintCheck(BaseComponent* component) {
  if (Level::instance) Level::instance->HintEvent(component);
}

bool LevelPointerOverHud(const eng::World& world) {
  if (Level::instance) return Level::instance->IsPointerOverUIObject();
  return world.input().pointerOverHud(world);
}

}  // namespace mw
