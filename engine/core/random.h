// The one seeded random source. Float ranges include both ends; integer ranges exclude the top.
#pragma once
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void seed(uint64_t s) { engine_.seed(s); }
  // Uniform in [min, max] (both ends included); min > max is allowed and swaps the roles.
  float range(float min, float max);
  // Uniform in [min, max) ; returns min when max <= min.
  int range(int min, int max);
  // Uniform in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

// The process-wide source every game system draws from, so a seed replays a run exactly.
Random& random();

}  // namespace eng
