/*
 * Chains passes without an update method: the end of one linear flight puts the bird back and
 * calls Pass for the next.
 */
#include "game/levels/level12/flying_bird.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/scene/utils.h"

namespace mw {

void FlyingBirdController::start() {
  start_ = object().position();
  Pass();
}

void FlyingBirdController::Pass() {
  float wait = static_cast<float>(eng::random().range(2, 4));
  eng::Vec3 p = object().position();
  Utils::Move(&object(), {END_X, p.y, p.z}, FLIGHT_TIME).setEase(eng::Ease::Linear).setDelay(wait).onComplete([this] {
    eng::Vec3 now = object().position();
    float y = now.y - eng::random().range(MIN_DROP, MAX_DROP);
    // At height 0.5 a drop of 2 gives -1.5, below the default -1, so this pass starts at start_.y.
    if (y < lowestY) y = start_.y;
    object().setPosition({start_.x, y, now.z});
    Pass();
  });
}

}  // namespace mw
