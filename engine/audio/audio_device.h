// Where the mixer's output goes. The game holds an AudioDevice and its mixer and never needs to know
// whether a sound card or the headless clock is pulling the samples.
#pragma once
#include <memory>

#include "engine/audio/mixer.h"

namespace eng {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual Mixer& mixer() = 0;
  virtual bool isHeadless() const = 0;
  int sampleRate() { return mixer().sampleRate(); }

  // Called once per frame with the frame time. Both devices keep clips decoded as they play ahead of their
  // channels; a real device ignores the time (the sound card keeps it), the headless device mixes that much
  // audio so channels advance with the game.
  virtual void update(float frameTime) = 0;
};

struct AudioDeviceOptions {
  bool headless = false;   // skip the sound card entirely (tests, tools, --headless)
  int sampleRate = 48000;  // asked of the sound card; it may answer 44100
  int maxChannels = Mixer::kDefaultMaxChannels;
};

// The SDL device, or the headless one when asked for or when no sound card can be opened (one log line).
std::unique_ptr<AudioDevice> openAudioDevice(const AudioDeviceOptions& options = {});

}  // namespace eng
