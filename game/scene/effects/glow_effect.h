// A sprite whose opacity pulses between 0 and maxAlpha, effectTime seconds each way, while playing.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

class GlowEffect : public eng::Component {
 public:
  float effectTime = 0.3f;
  bool playAtStart = false;
  float maxAlpha = 1;

  static void describe(eng::Fields& f);

  void Play();
  // Stops pulsing and settles on fully opaque (endState) or transparent, at once or over 0.2 s. Called
  // before the object is first shown, it also keeps playAtStart from starting the pulse.
  void Stop(bool endState = false, bool instant = false);

  bool playing() const { return run_.playing; }
  bool fadeIn() const { return run_.fadeIn; }

  void start() override;

 private:
  void Glow();

  struct Run {
    bool fadeIn = false;
    bool playing = false;
    bool stopped = false;  // by Stop, until the next Play
  };
  Run run_;
};

}  // namespace mw
