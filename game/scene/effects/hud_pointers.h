// HUD pointers that move in an endless loop to show the player where to tap or swipe.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

// Nudges its image right and back: local x to 90 (0.4 s, easing out), then to 60 (0.4 s, easing in).
// Every loop starts again from the x the image had at start, so scenes place it at x 60.
class Point : public eng::Component {
 public:
  eng::Object* image = nullptr;  // unset: this object

  static void describe(eng::Fields& f) { f.field("image", &Point::image); }
  void start() override;
};

// Slides its image from local (-60, 80) down to (45, -80) in 1.1 s, again and again.
class SlideArrow : public eng::Component {
 public:
  eng::Object* image = nullptr;  // unset: this object

  static void describe(eng::Fields& f) { f.field("image", &SlideArrow::image); }
  void start() override;
  // Starts the slide over (after something else moved the image).
  void Play();
};

}  // namespace mw
