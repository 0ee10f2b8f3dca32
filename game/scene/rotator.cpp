/*
 * Turns finger movement around an object's centre into rotation. A touch records the centre on
 * screen and the finger's angle; while the drag lasts, update adds the change of that angle to
 * targetAngle, and currentAngle, which the object shows, trails behind. Touch-up, switching off
 * and deactivation all meet in Release, which may play a kick, snap and report Stop. The doUpdate
 * flag hands the object's rotation to the kick's tweens and back, so that easing and tweens do not
 * both write it.
 */
#include "game/scene/rotator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/haptics.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"

namespace mw {

namespace {
// Brings an angle into [0, 360): 725 gives 5 and -30 gives 330. fmod keeps the sign, hence the
// added turn; a tiny negative remainder can round up to exactly 360 there, which the last line
// turns into 0.
float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;
}
}  // namespace

void Rotator::describe(eng::Fields& f) {
  BaseComponent::describe(f);
  f.field("direction", &Rotator::direction)
      .field("targetAngle", &Rotator::targetAngle)
      .field("currentAngle", &Rotator::currentAngle)
      .field("maxAngle", &Rotator::maxAngle)
      .field("minAngle", &Rotator::minAngle)
      .field("easing", &Rotator::easing)
      .field("sensitivity", &Rotator::sensitivity)
      .field("clamp", &Rotator::clamp)
      .field("snap", &Rotator::snap)
      .field("snapAngles", &Rotator::snapAngles)
      .field("change", &Rotator::change)
      .field("hapticsSections", &Rotator::hapticsSections)
      .field("soundId", &Rotator::soundId)
      .field("volume", &Rotator::volume)
      .field("reactionSize", &Rotator::reactionSize);
}

void Rotator::validate(eng::ValidationReport& report) const {
  if (hapticsSections < 1 || hapticsSections > 360)
    report.error(&object(), "Rotator.hapticsSections: must be between 1 and 360");
}

void Rotator::Init() { BaseComponent::Init(); }

void Rotator::SetRotation(float r) {
  currentAngle = targetAngle = r;
  object().setRotation(currentAngle);
  q = currentAngle;
  eng::log("SetRotation " + componentId + " currentAngle " + std::to_string(currentAngle) + " targetAngle " +
           std::to_string(targetAngle));
}

void Rotator::UpdateProgress() { progress = std::fabs(targetAngle / (maxAngle - minAngle)); }
void Rotator::UpdateCurrentProgress() { currentProgress = std::fabs(currentAngle / (maxAngle - minAngle)); }

float Rotator::FingerAngle() const {
  eng::Vec2 p = world().input().pointerPosition();
  // Screen y runs down; flipping it makes counter-clockwise on the screen a growing angle.
  return std::atan2(-(p.y - screenPos_.y), p.x - screenPos_.x) * 57.29578f;
}

void Rotator::onTouchDown() {
  if (!isEnabled || IsPointerOverUIObject()) return;
  eng::Vec3 s = WorldToScreenPoint(world(), object().position());
  screenPos_ = {s.x, s.y};
  // Taken now so that the first update measures movement since this touch, not since an older
  // drag.
  angle = FingerAngle();
  dragging = true;
  moved_ = false;
  DispatchEvent(ComponentEventType::Start);
  RunHintCheck(this);
}

void Rotator::update() {
  // Before Init the angles are not the scene's yet; a view that never initialised us must not turn us.
  if (!IsInited() || !doUpdate) return;
  if (dragging) {
    oldAngle = angle;
    angle = FingerAngle();
    // Takes the shorter way round, so crossing the seam of atan2 at 180 degrees causes no jump:
    // from 170 to -170 the difference 340 becomes -20, and the target rises by 20 at sensitivity
    // 1.
    float r = Wrap360(oldAngle - angle);
    if (r > 180) r -= 360;
    float c = sensitivity * r;
    if (c > 0 && direction == RotatorDirection::Left) c = 0;
    if (c < 0 && direction == RotatorDirection::Right) c = 0;
    // Turning the finger counter-clockwise raises the angle.
    targetAngle -= c;
    // Judged per frame: a turn that stays below the threshold in every frame still counts as a tap
    // on release.
    if (std::fabs(c) > REACTION_THRESHOLD) moved_ = true;
    HapticCheck();
    if (clamp) targetAngle = std::clamp(targetAngle, std::min(minAngle, maxAngle), std::max(minAngle, maxAngle));
    isTargetReached_ = false;
    UpdateProgress();
  } else if (!isTargetReached_ && std::fabs(targetAngle - currentAngle) < TARGET_REACHED) {
    isTargetReached_ = true;
    DispatchEvent(ComponentEventType::Finish);
  }
  // With easing 10 a gap of 90 shrinks to 81, then 72.9; the share is per frame, not per second.
  currentAngle += (targetAngle - currentAngle) / std::max(1.0f, easing);
  object().setRotation(currentAngle);
  q = currentAngle;
  UpdateCurrentProgress();
  value = targetAngle;
  DispatchEvent(ComponentEventType::Update);
}

