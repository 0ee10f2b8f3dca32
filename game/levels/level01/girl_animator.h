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
  // Seconds of one breath, and how much she grows and leans with it.
  float period = 2.6f;
  float stretch = 0.02f;
  float sway = 1.5f;

  static void describe(eng::Fields& f);
  void awake() override;
  void update() override;
  void onDisable() override;

 private:
  eng::Vec3 restScale_{1, 1, 1};
  float restRotation_ = 0;
  float phase_ = 0;
};

}  // namespace mw
