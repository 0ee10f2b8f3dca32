/*
 * Runs a shaking loop and a coughing loop on the owner's scheduler from Start until Stop. Each
 * pass does its work and then books the next one under its own name, which is how Stop can cancel
 * both. The body and the overlay are held weakly and looked up again at each use, so either may be
 * gone while the loops go on.
 */
#include "game/levels/level03/old_man_shiver.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/utils.h"

namespace mw {

void OldManShiver::Start(eng::Component* owner, eng::Object* body, eng::Object* shake, float volume) {
  owner_ = owner;
  body_.reset(body);
  shake_.reset(shake);
  volume_ = volume;
  running_ = true;
  if (eng::Object* s = shake_.get()) Utils::SetAlpha(*s, 0);
  Shiver();
  Cough();
}

void OldManShiver::Stop() {
  if (!running_) return;
  running_ = false;
  auto& scheduler = owner_->world().scheduler();
  scheduler.cancel(owner_, kShiver);
  scheduler.cancel(owner_, kCough);
  // A killed tween can leave its object in mid-swing, so the rotation is put back to zero by hand.
  for (eng::Object* o : {body_.get(), shake_.get()}) {
    if (!o) continue;
    owner_->world().tweens().killTarget(o);
    o->setLocalRotation(0);
  }
  if (eng::Object* s = shake_.get()) Utils::Show(s, false);
}

bool OldManShiver::BodyVisible() const {
  eng::Object* b = body_.get();
  return b && b->activeInHierarchy();
}

void OldManShiver::Shiver() {
  if (!running_) return;
  if (BodyVisible()) Sounds::Play("shaking", volume_, true);
  if (eng::Object* s = shake_.get()) {
    Utils::FadeTo(s, 1, 0.15f);
    Utils::RotateLocal(s, SHAKE_ANGLE, 0.3f).setEase(eng::Ease::Shake).setLoops(2);
    // The fade-out waits 0.6 s, the length of two 0.3 s shakes, so the overlay goes just as the
    // shaking ends.
    Utils::FadeTo(s, 0, 0.1f).setDelay(0.6f);
  }
  if (eng::Object* b = body_.get()) Utils::RotateLocal(b, -SHAKE_ANGLE, 0.3f).setEase(eng::Ease::Shake).setLoops(2);
  owner_->world().scheduler().invoke(owner_, kShiver, SHIVER_INTERVAL, [this] { Shiver(); });
}

void OldManShiver::Cough() {
  if (!running_) return;
  if (BodyVisible() && eng::random().range(0, 3) == 1) Sounds::Play("coughShort", COUGH_VOLUME, true);
  owner_->world().scheduler().invoke(owner_, kCough, COUGH_INTERVAL, [this] { Cough(); });
}

}  // namespace mw
