// Helpers shared by components and level content: time, fades, alpha setters, world-to-HUD conversion,
// a segment intersection test, and the small object tweens (move, scale, turn, fade) the framework's
// animations are made of. Object tweens are keyed by the object, so they die with it.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng {
class Object;
class Canvas;
class World;
}  // namespace eng

namespace mw {

class Utils {
 public:
  Utils() = delete;

  // Milliseconds since 1970-01-01 00:00 UTC.
  static double Now();
  // Shows or hides objects; missing ones are skipped, as scene wiring may leave a slot empty.
  static void Show(eng::Object* target, bool flag);
  static void Show(const std::vector<eng::Object*>& targets, bool flag);
  // Tweens the target's opacity (its sprites, or the whole HUD object) to alpha, ease-out cubic.
  static eng::TweenHandle Fade(eng::Object* target, float alpha = 0, float time = 0.6f, float delay = 0);
  // Disables the target's box collider, if it has one.
  static void RemoveTapArea(eng::Object* target);
  // The HUD position of a world point: screen pixels from the lower-left corner, y up, scaled to the
  // canvas (the game's HUD canvas when inputCanvas is null).
  static eng::Vec2 WorldToCanvasPosition(eng::Vec3 position, const eng::Canvas* inputCanvas = nullptr);
  static eng::Color DesaturateColor(eng::Color color, float value = 0.5f);
  // Sets the opacity of every HUD image and text under the target.
  static void SetObjectAlpha(eng::Object* target, float alpha = 1);
  // Sets the opacity of the target's sprite, if any.
  static void SetObjectSpriteAlpha(eng::Object* target, float alpha = 1);
  // Whether segment p1-p2 meets segment p3-p4; parallel (and collinear) segments never do, touching
  // end points do.
  static bool FasterLineSegmentIntersection(eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 p3, eng::Vec2 p4);

  // --- HUD positions in the same frame as WorldToCanvasPosition (screen pixels, y up) ---
  // Where the object's pivot is; (0, 0) when it is not on a canvas.
  static eng::Vec2 HudPosition(const eng::Object& object);
  // Moves the object so that its pivot lands on the point (keeps it under its parent).
  static void SetHudPosition(eng::Object& object, eng::Vec2 position);
  // The local (anchored) position that puts the object's pivot on the point.
  static eng::Vec3 HudLocalPositionFor(const eng::Object& object, eng::Vec2 position);

  // --- object tweens, keyed by the object ---
  static eng::TweenHandle MoveLocal(eng::Object* target, eng::Vec3 to, float time);
  static eng::TweenHandle Move(eng::Object* target, eng::Vec3 to, float time);
  static eng::TweenHandle MoveLocalX(eng::Object* target, float to, float time);
  static eng::TweenHandle MoveLocalY(eng::Object* target, float to, float time);
  static eng::TweenHandle ScaleTo(eng::Object* target, eng::Vec3 to, float time);
  // Turns the local rotation about the view axis to `degrees` (no wrapping: 1080 is three turns).
  static eng::TweenHandle RotateLocal(eng::Object* target, float degrees, float time);
  // Tweens the opacity of the object's sprites (world objects) or of the whole HUD object.
  static eng::TweenHandle FadeTo(eng::Object* target, float alpha, float time);
  static eng::TweenHandle PunchScale(eng::Object* target, eng::Vec3 punch, float time, int vibrato = 10,
                                     float elasticity = 1);
  // The object's current opacity (its first sprite, else its HUD group), 1 when it has neither.
  static float Alpha(const eng::Object& object);
  static void SetAlpha(eng::Object& object, float alpha);

  // --- the same, eased and after a delay: what level content times its scenery with; a dead handle for
  // a missing object ---
  static eng::TweenHandle MoveLocal(eng::Object* target, eng::Vec3 to, float time, eng::Ease ease, float delay = 0);
  // To a local (x, y), keeping the object's drawing depth.
  static eng::TweenHandle MoveLocalXY(eng::Object* target, eng::Vec2 to, float time, eng::Ease ease, float delay = 0);
  static eng::TweenHandle ScaleTo(eng::Object* target, eng::Vec3 to, float time, eng::Ease ease, float delay = 0);
  // The one way of fading scenery: after `delay`, with the default ease; fading a hidden object to above
  // 0 shows it first, from transparent (the declared "fade" step is this too).
  static eng::TweenHandle FadeShown(eng::Object* target, float alpha, float time, float delay = 0);
  // Places the object at a local (x, y), keeping its drawing depth.
  static void SetLocalXY(eng::Object* target, eng::Vec2 position);
  // Up to `upY` in 1 s, down to `downY` in 1 s, for as long as the object lives (a hull on the waves).
  static void Bob(eng::Object* target, float upY, float downY);
};

}  // namespace mw
