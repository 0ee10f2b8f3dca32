// Eyes that blink and glance: an Eye squashes shut and opens again, and moves its iris a little towards
// a point and back; Eyes drives a pair with random blinks and glances.
#pragma once
#include <vector>

#include "engine/scene/fields.h"

namespace mw {

class Eye : public eng::Component {
 public:
  eng::Weak<eng::Object> iris;
  float radius = 0.05f;       // how far the iris moves when looking
  bool busy = false;          // blinking or looking; new requests are ignored meanwhile
  float lookStayTime = 0.7f;  // seconds the iris stays looking
  float eyeSpeed = 0.5f;      // seconds the iris takes to move out (and a third of that back)

  static void describe(eng::Fields& f);

  void Blink(float delay = 0, float speed = 0.1f, float stay = 0.1f);
  // `pos` is in the iris's parent space; only its direction in the picture plane counts.
  void LookAt(eng::Vec3 pos);
  void ResetMe();
  void FadeIrisOut();

  eng::Vec3 startPosition() const { return startPosition_; }

  void awake() override;
  void onDestroy() override;

 private:
  eng::Vec3 startPosition_{};  // the iris at rest
  float stayTime_ = 0.07f;     // seconds the eye takes to open again
};

class Eyes : public eng::Component {
 public:
  eng::Weak<Eye> leftEye;
  eng::Weak<Eye> rightEye;
  std::vector<eng::Vec2> lookPositions;
  bool lookAround = false;
  float blinkSpeed = 0.1f;
  bool blink = true;

  static void describe(eng::Fields& f);

  void LookAt(eng::Vec3 pos);
  void ResetEyes();
  // Both eyes blink now (while live) and again after 1 to 4.5 seconds while `blink` is set.
  void Blink();
  // A glance at a random entry of lookPositions, and another after 5 to 10 seconds.
  void LookAround();

  void start() override;
};

}  // namespace mw
