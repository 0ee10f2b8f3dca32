// Components that draw. World drawables are drawn through the main camera in order of their object's
// sorting order, then depth (far first), then tree order; HUD drawables are drawn per canvas in tree
// order above the world.
#pragma once
#include "engine/scene/component.h"

namespace eng {

class RenderContext;

class Drawable : public Component {
 public:
  virtual void draw(RenderContext& ctx) = 0;
  // HUD drawables live under a canvas and are drawn in its pass.
  virtual bool isHud() const { return false; }
};

}  // namespace eng
