// The sound card through SDL: stereo float at 48000 or 44100 Hz, with SDL's audio thread pulling the mixer.
#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_device.h"

namespace eng {

class SdlAudioDevice : public AudioDevice {
 public:
  // Opens the default output device and starts it. On failure returns null and sets `error` (no logging).
  static std::unique_ptr<SdlAudioDevice> open(int sampleRate, int maxChannels, std::string* error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  Mixer& mixer() override { return *mixer_; }
  bool isHeadless() const override { return false; }
  void update(float) override { mixer_->decodeAhead(); }

  // Stops or resumes output, for when the application goes to the background.
  void setPaused(bool paused);

 private:
  SdlAudioDevice() = default;
  static void callback(void* userdata, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  std::optional<Mixer> mixer_;
};

}  // namespace eng
