// A glint that pops up at random moments: grows while spinning a full turn, shrinks away, and comes back
// 1 to 3 seconds later.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

class Sparkle : public eng::Component {
 public:
  float direction = 1;  // spin direction: 1 counter-clockwise, -1 clockwise

  static void describe(eng::Fields& f) { f.field("direction", &Sparkle::direction); }

  // Grows after `delay` seconds; nothing once stopped.
  void Show(float delay);
  // No further cycles; a glint already showing finishes shrinking.
  void Stop();
  bool stopped() const { return run_.stopped; }

  void start() override;

 private:
  void Grow();

  struct Run {
    eng::Vec3 fullScale{1, 1, 1};
    bool stopped = false;
  };
  Run run_;
};

}  // namespace mw
