// Small pieces the Level 1 views share: moving the sea scenery down after surfacing, timed moves and
// fades of scene objects, the endless bobbing on the waves, and switching the alarm lights off.
#pragma once
#include "game/scene/utils.h"
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng {
class Object;
}

namespace mw {

class GlowEffect;

namespace level1 {

// Where every view's sea picture sits once the submarine is on the surface: the sky shows through the
// windows.
inline constexpr eng::Vec2 BACKGROUND_DOWN{0, -7.49f};

// Places the object at a local (x, y), keeping its drawing depth.
void SetLocalXY(eng::Object* o, eng::Vec2 p);
void BackgroundDown(eng::Object* background);
// Moves to a local (x, y) (depth kept) after `delay`, with the ease; a dead handle for a missing object.
eng::TweenHandle MoveTo(eng::Object* o, eng::Vec2 to, float time, eng::Ease ease, float delay = 0);
// Fades the object's pictures after `delay`; fading in a hidden object shows it from transparent.
eng::TweenHandle FadeTo(eng::Object* o, float alpha, float time, float delay = 0);
// Up to `upY` in 1 s, down to `downY` in 1 s, for as long as the object lives.
void Bob(eng::Object* o, float upY, float downY);
// Stops a pulsing alarm light and leaves it dark.
void StopGlow(GlowEffect* glow);

}  // namespace level1
}  // namespace mw
