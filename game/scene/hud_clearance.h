// Whether the HUD leaves the open view's touch areas free: every live collider under the view is looked
// at the point a finger aims for (the centre of its bounds), and reported when a HUD picture that shows
// (or any HUD element that takes touches) lies over that point, or the point is off the screen. HUD
// rectangles count whole, the clear corners of a round button too; the hint arrow, which points at its
// target, does not count. The gallery flags these, and a test keeps
// every built level clear at every screen class.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace mw {

struct HudCover {
  std::string object;      // path of the collider's object
  std::string hudElement;  // path of the topmost HUD element over the centre; empty when off screen
  eng::Vec2 screenPoint;   // the centre, in screen pixels
  bool offScreen = false;
};

// Covered or unreachable touch areas under `viewRoot`, in hierarchy order, as the HUD stands now.
std::vector<HudCover> FindHudCovers(const eng::World& world, const eng::Object& viewRoot);

}  // namespace mw
