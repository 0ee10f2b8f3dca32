/*
 * Keeps an object on the line between two points and turns its place there into a progress and a
 * value. A drag projects the finger onto the track to get targetPosition and progress; smoothDamp
 * then moves the object after it, so currentProgress, measured from the object, lags behind.
 * Release leads to a nudge if nothing moved, or to a snap if snap is set. Progress and targets
 * rely on the direction and distance_ that UpdateDirection stores.
 */
#include "game/scene/slider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/haptics.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"

namespace mw {

namespace {
float Dot(eng::Vec3 a, eng::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

void Slider::describe(eng::Fields& f) {
  BaseComponent::describe(f);
  f.field("startPosition", &Slider::startPosition)
      .field("endPosition", &Slider::endPosition)
      .field("snap", &Slider::snap)
      .field("snapPositions", &Slider::snapPositions)
      .field("smoothing", &Slider::smoothing)
      .field("reactionSize", &Slider::reactionSize)
      .field("hapticsSections", &Slider::hapticsSections)
      .field("soundId", &Slider::soundId)
      .field("soundVolume", &Slider::soundVolume);
}

void Slider::validate(eng::ValidationReport& report) const {
  if (hapticsSections < 1) report.error(&object(), "Slider.hapticsSections: must be at least 1");
}

void Slider::Init() {
  BaseComponent::Init();
  // Heading for where it already stands, the object is not pulled away by the first update. The
  // track's length must be known before progress is worked out from it.
  targetPosition = object().position();
  UpdateDirection();
  ProgressFromPosition();
}

void Slider::UpdateDirection() {
  direction = endPosition - startPosition;
  distance_ = direction.length();
}

float Slider::ProgressAt(eng::Vec3 p) const {
  return distance_ > 0 ? eng::Vec3::distance(p, startPosition) / distance_ : 0.0f;
}

void Slider::ProgressFromPosition() {
  progress = currentProgress = ProgressAt(object().position());
  UpdateValue();
}

void Slider::UpdateValue() {
  // A range of 10 to 20 at progress 0.25 gives 12.5; ordering the bounds lets minValue exceed
  // maxValue, so 20 to 10 gives 17.5.
  value = std::clamp(minValue + (maxValue - minValue) * progress, std::min(minValue, maxValue),
                     std::max(minValue, maxValue));
  if (isEnabled) DispatchEvent(ComponentEventType::Update);
}

void Slider::SetPosition(float percent, bool instant) {
  progress = percent;
  targetPosition = startPosition + direction * eng::clamp01(percent);
  if (instant) {
    object().setPosition(targetPosition);
    // Otherwise speed left from earlier movement would carry the object away from the spot just
    // set.
    velocity_ = {};
  }
}

void Slider::OnEnabled(bool flag) {
  BaseComponent::OnEnabled(flag);
  // Switched off mid-drag: the drag ends without a release.
  if (!flag) dragging = false;
}

void Slider::onDisable() { dragging = false; }

void Slider::onTouchDown() {
  if (!isEnabled || LevelPointerOverHud(world())) return;
  dragging = true;
  moved_ = false;
  startProgress_ = progress;
  offset_ = object().position() - FingerWorld(world(), 0);
  DispatchEvent(ComponentEventType::Start);
  if (disableHintOnTap) hintEnabled = false;
  RunHintCheck(this);
}

void Slider::update() {
  // Before Init there is no track yet; a view that never initialised us must not pull us anywhere.
  if (!IsInited() || !doUpdate) return;
  if (dragging) {
    eng::Vec3 raw = FingerWorld(world(), 0) + offset_;
    float len2 = Dot(direction, direction);
    // Projects the finger onto the track: on one from (0, 0) to (4, 0), a finger at (3, 1) gives
    // 12/16 and so (3, 0). A track of no length would divide by zero.
    targetPosition = len2 < std::numeric_limits<float>::denorm_min()
                         ? startPosition
                         : startPosition + direction * (Dot(raw - startPosition, direction) / len2);
    float d = eng::Vec3::distance(targetPosition, startPosition);
    float h = eng::Vec3::distance(targetPosition, endPosition);
    progress = distance_ > 0 ? d / distance_ : 0.0f;
    // Distance has no sign, so progress alone cannot tell a finger before the start from one after
    // it. On a track of length 4, x = -1 gives d 1 and h 5, and h above 4 shows it is outside; x =
    // 5 gives progress 1.25 and is cut to 1.
    if (d < h && distance_ < h) {  // beyond the start
      progress = 0;
      targetPosition = startPosition;
    } else if (d > h && progress > 1) {  // beyond the end
      progress = 1;
      targetPosition = endPosition;
    }
    // The reference moves only when the threshold is passed, so slow movement adds up until it
    // counts.
    if (std::fabs(progress - startProgress_) > PROGRESS_THRESHOLD) {
      moved_ = true;
      startProgress_ = progress;
    }
    UpdateValue();
    HapticCheck();
  }
  object().setPosition(eng::smoothDamp(object().position(), targetPosition, velocity_, smoothing, eng::kNoSpeedLimit,
                                       world().deltaTime()));
  currentProgress = ProgressAt(object().position());
}

void Slider::HapticCheck() {
  if (!Haptics::enabled || hapticsSections < 1) return;
  const float step = 1.0f / static_cast<float>(hapticsSections);
  int section = currentSection_;
  if (currentProgress < step * static_cast<float>(currentSection_))
    --section;
  else if (currentProgress > step * static_cast<float>(currentSection_ + 1))
    ++section;
  if (section == currentSection_) return;
  currentSection_ = section;
  Haptics::TriggerImpactMedium();
}

void Slider::onTouchUp() {
  if (!dragging) return;
  dragging = false;
  if (!isEnabled) return;
  if (!moved_) OnTap();
  // Stop goes out before the snap and its Snap event; moved_ is cleared last because the snap
  // depends on it.
  DispatchEvent(ComponentEventType::Stop);
  if (moved_ && snap) DoSnap();
  moved_ = false;
}

void Slider::DoSnap() {
  if (snapPositions.empty()) return;
  float best = 100;
  float chosen = snapPositions.front();
  // Measures from progress, the place aimed for, not from the lagging object: 0.6 with stops at 0,
  // 0.5 and 1 picks 0.5. The earlier of two equally near stops wins.
  for (float s : snapPositions) {
    float d = std::fabs(s - progress);
    if (d < best) {
      best = d;
      chosen = s;
    }
  }
  snapIndex = static_cast<int>(std::find(snapPositions.begin(), snapPositions.end(), chosen) - snapPositions.begin());
  progress = chosen;
  targetPosition = startPosition + direction * eng::clamp01(chosen);
  UpdateValue();
  DispatchEvent(ComponentEventType::Snap);
  if (!soundId.empty() && soundId != "none") Sounds::Play(soundId, soundVolume, true);
}

void Slider::OnTap() {
  if (!doUpdate) return;
  // update would overwrite the tweened position, so it stays off until the sequence ends; a second
  // nudge meanwhile is ignored.
  doUpdate = false;
  tapSmoothing_ = smoothing;
  smoothing = 0;
  tapStartPosition = object().position();
  // The nudge always points towards the middle of the track.
  float p = eng::clamp01(progress > 0.5f ? progress - reactionSize : progress + reactionSize);
  tapEndPosition = startPosition + direction * p;

  eng::Object* obj = &object();
  auto get = [obj] { return obj->position(); };
  auto set = [obj](eng::Vec3 v) { obj->setPosition(v); };
  auto& tweens = world().tweens();
  // Keyed by this component, so the nudge dies with it.
  auto out = tweens.to<eng::Vec3>(this, get, set, tapEndPosition, REACTION_SPEED);
  out.setEase(eng::Ease::OutCubic).onUpdate([this] { ProgressFromPosition(); });
  auto back = tweens.to<eng::Vec3>(this, get, set, tapStartPosition, REACTION_SPEED);
  back.setEase(eng::Ease::InCubic).onUpdate([this] { ProgressFromPosition(); });
  tweens.sequence(this).append(out).append(back).onComplete([this] {
    doUpdate = true;
    smoothing = tapSmoothing_;
  });
}

}  // namespace mw
