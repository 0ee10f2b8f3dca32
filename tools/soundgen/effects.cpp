/*
 * Turns a JSON description of sounds into mono sample buffers. loadEffects resolves inheritance
 * between entries and stores complete parameters; renderEffect later parses an entry's layers,
 * mixes them into one buffer, applies filters, echo and reverb to the mix, then closes the loop or
 * trims the tail and sets the peak. Randomness comes from seeds derived from the entry id, layer
 * position and optional seed values, so an entry renders alike whatever was rendered before it.
 * Errors travel as exceptions: loading turns them into an error string, while rendering rethrows
 * them with the entry id in front.
 */
#include "tools/soundgen/effects.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/soundgen/dsp.h"

namespace soundgen {
namespace {

using nlohmann::json;

// Being noreturn, it lets functions such as filterType end on a call to it without returning a
// value.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// Reads a number or a breakpoint list [[u, v], ...] into a curve.
Curve readCurve(const json& j, bool logarithmic, const std::string& field) {
  Curve c;
  c.logarithmic = logarithmic;
  if (j.is_number()) {
    // A single point makes Curve::at return the same value for every u.
    c.points = {{0.0f, j.get<float>()}};
    return c;
  }
  if (!j.is_array() || j.empty()) fail(field + ": expected a number or a list of [u, value] points");
  c.points.clear();
  for (const auto& p : j) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      fail(field + ": each point must be [u, value]");
    c.points.emplace_back(p[0].get<float>(), p[1].get<float>());
  }
  // Curve::at needs rising u. The sort is stable so that two points with the same u keep their
  // written order, which decides the direction of a step.
  std::stable_sort(c.points.begin(), c.points.end(), [](auto& a, auto& b) { return a.first < b.first; });
  return c;
}

float num(const json& j, const char* key, float fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) fail(std::string(key) + ": expected a number");
  return it->get<float>();
}

// Two- or three-number lists such as "vib": [rate, depth].
std::vector<float> nums(const json& j, const char* key, size_t minCount) {
  auto it = j.find(key);
  if (it == j.end()) return {};
  if (!it->is_array() || it->size() < minCount) fail(std::string(key) + ": expected a list of numbers");
  std::vector<float> out;
  for (const auto& v : *it) {
    if (!v.is_number()) fail(std::string(key) + ": expected numbers");
    out.push_back(v.get<float>());
  }
  return out;
}

enum class Wave { Sine, Triangle, Square, Saw, Pulse };
enum class Source { Tone, Noise, Voice, Crackle, Blips };
enum class Colour { White, Pink, Brown };

struct FilterSettings {
  Biquad::Type type;
  Curve freq;
  float q;
};

struct Formant {
  float f[3];
};

// Vowel formants of a neutral adult voice; "formantShift" moves them for small or big creatures.
const std::map<std::string, Formant>& vowelTable() {
  static const std::map<std::string, Formant> table = {
      {"a", {{800, 1150, 2900}}}, {"e", {{450, 1700, 2600}}}, {"i", {{300, 2300, 3000}}},  {"o", {{460, 800, 2800}}},
      {"u", {{330, 700, 2500}}},  {"m", {{250, 1000, 2300}}}, {"ae", {{660, 1700, 2400}}}, {"r", {{500, 1300, 1700}}}};
  return table;
}

// Times are in seconds, frequencies in Hz, and curves run over u, the fraction of the layer's dur.
// A depth, fmRatio or drive of 0 switches that stage off.
struct Layer {
  Source source = Source::Tone;
  Wave wave = Wave::Sine;
  Colour colour = Colour::White;
  float duty = 0.5f;
  float at = 0, dur = 0;
  // Either empty or at least three long; envelopeAt relies on this when it indexes.
  std::vector<float> env;  // attack, hold, release[, curve]
  Curve freq = Curve::constant(440);
  Curve gainCurve = Curve::constant(1);
  float gain = 1;
  float fmRatio = 0;
  Curve fmIndex = Curve::constant(0);
  // vibDepth is in semitones, tremDepth is the fraction of level lost at the dip, and both rates
  // are in cycles per second.
  float vibRate = 0, vibDepth = 0, tremRate = 0, tremDepth = 0;
  std::vector<FilterSettings> filters;
  std::vector<std::pair<float, Formant>> vowels;
  float formantShift = 1, breath = 0.05f, buzz = 1;
  Curve rate = Curve::constant(10);  // events per second for crackle and blips
  float decay = 0.002f;              // crackle click length
  float fmin = 300, fmax = 1500;
  // sweep is the range of end-to-start frequency ratios of a chirp and blipDur its range of
  // lengths. burst holds the least and greatest number of chirps and the gap between them.
  std::vector<float> sweep{1.5f, 2.5f}, blipDur{0.01f, 0.04f}, burst;
  float drive = 0;
  int repeatCount = 1;
  // pitchStep and pitchJitter are in semitones; gainStep multiplies the level once more for each
  // further pass.
  float repeatEvery = 0, repeatJitter = 0, pitchStep = 0, gainStep = 1, pitchJitter = 0;
  uint64_t seed = 0;
};