void Rotator::HapticCheck() {
  if (!Haptics::enabled || hapticsSections < 1) return;
  const int sector = 360 / std::min(hapticsSections, 360);
  // Moves at most one section per call, so a fast turn ticks on successive frames. With 4 sections
  // a sector is 90 degrees, and 95 leaves section 0 for 1. The strict comparisons keep exactly 90
  // in whichever of the two it came from.
  int section = currentSection_;
  if (currentAngle < static_cast<float>(sector * currentSection_))
    --section;
  else if (currentAngle > static_cast<float>(sector * (currentSection_ + 1)))
    ++section;
  if (section == currentSection_) return;
  currentSection_ = section;
  Haptics::TriggerImpactMedium();
}

void Rotator::onTouchUp() { Release(); }

void Rotator::OnEnabled(bool flag) {
  BaseComponent::OnEnabled(flag);
  if (!flag) Release();
}

void Rotator::onDisable() { Release(); }

void Rotator::Release() {
  if (!dragging) return;
  dragging = false;
  // Once switched off, the drag ends silently: no sound, kick, snap or Stop.
  if (!isEnabled) return;
  if (!soundId.empty() && soundId != "none") Sounds::Play(soundId, volume, true);
  if (!moved_) TapKick();
  moved_ = false;
  if (snap) DoSnap();
  DispatchEvent(ComponentEventType::Stop);
}

void Rotator::DoSnap() {
  if (snapAngles.empty()) return;
  float reference = targetAngle;
  if (!clamp) {
    // A free rotator may have turned many times: compare within one turn (the visible angle is the same).
    currentAngle = targetAngle = Wrap360(currentAngle);
    reference = currentAngle;
  }
  // The first entry wins a tie. Only the target jumps to the chosen angle; update eases the
  // displayed one there.
  float best = 10000;
  int index = 0;
  for (size_t i = 0; i < snapAngles.size(); ++i) {
    float d = std::fabs(snapAngles[i] - reference);
    if (d < best) {
      best = d;
      index = static_cast<int>(i);
    }
  }
  snapIndex = index;
  targetAngle = snapAngles[static_cast<size_t>(index)];
  UpdateProgress();
  if (!soundId.empty() && soundId != "none") Sounds::Play(soundId, volume, true);
  DispatchEvent(ComponentEventType::Snap);
}

void Rotator::TapKick() {
  if (!doUpdate) return;
  // Keeps update from writing the rotation during the kick and blocks another kick until the
  // sequence completes. From 30 degrees the default reactionSize swings the object to 20 and back.
  doUpdate = false;
  eng::Object* obj = &object();
  reactionStartRotation_ = Wrap360(obj->rotation());
  // The same pose within one turn, so the kick swings by reactionSize and not round the turns made.
  obj->setRotation(reactionStartRotation_);
  auto get = [obj] { return obj->rotation(); };
  auto set = [obj](float r) { obj->setRotation(r); };
  auto& tweens = world().tweens();
  // Keyed by this component, so the kick dies with it.
  auto out = tweens.to<float>(this, get, set, reactionStartRotation_ + reactionSize, REACTION_SPEED);
  out.setEase(eng::Ease::OutCubic);
  auto back = tweens.to<float>(this, get, set, reactionStartRotation_, REACTION_SPEED);
  back.setEase(eng::Ease::InCubic);
  tweens.sequence(this).append(out).append(back).onComplete([this] { doUpdate = true; });
}

}  // namespace mw
