// A simple ballistic hop with friction, landing on a ground height.
//
// The motion advances once per frame, not per second: velocity, friction and gravity are in units per
// frame and tuned for the 60 frames a second the game runs at.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

class Jump : public eng::Component {
 public:
  eng::Vec3 force{};    // the velocity a jump starts with, units per frame
  eng::Vec3 gravity{};  // added to the velocity every frame
  eng::Vec3 velocity{};
  float friction = 0.97f;  // velocity factor per frame
  float ground = 0;        // local y it lands on; 0 at start means "where it stands"
  bool moving = false;
  bool rotate = true;
  bool limitRotation = false;  // tumble by the vertical speed only, always the same way

  static void describe(eng::Fields& f);

  void DoJump();
  void SetGround(float gr) { ground = gr; }

  void start() override;
  void update() override;
};

}  // namespace mw