Biquad::Type filterType(const std::string& s, const std::string& field) {
  if (s == "lp") return Biquad::Type::LowPass;
  if (s == "hp") return Biquad::Type::HighPass;
  if (s == "bp") return Biquad::Type::BandPass;
  fail(field + ": filter type must be lp, hp or bp");
}

// Parses and checks one layer. where is the path put in front of error messages. defaultDur is the
// end time assumed for a layer that gives neither dur nor env.
Layer readLayer(const json& j, float defaultDur, const std::string& where) {
  if (!j.is_object()) fail(where + ": a layer must be an object");
  Layer l;
  const std::string type = j.value("type", "tone");
  static const std::map<std::string, Source> sources = {{"tone", Source::Tone},
                                                        {"noise", Source::Noise},
                                                        {"voice", Source::Voice},
                                                        {"crackle", Source::Crackle},
                                                        {"blips", Source::Blips}};
  if (!sources.count(type)) fail(where + ".type: unknown source '" + type + "'");
  l.source = sources.at(type);
  const std::string wave = j.value("wave", l.source == Source::Voice ? "saw" : "sine");
  static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                                    {"triangle", Wave::Triangle},
                                                    {"square", Wave::Square},
                                                    {"saw", Wave::Saw},
                                                    {"pulse", Wave::Pulse}};
  if (!waves.count(wave)) fail(where + ".wave: unknown wave '" + wave + "'");
  l.wave = waves.at(wave);
  const std::string colour = j.value("color", "white");
  static const std::map<std::string, Colour> colours = {
      {"white", Colour::White}, {"pink", Colour::Pink}, {"brown", Colour::Brown}};
  if (!colours.count(colour)) fail(where + ".color: unknown noise colour '" + colour + "'");
  l.colour = colours.at(colour);
  l.duty = num(j, "duty", 0.5f);
  l.at = num(j, "at", 0);
  l.env = nums(j, "env", 3);
  // An explicit dur wins, then the envelope's length, then the time left after at. An env of
  // [0.01, 0.1, 0.3] gives 0.41 s.
  l.dur = num(j, "dur", l.env.empty() ? defaultDur - l.at : l.env[0] + l.env[1] + l.env[2]);
  // renderPass divides by dur, so it must be positive.
  if (l.dur <= 0) fail(where + ": the layer has no length (give dur or env)");
  if (j.contains("freq")) l.freq = readCurve(j["freq"], true, where + ".freq");
  if (j.contains("gainCurve")) l.gainCurve = readCurve(j["gainCurve"], false, where + ".gainCurve");
  l.gain = num(j, "gain", 1);
  if (j.contains("fm")) {
    const auto& fm = j["fm"];
    if (!fm.is_array() || fm.size() != 2 || !fm[0].is_number()) fail(where + ".fm: expected [ratio, index]");
    l.fmRatio = fm[0].get<float>();
    l.fmIndex = readCurve(fm[1], false, where + ".fm index");
  }
  if (auto v = nums(j, "vib", 2); !v.empty()) l.vibRate = v[0], l.vibDepth = v[1];
  if (auto v = nums(j, "trem", 2); !v.empty()) l.tremRate = v[0], l.tremDepth = v[1];
  // The filters run in series in the order they are added: lp, hp, bp, then the filters list.
  for (const char* shorthand : {"lp", "hp"}) {
    if (j.contains(shorthand))
      l.filters.push_back(
          {filterType(shorthand, where), readCurve(j[shorthand], true, where + "." + shorthand), 0.707f});
  }
  if (j.contains("bp")) {
    const auto& bp = j["bp"];
    if (!bp.is_array() || bp.size() != 2) fail(where + ".bp: expected [freq, q]");
    l.filters.push_back({Biquad::Type::BandPass, readCurve(bp[0], true, where + ".bp"), bp[1].get<float>()});
  }
  if (j.contains("filters")) {
    for (const auto& f : j["filters"]) {
      if (!f.is_array() || f.size() != 3 || !f[0].is_string()) fail(where + ".filters: expected [type, freq, q]");
      l.filters.push_back(
          {filterType(f[0].get<std::string>(), where), readCurve(f[1], true, where + ".filters"), f[2].get<float>()});
    }
  }
  if (j.contains("vowels")) {
    // Vowels keep their written order and renderPass walks them forwards, so u has to rise through
    // the list.
    for (const auto& v : j["vowels"]) {
      if (!v.is_array() || v.size() != 2 || !v[1].is_string() || !vowelTable().count(v[1].get<std::string>()))
        fail(where + ".vowels: expected [u, vowel] with vowel one of a e i o u m ae r");
      l.vowels.emplace_back(v[0].get<float>(), vowelTable().at(v[1].get<std::string>()));
    }
  } else {
    l.vowels.emplace_back(0.0f, vowelTable().at("a"));
  }
  l.formantShift = num(j, "formantShift", 1);
  l.breath = num(j, "breath", 0.05f);
  l.buzz = num(j, "buzz", 1);
  if (j.contains("rate")) l.rate = readCurve(j["rate"], false, where + ".rate");
  l.decay = num(j, "decay", 0.002f);
  l.fmin = num(j, "fmin", 300);
  l.fmax = num(j, "fmax", 1500);
  if (auto v = nums(j, "sweep", 2); !v.empty()) l.sweep = v;
  if (auto v = nums(j, "blipDur", 2); !v.empty()) l.blipDur = v;
  l.burst = nums(j, "burst", 3);
  l.drive = num(j, "drive", 0);
  if (j.contains("repeat")) {
    const auto& r = j["repeat"];
    l.repeatCount = r.value("count", 1);
    // By default a pass starts where the previous one ends.
    l.repeatEvery = num(r, "every", l.dur);
    l.repeatJitter = num(r, "jitter", 0);
    l.pitchStep = num(r, "pitchStep", 0);
    l.gainStep = num(r, "gainStep", 1);
    l.pitchJitter = num(r, "pitchJitter", 0);
  }
  l.seed = uint64_t(j.value("seed", 0));
  return l;
}

