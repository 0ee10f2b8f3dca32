/*
 * Gives each object a single 0.2-second lead-in turn to one side, then starts its endless loop
 * from there.
 */
#include "game/levels/level09/car_shake.h"

#include "engine/scene/object.h"
#include "engine/scene/weak.h"
#include "game/scene/utils.h"

namespace mw {

namespace {
constexpr float kCycle = 0.2f;
constexpr float kBriefcaseAngle = 1;
}  // namespace

void ShakeCar(eng::Object* car, eng::Object* briefcase, float carShakeAmount) {
  if (car) {
    eng::Weak<eng::Object> w(car);
    Utils::RotateLocal(car, -carShakeAmount, kCycle).onComplete([w, carShakeAmount] {
      // The object may be destroyed during the lead-in, so the callback holds it weakly and looks
      // before looping.
      if (w) Utils::RotateLocal(w.get(), carShakeAmount, kCycle).setEase(eng::Ease::Shake).setLoops(-1);
    });
  }
  if (briefcase) {
    eng::Weak<eng::Object> w(briefcase);
    Utils::RotateLocal(briefcase, kBriefcaseAngle, kCycle).onComplete([w] {
      if (w) Utils::RotateLocal(w.get(), -kBriefcaseAngle, kCycle).setLoops(-1, eng::LoopType::Yoyo);
    });
  }
}

}  // namespace mw
