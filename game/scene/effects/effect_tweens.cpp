/*
 * Builds the transform and opacity tweens that the scene effects share. Each function hands the
 * object's own tween manager a getter, a setter, a target and a duration, and returns the handle
 * so that callers can add easing, delay or callbacks. The opacity tween goes through the same
 * alpha accessors that effects call directly.
 */
#include "game/scene/effects/effect_tweens.h"

#include <cmath>

#include "engine/hud/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"

namespace mw {

namespace {

eng::TweenManager& tweens(eng::Object& o) { return o.world().tweens(); }

}  // namespace

eng::TweenHandle MoveLocal(eng::Object& o, eng::Vec3 to, float duration) {
  eng::Object* p = &o;
  return tweens(o).to<eng::Vec3>(
      p, [p] { return p->localPosition(); }, [p](eng::Vec3 v) { p->setLocalPosition(v); }, to, duration);
}

eng::TweenHandle MoveLocalX(eng::Object& o, float x, float duration) {
  eng::Object* p = &o;
  return tweens(o).to<float>(
      p, [p] { return p->localPosition().x; },
      [p](float v) {
        // Read afresh at each step, so y and z changes made by others during the tween are kept.
        eng::Vec3 pos = p->localPosition();
        pos.x = v;
        p->setLocalPosition(pos);
      },
      x, duration);
}

eng::TweenHandle MoveLocalZ(eng::Object& o, float z, float duration) {
  eng::Object* p = &o;
  return tweens(o).to<float>(
      p, [p] { return p->localPosition().z; },
      [p](float v) {
        eng::Vec3 pos = p->localPosition();
        pos.z = v;
        p->setLocalPosition(pos);
      },
      z, duration);
}

eng::TweenHandle ScaleTo(eng::Object& o, eng::Vec3 to, float duration) {
  eng::Object* p = &o;
  return tweens(o).to<eng::Vec3>(
      p, [p] { return p->localScale(); }, [p](eng::Vec3 v) { p->setLocalScale(v); }, to, duration);
}

eng::TweenHandle RotateTo(eng::Object& o, float degrees, float duration) {
  eng::Object* p = &o;
  // The angle is tweened as a plain number: from 350 to 10 it turns back 340 degrees, not on by
  // 20.
  return tweens(o).to<float>(
      p, [p] { return p->localRotation(); }, [p](float v) { p->setLocalRotation(v); }, degrees, duration);
}

eng::TweenHandle FadeTo(eng::Object& o, float alpha, float duration) {
  eng::Object* p = &o;
  if (!o.getComponent<eng::Sprite>() && !o.getComponent<eng::HudGraphic>()) return {};
  return tweens(o).to<float>(
      p, [p] { return GetAlpha(*p); }, [p](float v) { SetAlpha(*p, v); }, alpha, duration);
}

float GetAlpha(const eng::Object& o) {
  // The sprite wins when an object has both; SetAlpha checks in the same order, so reads and
  // writes meet the same component.
  if (auto* s = o.getComponent<eng::Sprite>()) return s->color.a;
  if (auto* g = o.getComponent<eng::HudGraphic>()) return g->color.a;
  return 1;
}

void SetAlpha(eng::Object& o, float alpha) {
  if (auto* s = o.getComponent<eng::Sprite>()) {
    s->color.a = alpha;
  } else if (auto* g = o.getComponent<eng::HudGraphic>()) {
    g->color.a = alpha;
  }
}

// fmod keeps the sign: 370 becomes 10 and -370 becomes -10.
float WrapDegrees(float degrees) { return std::fmod(degrees, 360.0f); }

}  // namespace mw