// Without an envelope, 4 ms ramps at both ends prevent clicks. Otherwise the level rises linearly,
// holds, then falls as (1 - x) to the power k. With env [0.1, 0.2, 0.4] and the default k of 2, t
// = 0.5 is halfway through the release and gives 0.25. Past the release the level is 0, even if
// dur is longer.
float envelopeAt(const Layer& l, float t) {
  if (l.env.empty()) {
    const float edge = 0.004f;
    return std::min({1.0f, t / edge, (l.dur - t) / edge});
  }
  const float a = l.env[0], h = l.env[1], r = l.env[2], k = l.env.size() > 3 ? l.env[3] : 2.0f;
  // Reached only when t is less than a, so an attack of 0 never divides by zero.
  if (t < a) return t / a;
  if (t < a + h) return 1.0f;
  const float x = std::min(1.0f, (t - a - h) / std::max(r, 1e-4f));
  return std::pow(1.0f - x, k);
}

// Band-limited step correction for naive saw and square waves (polyBLEP), so bright tones do not alias.
float polyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// phase must already be wrapped into [0, 1), since the comparison with duty and polyBlep depend on
// it.
float oscillator(Wave w, float phase, float dt, float duty) {
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Wave::Triangle:
      return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Wave::Saw:
      return 2.0f * phase - 1.0f - polyBlep(phase, dt);
    case Wave::Square:
      duty = 0.5f;
      [[fallthrough]];
    case Wave::Pulse: {
      float v = phase < duty ? 1.0f : -1.0f;
      // The wave jumps up at phase 0 and down at duty, so the two corrections have opposite signs.
      // p2 is the phase measured from the downward jump.
      v += polyBlep(phase, dt);
      float p2 = phase - duty;
      if (p2 < 0) p2 += 1.0f;
      v -= polyBlep(p2, dt);
      return v;
    }
  }
  return 0;
}

