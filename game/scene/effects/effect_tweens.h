// Tweens of an object's transform and opacity for the scene effects. Every tween is keyed by the object it
// moves, so it dies with that object and TweenManager::killTarget(&object) cancels it.
#pragma once
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace mw {

eng::TweenHandle MoveLocal(eng::Object& o, eng::Vec3 to, float duration);
eng::TweenHandle MoveLocalX(eng::Object& o, float x, float duration);
eng::TweenHandle MoveLocalZ(eng::Object& o, float z, float duration);
eng::TweenHandle ScaleTo(eng::Object& o, eng::Vec3 to, float duration);
eng::TweenHandle RotateTo(eng::Object& o, float degrees, float duration);
// Fades the object's sprite or HUD graphic; a dead handle when it has neither.
eng::TweenHandle FadeTo(eng::Object& o, float alpha, float duration);

// Opacity of the object's sprite, or else of its HUD graphic; objects with neither read as opaque and
// ignore writes.
float GetAlpha(const eng::Object& o);
void SetAlpha(eng::Object& o, float alpha);

// Keeps an angle in degrees within (-360, 360) so endlessly turning things never lose precision.
float WrapDegrees(float degrees);

}  // namespace mw
