// The sick old man's shivering and coughing, run by both views that show him (the room and the close-up)
// until he is cured. The sounds only play while his body is on screen.
#pragma once
#include "engine/scene/weak.h"

namespace eng {
class Component;
class Object;
}  // namespace eng

namespace mw {

class OldManShiver {
 public:
  static constexpr float SHIVER_INTERVAL = 1.6f;
  static constexpr float COUGH_INTERVAL = 4;
  static constexpr float COUGH_VOLUME = 0.6f;
  static constexpr float SHAKE_ANGLE = 2;
  static constexpr const char* kShiver = "Shiver";
  static constexpr const char* kCough = "Cough";

  // Starts both loops on the owner's scheduler; `volume` is the shiver sound's.
  void Start(eng::Component* owner, eng::Object* body, eng::Object* shake, float volume);
  // Ends both loops and settles the body and the overlay.
  void Stop();
  bool Running() const { return running_; }

 private:
  void Shiver();
  void Cough();
  bool BodyVisible() const;

  eng::Component* owner_ = nullptr;
  eng::Weak<eng::Object> body_;
  eng::Weak<eng::Object> shake_;
  float volume_ = 0.1f;
  bool running_ = false;
};

}  // namespace mw
