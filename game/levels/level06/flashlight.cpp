/*
 * Moves a round light after the finger and keeps three things in step with it: which listed
 * components are enabled, where the light's picture stands and where the overlay is clear. Touches
 * set the dragging flag and test the reveal markers; update calls Step, which does the rest. The
 * light's position and target are in the space of this object's parent, so world points pass
 * through ViewPoint first. Nothing is drawn until start has made the overlay image.
 */
#include "game/levels/level06/flashlight.h"

#include <algorithm>
#include <cmath>

#include "engine/media/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "game/app/scale_manager.h"
#include "game/scene/base_component.h"
#include "game/scene/level.h"
#include "game/scene/motion_input.h"
#include "game/scene/scene_ref.h"

namespace mw {

void Flashlight::describe(eng::Fields& f) {
  f.required("background", &Flashlight::background)
      .required("lightObject", &Flashlight::lightObject)
      .field("objectsToEnable", &Flashlight::objectsToEnable)
      .field("objectOffset", &Flashlight::objectOffset)
      .field("smoothing", &Flashlight::smoothing)
      .field("offset", &Flashlight::offset)
      .field("targetPosition", &Flashlight::targetPosition)
      .field("minPosition", &Flashlight::minPosition)
      .field("maxPosition", &Flashlight::maxPosition)
      .field("stringsRevealHint", &Flashlight::stringsRevealHint)
      .field("bladeRevealHint", &Flashlight::bladeRevealHint)
      .field("lightFade", &Flashlight::lightFade)
      .field("overlaySize", &Flashlight::overlaySize)
      .field("overlayDensity", &Flashlight::overlayDensity);
}

void Flashlight::start() {
  if (ScaleManager::screenType == ScaleManager::RatioType::HD) {
    // The HD bounds can only narrow the scene's range: the default -3.96 to 6.9 becomes -2.55 to
    // 5.48.
    minPosition.x = std::max(minPosition.x, HD_MIN_X);
    maxPosition.x = std::min(maxPosition.x, HD_MAX_X);
  }
  // The default sizes give 17 * 12 = 204 by 11 * 12 = 132 texels.
  int w = std::max(1, static_cast<int>(overlaySize.x * overlayDensity));
  int h = std::max(1, static_cast<int>(overlaySize.y * overlayDensity));
  overlay_ = std::make_shared<eng::Image>(w, h);
  Enable(isEnabled);
}

eng::Vec3 Flashlight::ViewPoint(eng::Vec3 world) const {
  const eng::Object* space = object().parent();
  eng::Vec2 p = space ? space->inverseTransformPoint(world.xy()) : world.xy();
  return {p.x, p.y, world.z};
}

// Switching off sets size to 0, so the Step at the end disables the listed components and darkens
// the whole overlay. Zero time makes Step jump to the clamped target, and the old velocity is
// dropped so the next glide starts from rest.
void Flashlight::Enable(bool flag) {
  isEnabled = flag;
  size = flag ? ON_SIZE : 0;
  if (eng::Object* light = Live(lightObject, *this, "lightObject")) light->setActive(flag);
  if (!flag) dragging = false;
  position = targetPosition;
  velocity = {};
  Step(0);
}

void Flashlight::onTouchDown() {
  if (!isEnabled || LevelPointerOverHud(world())) return;
  if (Level::instance && Level::instance->inCutScene) return;
  dragging = true;
  eng::Vec3 p = ViewPoint(FingerWorld(world(), FINGER_DEPTH));
  CheckReveal(stringsRevealHint, p);
  CheckReveal(bladeRevealHint, p);
}

// Measures from the finger itself, not from the light, which stands offset from it. A found marker
// is disabled, so it reports once unless it is enabled again.
void Flashlight::CheckReveal(const eng::Weak<BaseComponent>& reveal, eng::Vec3 p) {
  BaseComponent* c = reveal.get();
  if (!c || !c->isEnabled) return;
  eng::Vec3 at = ViewPoint(c->object().position());
  if (eng::Vec2::distance({p.x, p.y}, {at.x, at.y}) >= REVEAL_DISTANCE) return;
  if (Level::instance) Level::instance->HintEvent(c);
  c->Enable(false);
}

void Flashlight::onTouchUp() { dragging = false; }

void Flashlight::update() { Step(world().deltaTime()); }

void Flashlight::Step(float dt) {
  if (dragging) {
    eng::Vec3 p = ViewPoint(FingerWorld(world(), FINGER_DEPTH));
    targetPosition = {p.x + offset.x, p.y + offset.y, 0};
  }
  targetPosition.x = std::clamp(targetPosition.x, minPosition.x, maxPosition.x);
  targetPosition.y = std::clamp(targetPosition.y, minPosition.y, maxPosition.y);
  targetPosition.z = LIGHT_DEPTH;
  if (dt > 0)
    position = eng::smoothDamp(position, targetPosition, velocity, smoothing, eng::kNoSpeedLimit, dt);
  else
    position = targetPosition;
  for (auto& w : objectsToEnable) {
    BaseComponent* c = w.get();
    if (!c) continue;
    bool lit = InLight(ViewPoint(c->object().position()).xy());
    if (lit != c->isEnabled) c->Enable(lit);
  }
  if (eng::Object* light = lightObject.get()) {
    eng::Vec3 at{position.x + objectOffset.x, position.y + objectOffset.y, light->localPosition().z};
    light->setLocalPosition(at);
  }
  Redraw();
}

bool Flashlight::InLight(eng::Vec2 p) const {
  return size > 0 && eng::Vec2::distance(p, {position.x, position.y}) < size / 2;
}

float Flashlight::DarknessAt(eng::Vec2 p) const {
  if (size <= 0) return 1;
  // Clear inside the light's radius less its soft rim; the rim is size / lightFade wide.
  float radius = size / 2;
  // With size 4 and lightFade 6 the rim is 4 / 6 = 0.67: clear up to 1.33 from the centre, half
  // dark at 1.67, fully dark from 2. The two floors keep both divisions away from zero.
  float rim = std::max(0.01f, size / std::max(0.5f, lightFade));
  float d = eng::Vec2::distance(p, {position.x, position.y});
  return std::clamp((d - (radius - rim)) / rim, 0.0f, 1.0f);
}

void Flashlight::Redraw() {
  eng::Object* bg = background.get();
  if (!bg || !overlay_) return;
  // Refilling writes each texel, so tiny moves are skipped. The comparison is with the last drawn
  // position, so slow drift still adds up to a redraw, and drawnSize_ starts at -1 to force the
  // first one.
  if (std::abs(drawnAt_.x - position.x) < 0.002f && std::abs(drawnAt_.y - position.y) < 0.002f && drawnSize_ == size)
    return;
  drawnAt_ = position;
  drawnSize_ = size;
  // The overlay is centred on its object; texel rows run down from its top.
  eng::Vec3 origin = bg->localPosition();
  const float left = origin.x - overlaySize.x / 2, top = origin.y + overlaySize.y / 2;
  const float step = 1 / overlayDensity;
  // The deep blue-black of the whale's throat, never pure black.
  constexpr std::uint8_t R = 14, G = 10, B = 24, A = 246;
  for (int y = 0; y < overlay_->height; ++y) {
    std::uint8_t* row = overlay_->row(y);
    float wy = top - (static_cast<float>(y) + 0.5f) * step;
    for (int x = 0; x < overlay_->width; ++x) {
      float wx = left + (static_cast<float>(x) + 0.5f) * step;
      float dark = DarknessAt({wx, wy});
      row[x * 4 + 0] = R;
      row[x * 4 + 1] = G;
      row[x * 4 + 2] = B;
      row[x * 4 + 3] = static_cast<std::uint8_t>(A * dark);
    }
  }
  if (auto* sprite = bg->getComponent<eng::Sprite>()) sprite->setImage(overlay_, overlaySize);
}

}  // namespace mw
