#include "game/levels/level01/girl_animator.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace mw {

void GirlAnimator::describe(eng::Fields& f) {
  f.field("cheerPicture", &GirlAnimator::cheerPicture)
      .field("period", &GirlAnimator::period)
      .field("bob", &GirlAnimator::bob)
      .field("sway", &GirlAnimator::sway);
}

void GirlAnimator::awake() {
  // awake runs when she is first on screen, before any frame moves her.
  restPosition_ = object().localPosition();
  restRotation_ = object().localRotation();
  rested_ = true;
}

void GirlAnimator::update() {
  if (period <= 0) return;
  phase_ = std::fmod(phase_ + world().deltaTime() / period, 1.0f);
  const float w = std::sin(phase_ * 6.2831853f);
  eng::Vec3 p = restPosition_;
  p.y += bob * w;
  object().setLocalPosition(p);
  object().setLocalRotation(restRotation_ + sway * std::sin(phase_ * 3.14159265f * 2 + 1.2f));
}

void GirlAnimator::onDisable() { Rest(); }

void GirlAnimator::Rest() {
  // Off screen or switched off: she stands where the scene put her.
  if (!rested_) return;
  object().setLocalPosition(restPosition_);
  object().setLocalRotation(restRotation_);
}

void GirlAnimator::Stop() {
  setEnabled(false);
  Rest();
  if (cheerPicture.empty()) return;
  if (auto* sprite = object().getComponent<eng::Sprite>()) sprite->picture = cheerPicture;
}

}  // namespace mw
