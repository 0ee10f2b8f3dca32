// Object tweens the menus use: moves, scales, turns, HUD fades and bar widths. Every tween is keyed by
// the object it moves, so it dies with that object and `KillTweens(object)` stops all of them.
#pragma once
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace eng {
class Object;
class HudImage;
class HudRect;
class Camera;
}  // namespace eng

namespace mw::ui {

eng::TweenHandle MoveLocal(eng::Object& o, eng::Vec3 to, float seconds, eng::Ease ease, float delay = 0);
eng::TweenHandle MoveLocalX(eng::Object& o, float x, float seconds, eng::Ease ease, float delay = 0);
eng::TweenHandle MoveLocalY(eng::Object& o, float y, float seconds, eng::Ease ease, float delay = 0);
// World position (the level pointer travels between map places that may have different parents).
eng::TweenHandle Move(eng::Object& o, eng::Vec3 to, float seconds, eng::Ease ease, float delay = 0);
eng::TweenHandle ScaleTo(eng::Object& o, float scale, float seconds, eng::Ease ease, float delay = 0);
eng::TweenHandle RotateTo(eng::Object& o, float degrees, float seconds, eng::Ease ease, float delay = 0);
// The image's alpha, keyed by the image's object.
eng::TweenHandle Fade(eng::HudImage& image, float from, float to, float seconds, eng::Ease ease);
// The rectangle's width, keyed by its object.
eng::TweenHandle Width(eng::HudRect& rect, float width, float seconds, eng::Ease ease, float delay = 0);
// The camera's half-height, keyed by the camera's object.
eng::TweenHandle Zoom(eng::Camera& camera, float size, float seconds, eng::Ease ease);

void KillTweens(eng::Object& o);
void SetAlpha(eng::HudImage& image, float alpha);
void SetScale(eng::Object& o, float scale);
void SetLocalX(eng::Object& o, float x);
void SetLocalY(eng::Object& o, float y);

}  // namespace mw::ui
