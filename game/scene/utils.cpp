/*
 * Stateless helpers that act on scene objects. A null target is tolerated: plain actions do
 * nothing and tween makers return an empty handle. The tween makers pair a getter with a setter,
 * both holding the object weakly, and the eased variants call the plain ones, then add ease and
 * delay. Fades read their start through Alpha and write through SetAlpha, so those two must agree
 * on where an object's opacity is kept. HUD points are screen pixels with y up, and a pair of
 * private helpers converts them to and from canvas units.
 */
#include "game/scene/utils.h"

#include <chrono>

#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/app/game.h"

namespace mw {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

// Reads the wall clock, so changing the system time can move the result, even backwards. Whole
// milliseconds of this size fit a double exactly.
double Utils::Now() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

eng::TweenHandle Utils::Fade(Object* target, float alpha, float time, float delay) {
  if (!target) return {};
  auto t = FadeTo(target, alpha, time);
  t.setEase(eng::Ease::OutCubic).setDelay(delay);
  return t;
}

void Utils::RemoveTapArea(Object* target) {
  if (!target) return;
  if (auto* box = target->getComponent<eng::BoxCollider>()) box->setEnabled(false);
}

Vec2 Utils::WorldToCanvasPosition(Vec3 position, const eng::Canvas* inputCanvas) {
  const eng::Canvas* canvas = inputCanvas;
  if (!canvas && Game::instance) canvas = Game::instance->uiCanvas;
  eng::World* world = nullptr;
  if (canvas) world = &canvas->world();
  // Failures here and below return (0, 0), which is also the lower-left corner, so a caller can't
  // tell them from a real point.
  if (!world) return {};
  const eng::Camera* cam = eng::Camera::main(*world);
  if (!cam) return {};
  Vec2 v = cam->worldToViewport(position);
  Vec2 size = canvas->size();
  if (size.x <= 0) return {};
  // One factor taken from the width serves both axes. On a 1280 x 720 canvas and a screen 1920
  // pixels wide it is 1.5, so the viewport centre (0.5, 0.5) becomes (960, 540). The width test
  // above prevents a division by zero.
  float s = static_cast<float>(world->screenWidth()) / size.x;
  return {v.x * size.x * s, v.y * size.y * s};
}

// Scales the three colour channels alike, so a value below 1 darkens the colour; the result is
// opaque whatever alpha came in.
eng::Color Utils::DesaturateColor(eng::Color c, float value) { return {c.r * value, c.g * value, c.b * value, 1}; }

void Utils::SetObjectAlpha(Object* target, float alpha) {
  if (!target) return;
  // Each image and text gets this alpha in place of its own, unlike SetAlpha, which leaves them
  // alone and fades a group.
  for (auto* img : target->getComponentsInChildren<eng::HudImage>(true)) img->color.a = alpha;
  for (auto* txt : target->getComponentsInChildren<eng::HudText>(true)) txt->color.a = alpha;
}

void Utils::SetObjectSpriteAlpha(Object* target, float alpha) {
  if (!target) return;
  if (auto* s = target->getComponent<eng::Sprite>()) s->color.a = alpha;
}

bool Utils::FasterLineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  // a is the cross product of the two directions, 0 when they are parallel. b / a and c / a are
  // the positions of the crossing along p1-p2 and p3-p4, and both must lie in 0 to 1. Comparing b
  // and c with a avoids the division, but the comparisons flip when a is negative. For (0,0)-(2,2)
  // and (0,2)-(2,0), a is -8 and b and c are -4, so the segments meet halfway.
  float a = (p2.y - p1.y) * (p3.x - p4.x) - (p2.x - p1.x) * (p3.y - p4.y);
  if (a == 0) return false;
  float b = (p1.x - p3.x) * (p3.y - p4.y) - (p1.y - p3.y) * (p3.x - p4.x);
  float c = (p2.x - p1.x) * (p1.y - p3.y) - (p2.y - p1.y) * (p1.x - p3.x);
  if (a > 0) return b >= 0 && b <= a && c >= 0 && c <= a;
  return b <= 0 && b >= a && c <= 0 && c >= a;
}

namespace {

// The canvas point (canvas units, centre origin) of a HUD-frame point (screen pixels, y up).
Vec2 toCanvasPoint(const eng::Canvas& canvas, Vec2 p) {
  return canvas.screenToCanvas({p.x, static_cast<float>(canvas.world().screenHeight()) - p.y});
}
Vec2 fromCanvasPoint(const eng::Canvas& canvas, Vec2 c) {
  Vec2 s = canvas.canvasToScreen(c);
  // Flips y back, undoing toCanvasPoint: on a screen 720 pixels high, 100 from the top becomes 620
  // from the bottom.
  return {s.x, static_cast<float>(canvas.world().screenHeight()) - s.y};
}

}  // namespace

