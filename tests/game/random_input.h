// Seeded random play: an input script of taps, drags and back presses at random points of the screen,
// with short random pauses between them, in the format the executable's --script and eng::ScriptRunner
// read. The same seed always gives the same script, so a failing run replays exactly.
#pragma once
#include <cstdint>
#include <sstream>
#include <string>

namespace mwtest {

struct RandomInputOptions {
  int width = 320;     // screen size the points are drawn in
  int height = 180;
  int actions = 400;   // taps, drags and back presses
  int tapWeight = 6;   // relative chances of each kind of action
  int dragWeight = 3;
  int backWeight = 1;
  int maxPauseFrames = 20;  // frames between actions: 1 to this
};

// A small generator of its own (splitmix64), so scripts do not change with the standard library.
class ScriptRandom {
 public:
  explicit ScriptRandom(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number in [lo, hi].
  int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }

 private:
  uint64_t state_;
};

inline std::string RandomInputScript(uint64_t seed, const RandomInputOptions& o = {}) {
  ScriptRandom r(seed);
  std::ostringstream out;
  out << "# random input, seed " << seed << ": " << o.actions << " actions on " << o.width << "x" << o.height << "\n";
  const int total = o.tapWeight + o.dragWeight + o.backWeight;
  for (int i = 0; i < o.actions; ++i) {
    const int kind = r.between(1, total);
    if (kind <= o.tapWeight) {
      out << "tap " << r.between(0, o.width - 1) << " " << r.between(0, o.height - 1) << "\n";
    } else if (kind <= o.tapWeight + o.dragWeight) {
      out << "drag " << r.between(0, o.width - 1) << " " << r.between(0, o.height - 1) << " "
          << r.between(0, o.width - 1) << " " << r.between(0, o.height - 1) << " " << r.between(1, 6) / 10.0 << "\n";
    } else {
      out << "back\n";
    }
    out << "frames " << r.between(1, o.maxPauseFrames) << "\n";
  }
  return out.str();
}

}  // namespace mwtest
