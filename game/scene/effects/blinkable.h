// Switches a light object on and off a number of times (or for ever) at a steady rate.
#pragma once
#include <string>

#include "engine/scene/fields.h"

namespace mw {

class Blinkable : public eng::Component {
 public:
  std::string soundId;           // played at volume 0.4 each time the light comes on; empty: silent
  eng::Weak<eng::Object> light;  // the object switched on and off
  int blinkMax = 0;
  float repeatRate = 0;  // seconds between toggles

  static void describe(eng::Fields& f);

  // Ignored while blinking. Without loopForever the light toggles repeat + 2 times, so an even repeat
  // leaves it as it began.
  void Activate(bool loopForever = false, float rate = 0.3f, int repeat = 6);
  void Stop(bool endState = false);
  void SetBlinkTime(float t) { repeatRate = t; }

  bool active() const { return run_.active; }
  int blinkTimes() const { return run_.blinkTimes; }

  void update() override;
  // Blinking its own object would switch this component off with it, for good.
  void validate(eng::ValidationReport& report) const override;

 private:
  struct Run {
    int blinkTimes = 0;
    bool loop = false;
    bool active = false;
    double lastTime = 0;  // world time of the last toggle
  };
  Run run_;
};

}  // namespace mw