// start and len are in seconds, and the frequency glides from f0 to f1. Each chirp has its own
// phase so that overlapping ones stay independent.
struct Blip {
  float start, len, f0, f1, amp, phase = 0;
};

// Renders one pass of a layer (one repeat) into `out` starting at sample `offset`.
void renderPass(const Layer& l, std::vector<float>& out, size_t offset, float pitch, float gain, Rng rng) {
  const size_t n = size_t(l.dur * kSampleRate);
  std::vector<Biquad> filters(l.filters.size());
  Biquad formants[3];
  // A second bank, because a Biquad remembers past samples and the buzz and breath are filtered as
  // separate signals.
  Biquad formantsNoise[3];
  PinkNoise pink;
  float brown = 0, phase = 0, modPhase = 0, crackleEnv = 0, crackleSign = 1;
  std::vector<Blip> blips;
  const float dt = 1.0f / kSampleRate;
  float nextEvent = 0;
  constexpr size_t kBlock = 16;
  for (size_t i = 0; i < n && offset + i < out.size(); ++i) {
    const float t = float(i) * dt, u = t / l.dur;
    // Retuning takes trigonometry, so it happens every 16 samples, about 0.36 ms. Sample 0 is
    // included, so the filters are tuned before their first use.
    if (i % kBlock == 0) {
      for (size_t f = 0; f < filters.size(); ++f)
        filters[f].set(l.filters[f].type, l.filters[f].freq.at(u) * pitch, l.filters[f].q);
      if (l.source == Source::Voice) {
        // Formants follow the vowel track; each formant's band narrows with its frequency like a real tract.
        size_t k = 0;
        while (k + 1 < l.vowels.size() && l.vowels[k + 1].first <= u) ++k;
        Formant fm = l.vowels[k].second;
        if (k + 1 < l.vowels.size()) {
          float u0 = l.vowels[k].first, u1 = l.vowels[k + 1].first;
          float s = u1 > u0 ? std::clamp((u - u0) / (u1 - u0), 0.0f, 1.0f) : 1.0f;
          // Halfway from "a" to "i" the first formant is 800 + (300 - 800) * 0.5 = 550 Hz.
          for (int q = 0; q < 3; ++q) fm.f[q] += (l.vowels[k + 1].second.f[q] - fm.f[q]) * s;
        }
        for (int q = 0; q < 3; ++q) {
          float f = fm.f[q] * l.formantShift;
          // q is frequency over bandwidth, so the bands stay 60, 90 and 120 Hz wide whatever the
          // vowel. At 800 Hz the first has a q of about 13.3.
          formants[q].set(Biquad::Type::BandPass, f, f / (60.0f + 30.0f * q));
          formantsNoise[q].set(Biquad::Type::BandPass, f, f / (60.0f + 30.0f * q));
        }
      }
    }
    float freq = l.freq.at(u) * pitch;
    // Twelve semitones double the frequency, so a depth of 1 swings it by a factor of about 1.06
    // each way.
    if (l.vibDepth != 0) freq *= std::pow(2.0f, l.vibDepth * std::sin(2 * kPi * l.vibRate * t) / 12.0f);
    float s = 0;
    switch (l.source) {
      case Source::Tone: {
        float pm = 0;
        if (l.fmRatio > 0) {
          modPhase += freq * l.fmRatio * dt;
          modPhase -= std::floor(modPhase);
          // The index is in radians while phases here count cycles, hence the division by 2 pi. An
          // index of 2 moves the phase by up to 0.32 of a cycle.
          pm = l.fmIndex.at(u) * std::sin(2 * kPi * modPhase) / (2 * kPi);
        }
        float p = phase + pm;
        // The modulated phase can be negative or above 1; subtracting the floor turns -0.1 into
        // 0.9. phase itself is left unmodulated, so the carrier keeps its pitch.
        p -= std::floor(p);
        s = oscillator(l.wave, p, freq * dt, l.duty);
        phase += freq * dt;
        phase -= std::floor(phase);
        break;
      }
      case Source::Noise: {
        float w = rng.bipolar();
        if (l.colour == Colour::White)
          s = w;
        else if (l.colour == Colour::Pink)
          s = pink.process(w) * 2.0f;
        else {
          // A leaky sum of the noise. Dividing by 1.02 keeps it within -1 and 1, where a plain sum
          // would wander off.
          brown = (brown + 0.02f * w) / 1.02f;
          s = brown * 8.0f;
        }
        break;
      }
      case Source::Voice: {
        // Glottal buzz with a little jitter, plus breath noise, through three formant filters.
        float jitter = 1.0f + 0.004f * rng.bipolar();
        float buzz = oscillator(Wave::Saw, phase, freq * dt, 0.5f) * l.buzz;
        phase += freq * jitter * dt;
        phase -= std::floor(phase);
        float air = rng.bipolar() * l.breath * 4.0f;
        const float g[3] = {1.0f, 0.7f, 0.35f};
        for (int q = 0; q < 3; ++q) s += g[q] * (formants[q].process(buzz) + formantsNoise[q].process(air));
        s *= 1.6f;
        break;
      }
      case Source::Crackle: {
        // Poisson clicks: each one a short burst of noise with random strength.
        float r = std::max(0.0f, l.rate.at(u));
        // The chance per sample is rate times sample length, so a rate of 10 gives about ten
        // clicks a second on average.
        if (rng.uniform() < r * dt) {
          float a = rng.uniform();
          // Squaring makes weak clicks more common than strong ones. The max keeps a weak click
          // from cutting short the tail of a loud one.
          crackleEnv = std::max(crackleEnv, a * a);
          crackleSign = rng.uniform() < 0.5f ? -1.0f : 1.0f;
        }
        s = crackleEnv * (0.6f * rng.bipolar() + 0.4f * crackleSign);
        // Falls to about 37% in decay seconds, which is roughly 88 samples at the default 0.002.
        crackleEnv *= std::exp(-dt / std::max(l.decay, 1e-4f));
        break;
      }
      case Source::Blips: {
        // Little rising sine chirps: the classic picture of bubbling water (or, with bursts, of birdsong).
        while (t >= nextEvent) {
          float r = std::max(0.01f, l.rate.at(u));
          int count = 1;
          float gap = 0;
          if (l.burst.size() >= 3) {
            // Adding 0.999 before truncation makes the upper bound reachable: limits of 2 and 4
            // give 2, 3 or 4.
            count = int(rng.range(l.burst[0], l.burst[1] + 0.999f));
            gap = l.burst[2];
          }
          // Picks evenly in pitch, not in Hz: between 300 and 1500 a draw of 0.5 gives about 671
          // Hz.
          float f0 = l.fmin * std::pow(l.fmax / l.fmin, rng.uniform()) * pitch;
          float sw = rng.range(l.sweep[0], l.sweep[1]);
          float len = rng.range(l.blipDur[0], l.blipDur[1]);
          float amp = 0.3f + 0.7f * rng.uniform();
          for (int b = 0; b < count; ++b) {
            float jitterF = 1.0f + 0.05f * rng.bipolar();
            // Later chirps of a burst are queued with start times in the future, and each is 10%
            // of amp quieter than the one before.
            blips.push_back({nextEvent + b * gap, len, f0 * jitterF, f0 * jitterF * sw, amp * (1.0f - 0.1f * b)});
          }
          // Random gaps averaging 1 / r seconds. The lower limit of 1e-6 keeps the logarithm
          // finite.
          nextEvent += -std::log(std::max(1e-6f, 1.0f - rng.uniform())) / r;
        }
        for (auto& b : blips) {
          if (t < b.start) continue;
          float x = (t - b.start) / b.len;
          float f = b.f0 * std::pow(b.f1 / b.f0, x);
          b.phase += f * dt;
          // Rises smoothly from zero and returns to it, so chirps do not click. A chirp is removed
          // only after a sample past its end, so x can slightly exceed 1; the min then holds the
          // sine at about zero.
          float e = std::sin(kPi * std::min(x, 1.0f)) * (1.0f - x);
          s += b.amp * e * std::sin(2 * kPi * b.phase);
        }
        blips.erase(std::remove_if(blips.begin(), blips.end(), [t](const Blip& b) { return t > b.start + b.len; }),
                    blips.end());
        break;
      }
    }
    for (auto& f : filters) s = f.process(s);
    // Dividing by tanh(drive) keeps an input of 1 at 1. With drive 3, an input of 0.5 becomes
    // about 0.91. The envelope comes after this, so the amount of distortion does not change as
    // the sound fades.
    if (l.drive > 0) s = std::tanh(s * l.drive) / std::tanh(l.drive);
    float amp = envelopeAt(l, t) * l.gainCurve.at(u) * gain;
    // Starts at full level and dips to 1 - tremDepth, so a depth of 0.4 moves between 1 and 0.6.
    if (l.tremDepth != 0) amp *= 1.0f - l.tremDepth * 0.5f * (1.0f - std::cos(2 * kPi * l.tremRate * t));
    out[offset + i] += s * amp;
  }
}