Vec2 Utils::HudPosition(const Object& object) {
  eng::HudPlacement p;
  const eng::Canvas* canvas = nullptr;
  if (!eng::hudPlacement(object, p, &canvas)) return {};
  // The pivot is the origin of the object's own frame, so mapping (0, 0) gives its place on the
  // canvas.
  return fromCanvasPoint(*canvas, p.toCanvas.apply({0, 0}));
}

Vec3 Utils::HudLocalPositionFor(const Object& object, Vec2 position) {
  // Returned unchanged when no placement can be found, so SetHudPosition then leaves the object
  // where it is.
  Vec3 current = object.localPosition();
  const eng::Canvas* canvas = nullptr;
  eng::HudPlacement self;
  if (!eng::hudPlacement(object, self, &canvas) || !object.parent()) return current;
  // The object's translation in its parent's frame is (anchor reference + local position); find the
  // reference from the present placement and solve for the local position.
  eng::HudPlacement parent;
  Vec2 target = toCanvasPoint(*canvas, position);
  if (object.parent()->getComponent<eng::Canvas>()) {
    // Directly under the canvas the parent's frame is the canvas frame itself, hence the identity.
    parent.toCanvas = eng::Affine2{};
  } else if (!eng::hudPlacement(*object.parent(), parent)) {
    return current;
  }
  eng::Affine2 inv = parent.toCanvas.inverse();
  Vec2 nowInParent = inv.apply(self.toCanvas.apply({0, 0}));
  // An object at local (10, 0) that sits at (110, 0) in its parent has the reference (100, 0); to
  // reach (150, 20) it needs the local position (50, 20).
  Vec2 ref = nowInParent - current.xy();
  Vec2 wanted = inv.apply(target) - ref;
  return {wanted.x, wanted.y, current.z};
}

void Utils::SetHudPosition(Object& object, Vec2 position) {
  object.setLocalPosition(HudLocalPositionFor(object, position));
}

eng::TweenHandle Utils::MoveLocal(Object* target, Vec3 to, float time) {
  if (!target) return {};
  // The weak reference lets the getter and setter outlive the object: a late call reads a fallback
  // or writes nothing. The tween makers below do the same.
  eng::Weak<Object> w(target);
  return target->world().tweens().to<Vec3>(
      target, [w] { return w ? w->localPosition() : Vec3{}; },
      [w](Vec3 v) {
        if (w) w->setLocalPosition(v);
      },
      to, time);
}

eng::TweenHandle Utils::Move(Object* target, Vec3 to, float time) {
  if (!target) return {};
  eng::Weak<Object> w(target);
  return target->world().tweens().to<Vec3>(
      target, [w] { return w ? w->position() : Vec3{}; },
      [w](Vec3 v) {
        if (w) w->setPosition(v);
      },
      to, time);
}

eng::TweenHandle Utils::MoveLocalX(Object* target, float to, float time) {
  if (!target) return {};
  eng::Weak<Object> w(target);
  return target->world().tweens().to<float>(
      target, [w] { return w ? w->localPosition().x : 0.0f; },
      [w](float x) {
        if (!w) return;
        // The position is read again at each step and only x replaced, so a MoveLocalY on the same
        // object can run alongside.
        Vec3 p = w->localPosition();
        w->setLocalPosition({x, p.y, p.z});
      },
      to, time);
}

eng::TweenHandle Utils::MoveLocalY(Object* target, float to, float time) {
  if (!target) return {};
  eng::Weak<Object> w(target);
  return target->world().tweens().to<float>(
      target, [w] { return w ? w->localPosition().y : 0.0f; },
      [w](float y) {
        if (!w) return;
        Vec3 p = w->localPosition();
        w->setLocalPosition({p.x, y, p.z});
      },
      to, time);
}

eng::TweenHandle Utils::ScaleTo(Object* target, Vec3 to, float time) {
  if (!target) return {};
  eng::Weak<Object> w(target);
  return target->world().tweens().to<Vec3>(
      target,
      [w] {
        return w ? w->localScale() : Vec3{1, 1, 1};
      },
      [w](Vec3 v) {
        if (w) w->setLocalScale(v);
      },
      to, time);
}

eng::TweenHandle Utils::RotateLocal(Object* target, float degrees, float time) {
  if (!target) return {};
  eng::Weak<Object> w(target);
  return target->world().tweens().to<float>(
      target, [w] { return w ? w->localRotation() : 0.0f; },
      [w](float r) {
        if (w) w->setLocalRotation(r);
      },
      degrees, time);
}

