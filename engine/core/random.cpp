#include "engine/core/random.h"

namespace eng {

float Random::range(float min, float max) {
  // 24 random bits over [0, 2^24] inclusive, so both ends can come out.
  uint64_t bits = engine_() % ((1ull << 24) + 1);
  float t = static_cast<float>(bits) / static_cast<float>(1u << 24);
  return min + (max - min) * t;
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(engine_() % span));
}

Random& random() {
  static Random r(1);
  return r;
}

}  // namespace eng
