// A light that swells and ebbs every few seconds: its object's depth rises to maxIntensity and sinks back
// to minIntensity (0.6 s each way) and the light is turned up to full.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

class RandomLight : public eng::Component {
 public:
  eng::Object* theLight = nullptr;  // its sprite's opacity is the light's intensity
  float startRange = 1;             // the first swell comes within this many seconds
  float minIntensity = 0.2f;
  float maxIntensity = 1;

  static void describe(eng::Fields& f);

  void FadeIn();
  void FadeOut();

  void start() override;
};

}  // namespace mw