namespace {

bool OnCanvas(const Object& object) {
  eng::HudPlacement p;
  return eng::hudPlacement(object, p);
}

}  // namespace

// Looks at sprites before the group, in the same order as SetAlpha, so that a fade starts from the
// value its steps will write.
float Utils::Alpha(const Object& object) {
  if (auto* s = object.getComponentInChildren<eng::Sprite>(true)) return s->color.a;
  if (auto* g = object.getComponent<eng::HudGroup>()) return g->alpha;
  return 1;
}

void Utils::SetAlpha(Object& object, float alpha) {
  auto sprites = object.getComponentsInChildren<eng::Sprite>(true);
  if (!sprites.empty()) {
    // Sprites that had different alphas all take the same value from the first step of a fade.
    for (auto* s : sprites) s->color.a = alpha;
    return;
  }
  // HUD objects fade as a whole through a group, so transparent touch areas stay transparent.
  if (!OnCanvas(object)) return;
  auto* group = object.getComponent<eng::HudGroup>();
  // The group is added on first use; until then Alpha reports 1, which suits a HUD object that was
  // never faded.
  if (!group) group = object.addComponent<eng::HudGroup>();
  group->alpha = alpha;
}

eng::TweenHandle Utils::FadeTo(Object* target, float alpha, float time) {
  if (!target) return {};
  eng::Weak<Object> w(target);
  return target->world().tweens().to<float>(
      target, [w] { return w ? Alpha(*w) : 0.0f; },
      [w](float a) {
        if (w) SetAlpha(*w, a);
      },
      alpha, time);
}

eng::TweenHandle Utils::PunchScale(Object* target, Vec3 punch, float time, int vibrato, float elasticity) {
  if (!target) return {};
  eng::Weak<Object> w(target);
  return target->world().tweens().punch(
      target,
      [w] {
        return w ? w->localScale() : Vec3{1, 1, 1};
      },
      [w](Vec3 v) {
        if (w) w->setLocalScale(v);
      },
      punch, time, vibrato, elasticity);
}

eng::TweenHandle Utils::MoveLocal(Object* target, Vec3 to, float time, eng::Ease ease, float delay) {
  if (!target) return {};
  auto t = MoveLocal(target, to, time);
  t.setEase(ease).setDelay(delay);
  return t;
}

eng::TweenHandle Utils::MoveLocalXY(Object* target, Vec2 to, float time, eng::Ease ease, float delay) {
  if (!target) return {};
  // z is read once, when the call is made, so a depth changed during the delay or the move is
  // overwritten.
  return MoveLocal(target, {to.x, to.y, target->localPosition().z}, time, ease, delay);
}

eng::TweenHandle Utils::ScaleTo(Object* target, Vec3 to, float time, eng::Ease ease, float delay) {
  if (!target) return {};
  auto t = ScaleTo(target, to, time);
  t.setEase(ease).setDelay(delay);
  return t;
}

eng::TweenHandle Utils::FadeShown(Object* target, float alpha, float time, float delay) {
  if (!target) return {};
  if (alpha > 0 && !target->activeSelf()) {
    // The alpha is cleared before activation, so the object never shows at its old opacity; it
    // then stays active but transparent through the delay. Fading to 0 does not deactivate it.
    SetAlpha(*target, 0);
    target->setActive(true);
  }
  auto t = FadeTo(target, alpha, time);
  t.setDelay(delay);
  return t;
}

void Utils::SetLocalXY(Object* target, Vec2 position) {
  if (target) target->setLocalPosition({position.x, position.y, target->localPosition().z});
}

// Repeats itself through completion callbacks: 1 s to upY, 1 s to downY, then Bob again, a 2 s
// cycle. The first leg starts from the object's present height. The chain ends when a callback
// finds the object gone.
void Utils::Bob(Object* target, float upY, float downY) {
  if (!target) return;
  eng::Weak<Object> w(target);
  MoveLocalY(target, upY, 1).setEase(eng::Ease::InOutSine).onComplete([w, upY, downY] {
    if (!w) return;
    MoveLocalY(w.get(), downY, 1).setEase(eng::Ease::InOutSine).onComplete([w, upY, downY] {
      if (w) Bob(w.get(), upY, downY);
    });
  });
}

void Utils::Show(eng::Object* target, bool flag) {
  if (target) target->setActive(flag);
}

void Utils::Show(const std::vector<eng::Object*>& targets, bool flag) {
  for (eng::Object* o : targets) Show(o, flag);
}

}  // namespace mw
