/*
 * Moves an object along rails by steering targetPosition and letting update glide the object
 * towards it. During a drag the target is the finger's position projected onto the nearest open
 * rail; release may replace it with a rail end, and the glide goes on until the speed drops to
 * stopThreshold. Each moving frame ends by refreshing which rails are active, which decides where
 * the next target may lie. A release dispatches Snap if snapping is on, then Stop; Finish follows
 * from update once the object rests.
 */
#include "game/scene/drag_object.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"

namespace mw {

namespace {
// Farther than this from every usable rail, a point is left where it is.
constexpr float MAX_RAIL_DISTANCE = 100;
constexpr float MAX_SNAP_DISTANCE = 1000;
}  // namespace

void DragObject::describe(eng::Fields& f) {
  BaseComponent::describe(f);
  f.field("snap", &DragObject::snap)
      .field("snapPoint", &DragObject::snapPoint)
      .field("easing", &DragObject::easing)
      .field("threshold", &DragObject::threshold)
      .field("stopThreshold", &DragObject::stopThreshold)
      .field("mainCam", &DragObject::mainCam);
}

void DragObject::Init() {
  BaseComponent::Init();
  targetPosition = object().position();
}

// Freed or null rails keep their slot, so the rail index coded into snapPoint stays valid.
void DragObject::SetLines(std::vector<Line*> l) {
  lines_.clear();
  for (Line* line : l) lines_.emplace_back(line);
}

void DragObject::PutOnLine(Line* line, bool onEnd) {
  if (!line) return;
  SetAtPosition(line->points[onEnd ? 1 : 0]);
  line->active = true;
}

void DragObject::SetAtPosition(eng::Vec3 position) {
  object().setPosition(position);
  targetPosition = position;
  // Leftover speed would carry into the next glide and push the object off its new place.
  velocity_ = {};
}

// `out` is written only when a rail qualifies, so callers preset it with their fallback.
bool DragObject::ClosestOnLines(eng::Vec3 p, eng::Vec3& out) const {
  float best = MAX_RAIL_DISTANCE;
  bool found = false;
  for (auto& weak : lines_) {
    Line* line = weak.get();
    if (!line || !line->active || line->isBlocked) continue;
    eng::Vec3 q = line->GetPoint(p);
    float d = eng::Vec3::distance(q, p);
    if (d < best) {
      best = d;
      out = q;
      found = true;
    }
  }
  return found;
}

eng::Vec3 DragObject::SnapToClosestLine(eng::Vec3 position) const {
  eng::Vec3 result = position;
  ClosestOnLines(position, result);
  return result;
}

void DragObject::UpdateActiveLines(eng::Vec3 position) {
  for (auto& weak : lines_)
    if (Line* line = weak.get()) line->active = eng::Vec3::distance(line->GetPoint(position), position) <= threshold;
}

eng::Vec3 DragObject::FingerAtScreenDepth() const { return FingerWorld(world(), screenPoint_.z); }

void DragObject::onTouchDown() {
  screenPoint_ = WorldToScreenPoint(world(), object().position());
  // Keeps the grabbed spot under the finger, so the object does not jump to it.
  offset_ = object().position() - FingerAtScreenDepth();
  dragging_ = true;
  UpdateActiveLines(object().position());
  DispatchEvent(ComponentEventType::Start);
}

void DragObject::update() {
  if (!IsInited() || !isEnabled) return;
  if (dragging_) {
    eng::Vec3 raw = FingerAtScreenDepth() + offset_;
    // With no usable rail near (sitting only on a closed rail, say) the object holds its place on the
    // track instead of following the finger off it.
    ClosestOnLines(raw, targetPosition);
    // Measure the next frame's finger movement from where the object actually is on the rails.
    screenPoint_ = WorldToScreenPoint(world(), targetPosition);
    offset_ = targetPosition - FingerAtScreenDepth();
    moving_ = true;
  } else if (!moving_) {
    return;
  }
  object().setPosition(
      eng::smoothDamp(object().position(), targetPosition, velocity_, easing, eng::kNoSpeedLimit, world().deltaTime()));
  if (!dragging_ && velocity_.length() <= stopThreshold) {
    moving_ = false;
    DispatchEvent(ComponentEventType::Finish);
  }
  // Near a crossing several rails lie within threshold and become active together, which is what
  // lets the next drag frame switch rails.
  UpdateActiveLines(object().position());
}

// moving_ is left as it is, so an interrupted glide resumes when updates run again and still ends
// with Finish.
void DragObject::onDisable() { dragging_ = false; }

void DragObject::onTouchUp() {
  dragging_ = false;
  Sounds::Play("Woosh", 0.4f, true);
  if (snap) Snap();
  DispatchEvent(ComponentEventType::Stop);
}

void DragObject::Snap() {
  float best = MAX_SNAP_DISTANCE;
  eng::Vec3 target = targetPosition;
  for (size_t i = 0; i < lines_.size(); ++i) {
    Line* line = lines_[i].get();
    if (!line || !line->active) continue;
    for (int end = 0; end < 2; ++end) {
      float d = eng::Vec3::distance(targetPosition, line->points[end]);
      if (d <= best) {
        best = d;
        target = line->points[end];
        // The second end of the third rail gives 2 * 100 + 1 = 201.
        snapPoint = static_cast<int>(i) * 100 + end;
      }
    }
  }
  targetPosition = target;
  DispatchEvent(ComponentEventType::Snap, snapPoint);
}

}  // namespace mw
