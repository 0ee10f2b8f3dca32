#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace eng {
namespace detail {

struct Voice {
  std::shared_ptr<const AudioClip> clip;
  double position = 0;  // in source frames, fractional
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playing = false;
  bool paused = false;
  // The gain the last block ended on: volume changes ramp from it so per-frame fades do not click.
  float appliedGain = 0;
  float peak = 0;
  double sumSquares = 0;
};

struct MixerState {
  std::mutex mutex;
  int sampleRate = 48000;
  int maxChannels = 0;
  std::vector<Voice> voices;  // capacity reserved at construction; never reallocates
  float masterVolume = 1;
  float appliedMaster = 1;
  bool fullReported = false;
  bool metering = false;
  int64_t meteredFrames = 0;
  float mixPeak = 0;
  double mixSumSquares = 0;
  // Main thread only: the clips Mixer::decodeAhead works on, kept to reuse its storage.
  std::vector<std::pair<std::shared_ptr<const AudioClip>, int64_t>> decodeDue;
};

}  // namespace detail

namespace {

using detail::MixerState;
using detail::Voice;

// Volume changes are spread over this many frames (about 5 ms) instead of jumping.
constexpr int kRampFrames = 256;

float sanitize(float v, float lo, float hi) {
  if (!(v >= lo)) return lo;  // also catches NaN
  return v > hi ? hi : v;
}

// While a clip decoded as it plays is behind, a voice holds at the last decoded frame (interpolation reads
// one frame on) rather than read what is not there. Returns how many of `frames` output frames can be
// rendered from what is decoded.
int framesDecoded(const Voice& v, double step, int frames) {
  const int64_t ready = v.clip->readyFrames();
  if (ready == v.clip->frames()) return frames;
  const double room = (static_cast<double>(ready - 1) - v.position) / step;
  return room <= 0 ? 0 : static_cast<int>(std::min(static_cast<double>(frames), std::floor(room)));
}

// Moves a voice on by `advance` source frames without rendering (muted or silent voices).
void skip(Voice& v, double advance) {
  const int64_t ready = v.clip->readyFrames();
  if (ready < v.clip->frames()) {
    v.position = std::max(v.position, std::min(v.position + advance, static_cast<double>(ready - 1)));
    return;
  }
  const auto n = static_cast<double>(v.clip->frames());
  v.position += advance;
  if (v.position < n) return;
  if (v.loop) {
    v.position = std::fmod(v.position, n);
  } else {
    v.playing = false;
    v.position = 0;
  }
}

// Adds one voice into `out` with linear interpolation between neighbouring source frames. The next frame
// of the last one is the first (looping) or the last itself (one-shot), so ends neither wrap nor read past.
template <typename Sample, int Channels, bool Meter>
void render(Voice& v, const Sample* data, double step, float g0, float g1, float* out, int frames) {
  constexpr float scale = std::is_same_v<Sample, int16_t> ? 1.0f / 32768.0f : 1.0f;
  const int64_t n = v.clip->frames();
  const auto nd = static_cast<double>(n);
  const int ramp = std::min(frames, kRampFrames);
  const float dg = (g1 - g0) / static_cast<float>(ramp);
  double pos = v.position;
  float peak = v.peak;
  double sumSq = 0;
  for (int i = 0; i < frames; ++i) {
    const float g = (i < ramp ? g0 + dg * static_cast<float>(i + 1) : g1) * scale;
    const auto i0 = static_cast<int64_t>(pos);
    const auto frac = static_cast<float>(pos - static_cast<double>(i0));
    const int64_t i1 = i0 + 1 < n ? i0 + 1 : (v.loop ? 0 : i0);
    float l, r;
    if constexpr (Channels == 1) {
      const float a = static_cast<float>(data[i0]);
      const float b = static_cast<float>(data[i1]);
      l = r = (a + (b - a) * frac) * g;
    } else {
      const float al = static_cast<float>(data[2 * i0]), ar = static_cast<float>(data[2 * i0 + 1]);
      const float bl = static_cast<float>(data[2 * i1]), br = static_cast<float>(data[2 * i1 + 1]);
      l = (al + (bl - al) * frac) * g;
      r = (ar + (br - ar) * frac) * g;
    }
    out[2 * i] += l;
    out[2 * i + 1] += r;
    if constexpr (Meter) {
      peak = std::max({peak, std::fabs(l), std::fabs(r)});
      sumSq += static_cast<double>(l) * l + static_cast<double>(r) * r;
    }
    pos += step;
    if (pos >= nd) {
      if (v.loop) {
        pos = std::fmod(pos, nd);
      } else {
        v.playing = false;
        pos = 0;
        break;
      }
    }
  }
  v.position = pos;
  if constexpr (Meter) {
    v.peak = peak;
    v.sumSquares += sumSq;
  }
}

template <bool Meter>
void renderVoice(Voice& v, double step, float g0, float g1, float* out, int frames) {
  const AudioClip& c = *v.clip;
  const bool mono = c.channels() == 1;
  if (c.format() == SampleFormat::Int16) {
    if (mono)
      render<int16_t, 1, Meter>(v, c.int16Samples(), step, g0, g1, out, frames);
    else
      render<int16_t, 2, Meter>(v, c.int16Samples(), step, g0, g1, out, frames);
  } else {
    if (mono)
      render<float, 1, Meter>(v, c.floatSamples(), step, g0, g1, out, frames);
    else
      render<float, 2, Meter>(v, c.floatSamples(), step, g0, g1, out, frames);
  }
}

AudioLevels toLevels(float peak, double sumSquares, int64_t frames) {
  AudioLevels l;
  l.peak = peak;
  l.rms = frames > 0 ? static_cast<float>(std::sqrt(sumSquares / (2.0 * static_cast<double>(frames)))) : 0.0f;
  return l;
}

}  // namespace

