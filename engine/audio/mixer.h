// Our software mixer: a set of channels, each playing one clip at its own volume, pitch, loop and mute,
// summed into stereo float at the device's rate. Channels are changed on the main thread while an audio
// device thread calls mix(); every shared field is guarded by one mutex held only briefly on both sides.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace eng {

namespace detail {
struct MixerState;
}

// What a channel (or the whole mix) put out since the levels were last reset, after volume and mute.
struct AudioLevels {
  float peak = 0;  // largest absolute sample, either side
  float rms = 0;   // root mean square over both sides and every frame mixed since the reset
};

// A handle to one mixer channel. Cheap to copy; copies refer to the same channel. A default-constructed
// handle (or one the mixer could not create) is invalid: setters do nothing and getters return defaults.
// Handles keep the channel storage alive, so one that outlives its mixer is harmless (and silent).
class AudioChannel {
 public:
  AudioChannel() = default;
  bool valid() const { return state_ != nullptr; }
  int index() const { return index_; }

  // Setting a clip (or null) stops the channel; play() starts it from the beginning.
  void setClip(std::shared_ptr<const AudioClip> clip);
  std::shared_ptr<const AudioClip> clip() const;

  void setVolume(float volume);  // clamped to [0, 1]
  float volume() const;
  // Playback speed: 2 plays an octave up in half the time. Clamped to [0, kMaxPitch]; 0 holds the position.
  void setPitch(float pitch);
  float pitch() const;
  void setLoop(bool loop);
  bool loop() const;
  // A muted channel is silent but keeps playing: its position advances and one-shots still end.
  void setMute(bool mute);
  bool mute() const;

  void play();     // from the start; does nothing without a clip
  void stop();     // and rewind
  void pause();    // keeps the position; isPlaying() is false while paused
  void unpause();  // resumes a paused channel
  bool isPlaying() const;
  bool isPaused() const;

  // Position in the clip, in seconds of the clip's own time (pitch does not scale it).
  float time() const;
  void setTime(float seconds);  // clamped into the clip

  static constexpr float kMaxPitch = 16.0f;

  friend bool operator==(const AudioChannel& a, const AudioChannel& b) {
    return a.state_ == b.state_ && a.index_ == b.index_;
  }

 private:
  friend class Mixer;
  AudioChannel(std::shared_ptr<detail::MixerState> state, int index) : state_(std::move(state)), index_(index) {}
  std::shared_ptr<detail::MixerState> state_;
  int index_ = -1;
};

class Mixer {
 public:
  static constexpr int kDefaultMaxChannels = 256;

  // `maxChannels` slots are reserved up front so the audio thread never sees storage move.
  explicit Mixer(int sampleRate = 48000, int maxChannels = kDefaultMaxChannels);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // A new, idle channel (volume 1, pitch 1, no loop, unmuted). Once all slots are taken, writes one log
  // line and returns an invalid handle, so a runaway pool cannot exhaust memory or the audio thread.
  AudioChannel createChannel();
  int channelCount() const;
  int maxChannels() const;
  int sampleRate() const;

  void setMasterVolume(float volume);  // clamped to [0, 1]
  float masterVolume() const;

  // Renders `frames` stereo frames (interleaved left, right) at sampleRate() into `out`, overwriting it, and
  // advances every playing channel. Safe to call from the audio thread; never allocates.
  void mix(float* out, int frames);

  // Keeps every clip that is decoded as it plays a few seconds ahead of the channels playing it. Main
  // thread only; the devices call it from update(), once per frame.
  void decodeAhead();

  // Level metering for tests and diagnostics; off by default because it costs a little per sample.
  void setMetering(bool enabled);
  void resetLevels();
  AudioLevels levels(const AudioChannel& channel) const;
  AudioLevels mixLevels() const;  // of the summed output, before the final clamp

 private:
  std::shared_ptr<detail::MixerState> state_;
};

}  // namespace eng
