// The girl's idle animation in the submarine: she breathes and sways a little while she waits. Switched
// off when the submarine surfaces, she stops and throws her arms up (her cheering picture).
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class GirlAnimator : public eng::Component {
 public:
  // The picture she holds once the animation is switched off.
  std::string cheerPicture;
  // Seconds of one breath, how far she bobs (world units) and how much she leans (degrees) with it.
  // She moves rather than stretches: a picture redrawn at a new size every frame would be rasterised anew.
  float period = 2.6f;
  float bob = 0.03f;
  float sway = 0;

  static void describe(eng::Fields& f);
  void awake() override;
  void update() override;
  void onDisable() override;
  // Switches the animation off for good and leaves her cheering; works whether or not she is on screen.
  void Stop();

 private:
  void Rest();

  eng::Vec3 restPosition_{};
  bool rested_ = false;
  float restRotation_ = 0;
  float phase_ = 0;
};

}  // namespace mw
