// Small signal-processing building blocks for the sound generator: noise, filters, curves, reverb, levels.
#pragma once
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;
constexpr float kPi = 3.14159265358979f;

// Deterministic noise source; each sound gets its own seed so output never depends on render order.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) { next(); }
  uint64_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  float uniform() { return float(next() >> 40) / float(1 << 24); }  // [0, 1)
  float range(float a, float b) { return a + (b - a) * uniform(); }
  float bipolar() { return uniform() * 2.0f - 1.0f; }

 private:
  uint64_t state_;
};

uint64_t hashName(const char* s);

// A value that changes over a normalised time u in [0, 1]: breakpoints joined linearly, or in log space for
// frequencies so sweeps sound even.
struct Curve {
  std::vector<std::pair<float, float>> points{{0.0f, 0.0f}};
  bool logarithmic = false;
  static Curve constant(float v) { return Curve{{{0.0f, v}}, false}; }
  float at(float u) const;
  void scale(float k) {
    for (auto& p : points) p.second *= k;
  }
};

// RBJ biquad whose coefficients can be retuned while it runs.
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass, Peak };
  void set(Type type, float freq, float q, float gainDb = 0.0f);
  float process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Pink noise by Paul Kellet's economy filter over white noise.
class PinkNoise {
 public:
  float process(float white) {
    b0_ = 0.99765f * b0_ + white * 0.0990460f;
    b1_ = 0.96300f * b1_ + white * 0.2965164f;
    b2_ = 0.57000f * b2_ + white * 1.0526913f;
    return (b0_ + b1_ + b2_ + white * 0.1848f) * 0.25f;
  }

 private:
  float b0_ = 0, b1_ = 0, b2_ = 0;
};

// A mono Schroeder-Moorer reverb (eight damped combs into four all-passes), enough to give sounds a room.
class Reverb {
 public:
  Reverb(float size, float damp);
  float process(float x);

 private:
  struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> buf;
    size_t pos = 0;
  };
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
  float feedback_, damp_;
};

float peakOf(const std::vector<float>& x);
float rmsOf(const std::vector<float>& x);
inline float dbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float gainToDb(float g) { return g > 1e-9f ? 20.0f * std::log10(g) : -180.0f; }

// Scales so the largest sample sits at `peakDb` dBFS.
void normalisePeak(std::vector<float>& x, float peakDb);

// Turns a rendering of length `loopLen + fade` into a seamless loop of `loopLen` samples: the overhang is
// cross-faded (equal power) into the head, so the last sample runs straight on into the first.
void foldLoop(std::vector<float>& x, size_t loopLen, size_t fade, int channels = 1);

// Look-ahead peak limiter: smooth gain reduction so no sample exceeds `ceilingDb`.
void limit(std::vector<float>& interleaved, int channels, float ceilingDb);

}  // namespace soundgen
