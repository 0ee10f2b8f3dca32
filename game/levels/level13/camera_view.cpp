/*
 * Pans two layers and switches focus between them until the code on the rear one can be read.
 * Button events only set flags or start fades; update() turns the flags into target positions,
 * glides the layers towards them and then tests for completion. The puzzle completes once, when
 * the backdrop has come far enough and the focus is on it.
 */
#include "game/levels/level13/camera_view.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "game/scene/base_component.h"
#include "game/scene/scene_ref.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;

void CameraView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("focusedHint", &CameraView::focusedHint)
      .required("unfocusedHint", &CameraView::unfocusedHint)
      .required("focusedWoman", &CameraView::focusedWoman)
      .required("woman", &CameraView::woman)
      .required("monkey", &CameraView::monkey)
      .field("buttons", &CameraView::buttons)
      .field("hintInFocus", &CameraView::hintInFocus);
}

void CameraView::Init() {
  Puzzle::Init();
  // The targets start where the scene put the layers; left at 0, the first update would start
  // gliding them away.
  if (eng::Object* w = woman.get()) womanTarget = w->localPosition().x;
  if (eng::Object* m = monkey.get()) monkeyTarget = m->localPosition().x;
}

void CameraView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  const std::string& id = component->componentId;
  // A held button pans while it is down: its press starts the pan, its release (or anything else) ends it.
  if (id == MOVE_LEFT) {
    movingLeft = evt == CE::Action;
  } else if (id == MOVE_RIGHT) {
    movingRight = evt == CE::Action;
  } else if (id == FOCUS && evt == CE::Action) {
    movingLeft = movingRight = false;
    SwitchFocus(!hintInFocus);
  }
}

void CameraView::SwitchFocus(bool inFocus) {
  hintInFocus = inFocus;
  // A fade still running on the object is killed first, so two quick presses don't leave two fades
  // pulling its alpha both ways.
  auto fade = [this](eng::Weak<eng::Object>& ref, const char* field, float alpha) {
    if (eng::Object* o = Live(ref, *this, field)) {
      world().tweens().killTarget(o);
      Utils::FadeShown(o, alpha, FADE_TIME);
    }
  };
  fade(focusedHint, "focusedHint", inFocus ? 0.0f : 1.0f);
  fade(unfocusedHint, "unfocusedHint", inFocus ? 1.0f : 0.2f);
  fade(focusedWoman, "focusedWoman", inFocus ? 1.0f : 0.0f);
}

void CameraView::update() {
  if (movingLeft) {
    // Steps are per frame: the backdrop's range of 5.2 at 0.05 and the actress's 7.8 at 0.075 both
    // take 104 frames. With both buttons held the steps cancel out.
    monkeyTarget += MONKEY_SPEED;
    womanTarget += WOMAN_SPEED;
  }
  if (movingRight) {
    monkeyTarget -= MONKEY_SPEED;
    womanTarget -= WOMAN_SPEED;
  }
  // Clamping the targets keeps a long press at the edge from storing up travel that the other
  // button would first have to undo.
  monkeyTarget = std::clamp(monkeyTarget, MONKEY_MIN_X, MONKEY_MAX_X);
  womanTarget = std::clamp(womanTarget, WOMAN_MIN_X, WOMAN_MAX_X);
  float dt = world().deltaTime();
  auto glide = [dt](eng::Object* layer, float target, float& vel) {
    if (!layer) return;
    eng::Vec3 p = layer->localPosition();
    p.x = eng::smoothDamp(p.x, target, vel, SMOOTHING, eng::kNoSpeedLimit, dt);
    layer->setLocalPosition(p);
  };
  glide(woman.get(), womanTarget, womanVel);
  eng::Object* backdrop = monkey.get();
  glide(backdrop, monkeyTarget, monkeyVel);
  if (hintSeen || isComplete || !backdrop) return;
  // The test reads the layer's real position, not its target, so the glide has to arrive first.
  if (backdrop->localPosition().x >= HINT_VISIBLE_X && hintInFocus) {
    hintSeen = true;
    movingLeft = movingRight = false;
    for (auto& ref : buttons)
      if (BaseComponent* b = ref.get()) b->hintEnabled = false;
    OnComplete();
    EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL13_CAMERA_HINT_SEEN, this);
  }
}

void CameraView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  SwitchFocus(true);
  // The targets move along with the layers, or the next update would glide them back.
  monkeyTarget = MONKEY_MAX_X;
  womanTarget = WOMAN_MAX_X;
  if (eng::Object* w = woman.get()) w->setLocalPosition(WOMAN_SKIP_POSITION);
  if (eng::Object* m = monkey.get()) m->setLocalPosition(MONKEY_SKIP_POSITION);
  // The next frame's check sees the code and completes the puzzle.
}

}  // namespace mw
