// An audio device with no sound card: time advances only when the game says so, and what was mixed can be
// kept for inspection. Channels behave exactly as in real play (one-shots end, loops wrap).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_device.h"

namespace eng {

class HeadlessAudioDevice : public AudioDevice {
 public:
  explicit HeadlessAudioDevice(int sampleRate = 48000, int maxChannels = Mixer::kDefaultMaxChannels);

  Mixer& mixer() override { return mixer_; }
  bool isHeadless() const override { return true; }
  void update(float frameTime) override { advance(frameTime); }

  // Mixes `seconds` of audio. Fractions of a frame carry over, so 60 steps of 1/60 s mix exactly one second.
  void advance(float seconds);
  int64_t framesMixed() const { return framesMixed_; }

  // When on, every mixed stereo frame (interleaved, after the final clamp) is appended to samples().
  void keepSamples(bool keep) { keepSamples_ = keep; }
  const std::vector<float>& samples() const { return samples_; }
  void clearSamples() { samples_.clear(); }

 private:
  Mixer mixer_;
  std::vector<float> block_;
  double pendingFrames_ = 0;
  int64_t framesMixed_ = 0;
  bool keepSamples_ = false;
  std::vector<float> samples_;
};

}  // namespace eng
