// A line drawn as a moving sine wave (a heart monitor trace). Point i sits at
//   (targetPosition.x + frequency * i, targetPosition.y + amplitude * sin(time * speed + i))
// in the line renderer's space; the amplitude glides to targetAmplitude with 0.1 s critically damped
// smoothing. Runs once Init has been called.
#pragma once
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace mw {

class Wave : public eng::Component {
 public:
  int lengthOfLineRenderer = 20;    // number of points
  eng::LineRenderer* lr = nullptr;  // unset: the line renderer on this object
  float amplitude = 1;
  float speed = 1;         // radians of phase per second
  float frequency = 0.5f;  // horizontal spacing of the points
  float targetAmplitude = 0;
  eng::Vec3 targetPosition{};  // x: where the line begins; y: taken from the line at Init

  static void describe(eng::Fields& f);

  void Init();
  void SetAmplitude(float a) { targetAmplitude = a; }
  void SetPosition(float x) { targetPosition.x = x; }
  void SetFrequency(float f) { frequency = f; }
  bool inited() const { return run_.inited; }

  void update() override;

 private:
  void Apply();
  struct Run {
    float amplitudeRate = 0;  // smoothing velocity
    bool inited = false;
  };
  Run run_;
};

}  // namespace mw
