// The marker the HUD places over whatever a hint or the tutorial points at: pointing arrows for a tap,
// or a sliding hand for a drag.
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class HintArrow : public eng::Component {
 public:
  std::vector<eng::Object*> arrows;  // shown in point mode
  eng::Object* slider = nullptr;     // the sliding hand, shown otherwise

  static void describe(eng::Fields& f);

  // Point mode shows the arrows; otherwise the hand slides down-right, as the scene draws it.
  void SetMode(bool point = false);
  // A negative scale mirrors the hand (the tutorial slides it the other way).
  void SetSliderScale(float scale = 1);
  // The hand slides along a canvas direction (the way a slider is to be pushed).
  void ShowSlide(eng::Vec2 canvasDirection);
  // The hand circles the target the way it is to be turned.
  void ShowTurn(bool clockwise);
  bool IsTurning() const { return turning_; }

  void update() override;

  // The circling hand: its distance from the target (canvas units) and turns per second.
  static constexpr float TURN_RADIUS = 70;
  static constexpr float TURN_SPEED = 0.6f;

 private:
  void RestartSlide();
  bool turning_ = false;
  bool clockwise_ = true;
  float phase_ = 0;
};

}  // namespace mw
