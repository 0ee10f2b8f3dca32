/*
 * Shapes and levels blocks of float samples, and turns breakpoints and filter settings into
 * per-sample values. Curve and the hash keep no state, while Biquad and Reverb carry history from
 * one sample to the next, so a separate signal needs its own object. The level functions work in
 * place on a finished buffer, and those that take a channel count expect interleaved frames.
 */
#include "tools/soundgen/dsp.h"

#include <algorithm>
#include <deque>

namespace soundgen {

// Mixes in one byte at a time. The cast to uint8_t makes the result the same whether char is
// signed or not, so seeds built from it do not vary by platform.
uint64_t hashName(const char* s) {
  uint64_t h = 1469598103934665603ull;
  for (; *s; ++s) h = (h ^ uint8_t(*s)) * 1099511628211ull;
  return h;
}

// Needs at least one point, sorted by u. Outside the range the end values hold. Two points sharing
// a u form a step: with (0.5, 1) and (0.5, 0), u = 0.5 gives 1 and anything just above starts from
// 0.
float Curve::at(float u) const {
  if (points.size() == 1 || u <= points.front().first) return points.front().second;
  if (u >= points.back().first) return points.back().second;
  for (size_t i = 1; i < points.size(); ++i) {
    if (u <= points[i].first) {
      const auto& [u0, v0] = points[i - 1];
      const auto& [u1, v1] = points[i];
      float t = u1 > u0 ? (u - u0) / (u1 - u0) : 1.0f;
      // Halfway from 200 to 800 this gives 400, where the linear form gives 500. Zero or negative
      // values have no logarithm and fall through to the linear form.
      if (logarithmic && v0 > 0 && v1 > 0) return v0 * std::pow(v1 / v0, t);
      return v0 + (v1 - v0) * t;
    }
  }
  return points.back().second;
}

// Replaces the coefficients but leaves the past samples alone, so a running filter can be retuned
// without restarting. The clamps keep freq between 10 Hz and 19845 Hz, below half the sample rate,
// and stop q from dividing by zero.
void Biquad::set(Type type, float freq, float q, float gainDb) {
  freq = std::clamp(freq, 10.0f, kSampleRate * 0.45f);
  q = std::max(q, 0.05f);
  const float w = 2.0f * kPi * freq / kSampleRate;
  const float cw = std::cos(w), sw = std::sin(w);
  const float alpha = sw / (2.0f * q);
  float b0, b1, b2, a0, a1, a2;
  switch (type) {
    case Type::LowPass:
      b0 = (1 - cw) / 2;
      b1 = 1 - cw;
      b2 = (1 - cw) / 2;
      a0 = 1 + alpha;
      a1 = -2 * cw;
      a2 = 1 - alpha;
      break;
    case Type::HighPass:
      b0 = (1 + cw) / 2;
      b1 = -(1 + cw);
      b2 = (1 + cw) / 2;
      a0 = 1 + alpha;
      a1 = -2 * cw;
      a2 = 1 - alpha;
      break;
    case Type::BandPass:  // constant 0 dB peak gain
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
      a0 = 1 + alpha;
      a1 = -2 * cw;
      a2 = 1 - alpha;
      break;
    case Type::Peak:
    default: {
      // The gain at the centre frequency is a squared, hence 40 rather than 20: for +6 dB, a is
      // about 1.41 and the centre gain about 2.
      const float a = std::pow(10.0f, gainDb / 40.0f);
      b0 = 1 + alpha * a;
      b1 = -2 * cw;
      b2 = 1 - alpha * a;
      a0 = 1 + alpha / a;
      a1 = -2 * cw;
      a2 = 1 - alpha / a;
      break;
    }
  }
  // Dividing by a0 lets process() leave that coefficient out.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

Reverb::Reverb(float size, float damp) {
  // Classic tunings at 44.1 kHz; mutually prime lengths keep the tail from ringing.
  static const int combLens[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int allPassLens[] = {556, 441, 341, 225};
  size = std::clamp(size, 0.0f, 1.0f);
  // Ranges from 0.7 to 0.98. It must stay below 1 or the combs would never die away.
  feedback_ = 0.7f + 0.28f * size;
  damp_ = std::clamp(damp, 0.0f, 1.0f) * 0.4f;
  // The comb lengths scale by 0.6 to 1.2 with size, so 1116 becomes 669 at size 0 and 1339 at size
  // 1.
  for (int len : combLens) combs_.push_back(Comb{std::vector<float>(size_t(len * (0.6f + 0.6f * size)), 0.0f)});
  for (int len : allPassLens) allPasses_.push_back(AllPass{std::vector<float>(size_t(len), 0.0f)});
}

// Returns the reverberated signal alone; the caller mixes in the dry one. The combs run in
// parallel and are summed, then the all-passes run in series.
float Reverb::process(float x) {
  float in = x * 0.015f, out = 0;
  for (auto& c : combs_) {
    float y = c.buf[c.pos];
    // A one-pole low-pass inside the feedback path, so high frequencies fade faster on every trip
    // round the comb.
    c.store = y * (1 - damp_) + c.store * damp_;
    c.buf[c.pos] = in + c.store * feedback_;
    c.pos = (c.pos + 1) % c.buf.size();
    out += y;
  }
  for (auto& a : allPasses_) {
    float b = a.buf[a.pos];
    a.buf[a.pos] = out + b * 0.5f;
    a.pos = (a.pos + 1) % a.buf.size();
    out = b - out;
  }
  return out * 3.0f;
}

float peakOf(const std::vector<float>& x) {
  float p = 0;
  for (float v : x) p = std::max(p, std::fabs(v));
  return p;
}

float rmsOf(const std::vector<float>& x) {
  if (x.empty()) return 0;
  double s = 0;
  // Summed in double so that small squares are not lost against a large running total.
  for (float v : x) s += double(v) * v;
  return float(std::sqrt(s / double(x.size())));
}

void normalisePeak(std::vector<float>& x, float peakDb) {
  float p = peakOf(x);
  // Silence has no peak to scale from, so it is left as it is.
  if (p <= 0) return;
  float k = dbToGain(peakDb) / p;
  for (float& v : x) v *= k;
}

// loopLen and fade count frames, not single values. A short input is padded with silence first.
// With loopLen 4 and fade 2 in mono, samples 4 and 5 are blended into 0 and 1, so sample 3 is
// followed mostly by what came after it.
void foldLoop(std::vector<float>& x, size_t loopLen, size_t fade, int channels) {
  const size_t ch = size_t(channels);
  if (x.size() < (loopLen + fade) * ch) x.resize((loopLen + fade) * ch, 0.0f);
  for (size_t n = 0; n < fade; ++n) {
    float t = (float(n) + 0.5f) / float(fade);
    float gIn = std::sin(t * kPi / 2), gOut = std::cos(t * kPi / 2);
    for (size_t c = 0; c < ch; ++c) x[n * ch + c] = x[n * ch + c] * gIn + x[(loopLen + n) * ch + c] * gOut;
  }
  x.resize(loopLen * ch);
}

void limit(std::vector<float>& x, int channels, float ceilingDb) {
  const float ceiling = dbToGain(ceilingDb);
  const size_t ch = size_t(channels), frames = x.size() / ch;
  const size_t look = 88;  // 2 ms look-ahead
  const float release = std::exp(-1.0f / (0.08f * kSampleRate));
  std::vector<float> need(frames, 1.0f);
  for (size_t f = 0; f < frames; ++f) {
    float p = 0;
    for (size_t c = 0; c < ch; ++c) p = std::max(p, std::fabs(x[f * ch + c]));
    // One gain per frame, taken from the loudest channel, keeps the balance between channels.
    need[f] = p > ceiling ? ceiling / p : 1.0f;
  }
  // Sliding minimum over the look-ahead window, so the gain is already down when the peak arrives.
  std::vector<float> target(frames, 1.0f);
  std::deque<size_t> window;
  // Runs look frames past the end so that the last frames get a target too. A peak at frame 100
  // lowers the targets from frame 12 to frame 100.
  for (size_t f = 0; f < frames + look; ++f) {
    if (f < frames) {
      while (!window.empty() && need[window.back()] >= need[f]) window.pop_back();
      window.push_back(f);
    }
    if (f >= look) {
      size_t out = f - look;
      while (!window.empty() && window.front() < out) window.pop_front();
      target[out] = window.empty() ? 1.0f : need[window.front()];
    }
  }
  // From full gain the ramp reaches 0.5 in 44 frames, well inside the window of 88. Recovery is
  // exponential, with a time constant of 80 ms.
  float g = 1.0f;
  const float attack = 1.0f / float(look);
  for (size_t f = 0; f < frames; ++f) {
    if (target[f] < g)
      g = std::max(target[f], g - attack);  // linear ramp down over the look-ahead
    else
      g = target[f] + (g - target[f]) * release;
    // The ramp may arrive a little late for a sharp transient; never let a sample through above the ceiling.
    float gf = std::min(g, need[f]);
    for (size_t c = 0; c < ch; ++c) x[f * ch + c] *= gf;
  }
}

}  // namespace soundgen
