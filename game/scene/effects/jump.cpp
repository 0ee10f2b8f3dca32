#include "game/scene/effects/jump.h"

#include <algorithm>
#include <cmath>

#include "game/scene/effects/effect_tweens.h"

namespace mw {

void Jump::describe(eng::Fields& f) {
  f.field("force", &Jump::force)
      .field("gravity", &Jump::gravity)
      .field("velocity", &Jump::velocity)
      .field("friction", &Jump::friction)
      .field("ground", &Jump::ground)
      .field("moving", &Jump::moving)
      .field("rotate", &Jump::rotate)
      .field("limitRotation", &Jump::limitRotation);
}

void Jump::start() {
  if (ground == 0) ground = object().localPosition().y;
}

void Jump::DoJump() {
  velocity = force;
  moving = true;
}

void Jump::update() {
  if (!moving) return;
  eng::Object& o = object();
  velocity = velocity * friction + gravity;
  eng::Vec3 p = o.localPosition();
  p.x += velocity.x;
  p.z += velocity.z;
  p.y = std::max(p.y + velocity.y, ground);
  o.setLocalPosition(p);
  if (rotate) {
    // Only the turn about the view axis shows in the picture plane; x and y tumbles have no 2D image.
    float turn = limitRotation ? -std::fabs(velocity.y) * 300.0f : velocity.z * 300.0f;
    o.setLocalRotation(WrapDegrees(o.localRotation() + turn));
  }
  if (p.y <= ground) moving = false;
}

}  // namespace mw
