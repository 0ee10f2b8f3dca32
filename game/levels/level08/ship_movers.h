// The ship's small movers: the bugs that run over the barrels, the sharks that pass in the sea, the
// scrolling strips of water and cloud, and the boards that float on the waves.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"

namespace mw {

// Runs along a smooth path through the local positions of its path objects, turned along it.
class Bug : public eng::Component {
 public:
  std::vector<eng::Weak<eng::Object>> pathObjects;
  bool playSound = true;
  float time = 5;
  bool useDelay = true;
  bool repeat = true;
  bool moveOnStart = true;

  static constexpr float MIN_DELAY = 3;
  static constexpr float MAX_DELAY = 7;

  static void describe(eng::Fields& f);
  void start() override;
  // Starts a run, after the random pause when useDelay is set.
  void Move();
  bool running() const { return running_; }

 private:
  void Run();
  bool running_ = false;
};

// Passes across the sea at a random height and size, one way then the other.
class Shark : public eng::Component {
 public:
  eng::Vec3 minPosition{};
  eng::Vec3 maxPosition{};
  float maxScale = 1;
  float speed = 10;
  bool swimmingRight = true;

  static constexpr float MIN_SCALE = 0.2f;
  static constexpr float MAX_DELAY = 5;

  static void describe(eng::Fields& f);
  void start() override;
  void Pass();
};

// A strip that wraps around: past its own width to either side it jumps two widths back, so two of them
// side by side cover the view for ever. Its width is its box collider's.
class RepeatingBackground2 : public eng::Component {
 public:
  static void describe(eng::Fields&) {}
  void start() override;
  void update() override;

 private:
  float width_ = 0;
};

// Floats each board up by 0.15 and back, 2 s each way, for ever, from a random start within 0.5 s.
void FloatBoards(const std::vector<eng::Object*>& boards);

}  // namespace mw