// ---- AudioChannel: each operation takes the mixer lock for a few instructions.

namespace {

// Runs `f` on the channel's voice under the mixer lock; an invalid handle yields `fallback`.
template <typename R, typename F>
R withVoice(const std::shared_ptr<MixerState>& s, int index, R fallback, F&& f) {
  if (!s) return fallback;
  std::lock_guard lock(s->mutex);
  return f(s->voices[static_cast<size_t>(index)]);
}

template <typename F>
void withVoice(const std::shared_ptr<MixerState>& s, int index, F&& f) {
  if (!s) return;
  std::lock_guard lock(s->mutex);
  f(s->voices[static_cast<size_t>(index)]);
}

}  // namespace

void AudioChannel::setClip(std::shared_ptr<const AudioClip> clip) {
  // Swap so the old clip, if this was its last user, is freed after the lock is released.
  withVoice(state_, index_, [&](Voice& v) {
    std::swap(v.clip, clip);
    v.playing = false;
    v.paused = false;
    v.position = 0;
  });
}
std::shared_ptr<const AudioClip> AudioChannel::clip() const {
  return withVoice(state_, index_, std::shared_ptr<const AudioClip>{}, [](Voice& v) { return v.clip; });
}

void AudioChannel::setVolume(float volume) {
  withVoice(state_, index_, [&](Voice& v) { v.volume = sanitize(volume, 0, 1); });
}
float AudioChannel::volume() const {
  return withVoice(state_, index_, 0.0f, [](Voice& v) { return v.volume; });
}
void AudioChannel::setPitch(float pitch) {
  withVoice(state_, index_, [&](Voice& v) { v.pitch = sanitize(pitch, 0, kMaxPitch); });
}
float AudioChannel::pitch() const {
  return withVoice(state_, index_, 1.0f, [](Voice& v) { return v.pitch; });
}
void AudioChannel::setLoop(bool loop) {
  withVoice(state_, index_, [&](Voice& v) { v.loop = loop; });
}
bool AudioChannel::loop() const {
  return withVoice(state_, index_, false, [](Voice& v) { return v.loop; });
}
void AudioChannel::setMute(bool mute) {
  withVoice(state_, index_, [&](Voice& v) { v.mute = mute; });
}
bool AudioChannel::mute() const {
  return withVoice(state_, index_, false, [](Voice& v) { return v.mute; });
}

void AudioChannel::play() {
  withVoice(state_, index_, [](Voice& v) {
    if (!v.clip) return;
    v.position = 0;
    v.playing = true;
    v.paused = false;
    // A fresh start begins at full gain: the clip's own attack is kept, not softened by a ramp.
    v.appliedGain = v.mute ? 0.0f : v.volume;
  });
}
void AudioChannel::stop() {
  withVoice(state_, index_, [](Voice& v) {
    v.playing = false;
    v.paused = false;
    v.position = 0;
  });
}
void AudioChannel::pause() {
  withVoice(state_, index_, [](Voice& v) {
    if (!v.playing) return;
    v.playing = false;
    v.paused = true;
  });
}
void AudioChannel::unpause() {
  withVoice(state_, index_, [](Voice& v) {
    if (!v.paused || !v.clip) return;
    v.paused = false;
    v.playing = true;
  });
}
bool AudioChannel::isPlaying() const {
  return withVoice(state_, index_, false, [](Voice& v) { return v.playing; });
}
bool AudioChannel::isPaused() const {
  return withVoice(state_, index_, false, [](Voice& v) { return v.paused; });
}
float AudioChannel::time() const {
  return withVoice(state_, index_, 0.0f,
                   [](Voice& v) { return v.clip ? static_cast<float>(v.position / v.clip->sampleRate()) : 0.0f; });
}
void AudioChannel::setTime(float seconds) {
  withVoice(state_, index_, [&](Voice& v) {
    if (!v.clip) return;
    const double last = static_cast<double>(v.clip->frames() - 1);
    v.position = std::clamp(static_cast<double>(sanitize(seconds, 0, 1e9f)) * v.clip->sampleRate(), 0.0, last);
  });
}