// Every pass draws the same number of values from rng, even with zero jitter, so altering a jitter
// setting leaves the seeds of the passes unchanged.
void renderLayer(const Layer& l, std::vector<float>& out, float pitch, uint64_t seed) {
  Rng rng(seed);
  for (int k = 0; k < l.repeatCount; ++k) {
    float start = l.at + float(k) * l.repeatEvery + l.repeatJitter * rng.uniform();
    // The third pass (k = 2) with a pitchStep of 3 is 6 semitones up, a factor of about 1.41; a
    // gainStep of 0.8 brings it to 0.64 of the level.
    float semis = float(k) * l.pitchStep + l.pitchJitter * rng.bipolar();
    float g = l.gain * std::pow(l.gainStep, float(k));
    renderPass(l, out, size_t(std::max(0.0f, start) * kSampleRate), pitch * std::pow(2.0f, semis / 12.0f), g,
               Rng(rng.next()));
  }
}

}  // namespace

EffectLibrary loadEffects(const json& doc) {
  EffectLibrary lib;
  try {
    for (auto [section, kind] : {std::pair{"effects", SoundKind::Effect}, std::pair{"ambience", SoundKind::Ambience}}) {
      if (!doc.contains(section) || !doc[section].is_object()) fail(std::string("missing object '") + section + "'");
      const json& table = doc[section];
      for (auto it = table.begin(); it != table.end(); ++it) {
        json params = it.value();
        // "like" chains are followed within the same table; a cycle would never end, so depth is capped.
        for (int depth = 0; params.contains("like"); ++depth) {
          std::string base = params["like"].get<std::string>();
          if (depth > 8 || !table.contains(base)) fail(it.key() + ": 'like' names unknown or cyclic entry " + base);
          json merged = table[base];
          json overrides = params;
          // Removed so the merge does not put the resolved link back. A "like" of the base itself
          // survives in merged and drives the next turn of the loop.
          overrides.erase("like");
          // The description is not inherited, so each entry has to bring its own to pass the check
          // below.
          merged.erase("about");
          // Settings nearer the entry win. A merge patch combines objects key by key, replaces
          // arrays such as layers whole, and deletes a key whose override is null.
          merged.merge_patch(overrides);
          params = merged;
        }
        EffectEntry e{it.key(), kind, params.value("about", ""), params};
        if (e.about.empty()) fail(it.key() + ": every entry needs an 'about' line");
        lib.entries.push_back(std::move(e));
      }
    }
  } catch (const std::exception& ex) {
    lib.error = ex.what();
    // One bad entry empties the library, so a caller gets either every entry or an error.
    lib.entries.clear();
  }
  return lib;
}

