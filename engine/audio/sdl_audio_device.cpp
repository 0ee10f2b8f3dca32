#include "engine/audio/sdl_audio_device.h"

#include <algorithm>

#include "engine/audio/headless_audio_device.h"
#include "engine/core/log.h"

namespace eng {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(int sampleRate, int maxChannels, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("cannot start SDL audio");

  std::unique_ptr<SdlAudioDevice> dev(new SdlAudioDevice());
  SDL_AudioSpec want{};
  want.freq = sampleRate == 44100 ? 44100 : 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 21 ms at 48 kHz: short enough for taps, long enough not to starve
  want.callback = &SdlAudioDevice::callback;
  want.userdata = dev.get();
  SDL_AudioSpec have{};
  // Only the rate may differ from what we ask; SDL converts format and channel layout for us.
  dev->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (dev->device_ == 0) {
    auto r = fail("cannot open an audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return r;
  }
  // The device starts paused, so the callback cannot run before the mixer exists.
  dev->mixer_.emplace(have.freq, maxChannels);
  SDL_PauseAudioDevice(dev->device_, 0);
  return dev;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ != 0) {
    // Closing waits for a running callback to return, so the mixer outlives every call into it.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioDevice::setPaused(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

void SdlAudioDevice::callback(void* userdata, Uint8* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(userdata);
  SDL_memset(stream, 0, static_cast<size_t>(bytes));  // in case SDL ever asks for a partial frame
  self->mixer_->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

std::unique_ptr<AudioDevice> openAudioDevice(const AudioDeviceOptions& options) {
  if (!options.headless) {
    std::string error;
    if (auto dev = SdlAudioDevice::open(options.sampleRate, options.maxChannels, &error)) return dev;
    log("Audio: " + error + "; continuing without sound");
  }
  return std::make_unique<HeadlessAudioDevice>(options.sampleRate, options.maxChannels);
}

}  // namespace eng
