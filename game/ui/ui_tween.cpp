/*
 * Builds the menu animations on the tween manager of the world that the animated object lives in.
 * Each function supplies a getter for the current value, a setter for each step and an end value,
 * and then passes the tween through finish for easing and delay. The small setters at the end are
 * shared by the tweens and by callers that need a value set at once.
 */
#include "game/ui/ui_tween.h"

#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/render/camera.h"
#include "engine/scene/weak.h"
#include "engine/scene/world.h"

namespace mw::ui {
namespace {

eng::TweenManager& tweensOf(eng::Object& o) { return o.world().tweens(); }

eng::TweenHandle finish(eng::TweenHandle t, eng::Ease ease, float delay) {
  t.setEase(ease);
  // A zero or negative delay is not passed on, so the tween keeps its default start.
  if (delay > 0) t.setDelay(delay);
  return t;
}

}  // namespace

eng::TweenHandle MoveLocal(eng::Object& o, eng::Vec3 to, float seconds, eng::Ease ease, float delay) {
  // The lambdas hold a plain pointer, which is sound only because the same object is the tween's
  // key and the tween ends with it. Changing the key would leave the pointer dangling.
  eng::Object* p = &o;
  return finish(tweensOf(o).to<eng::Vec3>(
                    p, [p] { return p->localPosition(); }, [p](eng::Vec3 v) { p->setLocalPosition(v); }, to, seconds),
                ease, delay);
}

eng::TweenHandle MoveLocalX(eng::Object& o, float x, float seconds, eng::Ease ease, float delay) {
  eng::Object* p = &o;
  // Only x is written, on a position read afresh at each step, so a MoveLocalY on the same object
  // can run at the same time.
  return finish(tweensOf(o).to<float>(
                    p, [p] { return p->localPosition().x; }, [p](float v) { SetLocalX(*p, v); }, x, seconds),
                ease, delay);
}

eng::TweenHandle MoveLocalY(eng::Object& o, float y, float seconds, eng::Ease ease, float delay) {
  eng::Object* p = &o;
  return finish(tweensOf(o).to<float>(
                    p, [p] { return p->localPosition().y; }, [p](float v) { SetLocalY(*p, v); }, y, seconds),
                ease, delay);
}

eng::TweenHandle Move(eng::Object& o, eng::Vec3 to, float seconds, eng::Ease ease, float delay) {
  eng::Object* p = &o;
  return finish(tweensOf(o).to<eng::Vec3>(
                    p, [p] { return p->position(); }, [p](eng::Vec3 v) { p->setPosition(v); }, to, seconds),
                ease, delay);
}

eng::TweenHandle ScaleTo(eng::Object& o, float scale, float seconds, eng::Ease ease, float delay) {
  eng::Object* p = &o;
  return finish(tweensOf(o).to<eng::Vec3>(
                    p, [p] { return p->localScale(); }, [p](eng::Vec3 v) { p->setLocalScale(v); },
                    eng::Vec3{scale, scale, scale}, seconds),
                ease, delay);
}

eng::TweenHandle RotateTo(eng::Object& o, float degrees, float seconds, eng::Ease ease, float delay) {
  eng::Object* p = &o;
  // The angle is tweened as a plain number, not by the shortest way round: from a reading of 350
  // to a target of 10 it turns back through 340 degrees.
  return finish(tweensOf(o).to<float>(
                    p, [p] { return p->localRotation(); }, [p](float v) { p->setLocalRotation(v); }, degrees, seconds),
                ease, delay);
}

eng::TweenHandle Fade(eng::HudImage& image, float from, float to, float seconds, eng::Ease ease) {
  // The start value is applied at once, so the image does not show its old alpha before the first
  // step, and the getter then reads `from` as the starting point.
  SetAlpha(image, from);
  eng::HudImage* img = &image;
  // The tween is keyed by the object, but it changes a component that may be gone sooner. The weak
  // reference turns the remaining steps into no-ops in that case.
  eng::Weak<eng::HudImage> weak(img);
  return finish(tweensOf(image.object())
                    .to<float>(
                        &image.object(), [weak] { return weak ? weak->color.a : 0.f; },
                        [weak](float a) {
                          if (weak) SetAlpha(*weak.get(), a);
                        },
                        to, seconds),
                ease, 0);
}

eng::TweenHandle Width(eng::HudRect& rect, float width, float seconds, eng::Ease ease, float delay) {
  eng::Weak<eng::HudRect> weak(&rect);
  return finish(tweensOf(rect.object())
                    .to<float>(
                        &rect.object(), [weak] { return weak ? weak->sizeDelta.x : 0.f; },
                        [weak](float w) {
                          // Only the horizontal size changes; the height stays as the scene set
                          // it.
                          if (weak) weak->sizeDelta.x = w;
                        },
                        width, seconds),
                ease, delay);
}

// The size is half the visible height, so zooming to 5 shows 10 world units from top to bottom.
eng::TweenHandle Zoom(eng::Camera& camera, float size, float seconds, eng::Ease ease) {
  eng::Weak<eng::Camera> weak(&camera);
  return finish(tweensOf(camera.object())
                    .to<float>(
                        &camera.object(), [weak] { return weak ? weak->orthographicSize : 0.f; },
                        [weak](float s) {
                          if (weak) weak->orthographicSize = s;
                        },
                        size, seconds),
                ease, 0);
}

// Stops by key, not by kind: killing an image's fade also stops a move or scale running on the
// same object.
void KillTweens(eng::Object& o) { o.world().tweens().killTarget(&o); }

void SetAlpha(eng::HudImage& image, float alpha) { image.color.a = alpha; }

void SetScale(eng::Object& o, float scale) { o.setLocalScale({scale, scale, scale}); }

void SetLocalX(eng::Object& o, float x) {
  auto p = o.localPosition();
  p.x = x;
  o.setLocalPosition(p);
}

void SetLocalY(eng::Object& o, float y) {
  auto p = o.localPosition();
  p.y = y;
  o.setLocalPosition(p);
}

}  // namespace mw::ui