std::vector<float> renderEffect(const EffectEntry& entry) {
  const json& p = entry.params;
  const std::string where = entry.id;
  try {
    const bool loop = entry.kind == SoundKind::Ambience;
    // For a loop, len is the final length and is required. For an effect it only sets the default
    // layer length; the layers decide how long the sound is.
    const float loopLen = num(p, "len", 0), fade = num(p, "fade", 2.0f);
    if (loop && loopLen <= 0) fail("an ambience loop needs 'len'");
    const float pitch = num(p, "pitch", 1);
    const float baseDur = loop ? loopLen + fade : num(p, "len", 1.0f);
    if (!p.contains("layers") || !p["layers"].is_array() || p["layers"].empty()) fail("needs a list of layers");

    std::vector<Layer> layers;
    float end = 0;
    for (size_t i = 0; i < p["layers"].size(); ++i) {
      layers.push_back(readLayer(p["layers"][i], baseDur, "layers[" + std::to_string(i) + "]"));
      const Layer& l = layers.back();
      // The end of the last pass with the largest possible jitter. Starting at 0.1, three passes
      // every 0.2 s of 0.3 s each end at 0.1 + 0.4 + 0.3 = 0.8 s.
      end = std::max(end, l.at + float(l.repeatCount - 1) * l.repeatEvery + l.repeatJitter + l.dur);
    }
    auto reverb = nums(p, "reverb", 2);  // mix, size[, damp]
    auto echo = nums(p, "echo", 3);      // delay, feedback, mix
    float tail = 0;
    if (!reverb.empty()) tail += 0.3f + 1.8f * reverb[1];
    // Time for the echoes to fall to a thousandth. A delay of 0.2 s with feedback 0.5 needs about
    // 10 repeats, so 2 s. The clamp keeps the divisor away from log(1) = 0.
    if (!echo.empty()) tail += echo[0] * std::log(0.001f) / std::log(std::clamp(echo[1], 0.05f, 0.95f));
    // A loop gets no extra tail, as foldLoop cuts whatever lies beyond loopLen + fade.
    const float total = loop ? loopLen + fade : end + tail;
    std::vector<float> out(size_t(total * kSampleRate) + 1, 0.0f);

    // Renaming an entry changes its random details; the optional seed does so without a rename.
    const uint64_t seed = hashName(entry.id.c_str()) + uint64_t(p.value("seed", 0));
    // The position is part of the seed, so identical layers still get different noise, and
    // reordering layers changes the sound.
    for (size_t i = 0; i < layers.size(); ++i)
      renderLayer(layers[i], out, pitch, seed + 7919 * (i + 1) + layers[i].seed);

    std::vector<Biquad> post;
    if (p.contains("hp")) post.emplace_back().set(Biquad::Type::HighPass, num(p, "hp", 20), 0.707f);
    if (p.contains("lp")) post.emplace_back().set(Biquad::Type::LowPass, num(p, "lp", 20000), 0.707f);
    for (auto& f : post)
      for (float& v : out) v = f.process(v);
    if (!echo.empty()) {
      const size_t d = size_t(echo[0] * kSampleRate);
      std::vector<float> wet(out.size(), 0.0f);
      // Feeds earlier echoes back in: with feedback 0.5 a click returns at 0.5, then 0.25. The
      // separate buffer keeps out dry while it is being read.
      for (size_t i = d; i < out.size(); ++i) wet[i] = (out[i - d] + wet[i - d]) * echo[1];
      for (size_t i = 0; i < out.size(); ++i) out[i] += wet[i] * echo[2];
    }
    if (!reverb.empty()) {
      Reverb r(reverb[1], reverb.size() > 2 ? reverb[2] : 0.5f);
      // The dry part drops by only half the mix, so a mix of 0.4 gives 0.8 dry plus 0.4 reverb.
      for (float& v : out) v = v * (1.0f - reverb[0] * 0.5f) + r.process(v) * reverb[0];
    }

    if (loop) {
      foldLoop(out, size_t(loopLen * kSampleRate), size_t(fade * kSampleRate));
    } else {
      // Drop the inaudible end of a tail, then close with a short fade so the last sample is zero.
      const float floor = peakOf(out) * dbToGain(-60.0f);
      size_t last = out.size();
      while (last > 1 && std::fabs(out[last - 1]) < floor) --last;
      // Keeps up to 10 ms past the last audible sample, so the 5 ms fade below falls on the
      // inaudible part when that much is left.
      out.resize(std::min(out.size(), last + size_t(0.01f * kSampleRate)));
      const size_t edge = std::min(out.size(), size_t(0.005f * kSampleRate));
      for (size_t i = 0; i < edge; ++i) out[out.size() - 1 - i] *= float(i) / float(edge);
    }
    // Checked here because normalisePeak leaves a silent buffer unchanged without reporting it.
    if (peakOf(out) <= 0) fail("renders to silence");
    // Comes last, since filters, effects and folding all change the peak.
    normalisePeak(out, num(p, "peak", loop ? -6.0f : -3.0f));
    return out;
  } catch (const std::exception& ex) {
    // Also covers type errors thrown by the JSON library, so a message reads as the entry id, then
    // the layer and field where known, then the cause.
    throw std::runtime_error(where + ": " + ex.what());
  }
}

}  // namespace soundgen