// ---- Mixer

Mixer::Mixer(int sampleRate, int maxChannels) : state_(std::make_shared<MixerState>()) {
  state_->sampleRate = std::clamp(sampleRate, AudioClip::kMinSampleRate, AudioClip::kMaxSampleRate);
  state_->maxChannels = std::max(1, maxChannels);
  state_->voices.reserve(static_cast<size_t>(state_->maxChannels));
}

Mixer::~Mixer() = default;

AudioChannel Mixer::createChannel() {
  std::lock_guard lock(state_->mutex);
  if (static_cast<int>(state_->voices.size()) >= state_->maxChannels) {
    if (!state_->fullReported) {
      state_->fullReported = true;
      log("Audio: all " + std::to_string(state_->maxChannels) + " mixer channels are in use; no new channel");
    }
    return {};
  }
  state_->voices.emplace_back();
  return AudioChannel(state_, static_cast<int>(state_->voices.size()) - 1);
}

int Mixer::channelCount() const {
  std::lock_guard lock(state_->mutex);
  return static_cast<int>(state_->voices.size());
}
int Mixer::maxChannels() const { return state_->maxChannels; }
int Mixer::sampleRate() const { return state_->sampleRate; }

void Mixer::setMasterVolume(float volume) {
  std::lock_guard lock(state_->mutex);
  state_->masterVolume = sanitize(volume, 0, 1);
}
float Mixer::masterVolume() const {
  std::lock_guard lock(state_->mutex);
  return state_->masterVolume;
}

void Mixer::mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
  MixerState& s = *state_;
  std::lock_guard lock(s.mutex);
  const float master0 = s.appliedMaster, master1 = s.masterVolume;
  s.appliedMaster = master1;
  for (Voice& v : s.voices) {
    if (!v.playing || !v.clip) continue;
    const double step = v.pitch * v.clip->sampleRate() / static_cast<double>(s.sampleRate);
    const float target = v.mute ? 0.0f : v.volume;
    const float g0 = v.appliedGain * master0, g1 = target * master1;
    v.appliedGain = target;
    if (step <= 0) continue;  // pitch 0: the channel holds still
    if (g0 == 0 && g1 == 0) {
      skip(v, step * frames);
      continue;
    }
    const int n = framesDecoded(v, step, frames);
    if (n <= 0) continue;
    if (s.metering)
      renderVoice<true>(v, step, g0, g1, out, n);
    else
      renderVoice<false>(v, step, g0, g1, out, n);
  }
  if (s.metering) {
    s.meteredFrames += frames;
    for (int i = 0; i < 2 * frames; ++i) {
      s.mixPeak = std::max(s.mixPeak, std::fabs(out[i]));
      s.mixSumSquares += static_cast<double>(out[i]) * out[i];
    }
  }
  // Many loud channels can sum past full scale; clamp rather than let the device wrap or distort.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::decodeAhead() {
  // Which clips need decoding, and to where, is read under the lock; the decoding runs outside it, so the
  // audio thread never waits for it.
  std::vector<std::pair<std::shared_ptr<const AudioClip>, int64_t>>& due = state_->decodeDue;
  {
    std::lock_guard lock(state_->mutex);
    for (const Voice& v : state_->voices) {
      if (!v.clip || v.clip->complete()) continue;
      const double lead = AudioClip::kLeadSeconds * v.clip->sampleRate() * std::max(1.0f, v.pitch);
      due.emplace_back(v.clip, static_cast<int64_t>(v.position + lead));
    }
  }
  for (auto& [clip, until] : due) clip->decodeAhead(until);
  due.clear();  // keeps no clip alive
}

void Mixer::setMetering(bool enabled) {
  std::lock_guard lock(state_->mutex);
  state_->metering = enabled;
}

void Mixer::resetLevels() {
  std::lock_guard lock(state_->mutex);
  state_->meteredFrames = 0;
  state_->mixPeak = 0;
  state_->mixSumSquares = 0;
  for (Voice& v : state_->voices) {
    v.peak = 0;
    v.sumSquares = 0;
  }
}

AudioLevels Mixer::levels(const AudioChannel& channel) const {
  if (channel.state_ != state_) return {};
  std::lock_guard lock(state_->mutex);
  const Voice& v = state_->voices[static_cast<size_t>(channel.index_)];
  return toLevels(v.peak, v.sumSquares, state_->meteredFrames);
}

AudioLevels Mixer::mixLevels() const {
  std::lock_guard lock(state_->mutex);
  return toLevels(state_->mixPeak, state_->mixSumSquares, state_->meteredFrames);
}

}  // namespace eng
