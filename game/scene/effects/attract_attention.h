// A pulse that draws the eye to a button or object: bursts of quick grow-and-shrink pulses, repeated on a
// timer until enough bursts have run.
#pragma once
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace mw {

class AttractAttention : public eng::Component {
 public:
  float startTime = 2;       // seconds before the first automatic burst
  float repeatInterval = 6;  // seconds between automatic bursts
  float scale = 1.2f;        // pulse size, relative to startScale
  int repeat = 2;            // pulses per burst
  int max = 5;               // automatic bursts before the timer stops
  eng::Vec3 startScale{1, 1, 1};
  bool autoStart = true;

  static void describe(eng::Fields& f);

  // Takes the current scale as the rest scale and, with autoStart, starts the burst timer.
  void Init();
  void Attract(int pulses);
  // One burst of `repeat` pulses; nothing while the object is shrunk or hidden (x scale below 0.5).
  void Attract();

  int current() const { return run_.current; }
  int cnt() const { return run_.cnt; }

  // Placed in a scene, the pulse sets itself up when it first goes live; an owner that set it up first
  // (the HUD, after its layout) is left as it is.
  void start() override;
  void onDisable() override;

 private:
  void Pulse();
  void PulseDone();

  struct Run {
    int current = 0;  // bursts done
    int cnt = 0;      // pulses done in this burst
    bool inited = false;
    eng::Sequence pulse;
  };
  Run run_;
};

}  // namespace mw
