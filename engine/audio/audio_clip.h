// Decoded sound data kept in memory: interleaved PCM, mono or stereo, at the rate it was recorded.
//
// A long Ogg clip can be decoded as it plays: it opens with its first seconds decoded, and the device's
// per-frame update (Mixer::decodeAhead) keeps the decoding a few seconds ahead of every channel playing
// it, on the main thread. Readers (the mixer, on the audio thread) only touch frames below readyFrames().
#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class SampleFormat { Int16, Float32 };

// Whether an Ogg clip is decoded in full when it is read, or as it plays (when it is longer than the lead).
enum class OggDecoding { Whole, AsPlayed };

class AudioClip;
class VorbisStream;

// The outcome of decoding: a clip, or the reason there is none.
struct ClipDecodeResult {
  std::shared_ptr<const AudioClip> clip;
  std::string error;
};

class AudioClip {
 public:
  static constexpr int kMinSampleRate = 1000;
  static constexpr int kMaxSampleRate = 384000;
  // The longest clip a file may decode to: ten minutes at 48 kHz (the longest the game has is two).
  static constexpr int64_t kMaxFrames = int64_t{48000} * 600;

  // Builds a clip from interleaved samples. Returns null when the data cannot form a clip: channels other
  // than 1 or 2, a rate outside [kMinSampleRate, kMaxSampleRate], no frames, or a partial last frame.
  static std::shared_ptr<const AudioClip> fromInt16(std::vector<int16_t> interleaved, int channels, int sampleRate,
                                                    std::string name = {});
  static std::shared_ptr<const AudioClip> fromFloat(std::vector<float> interleaved, int channels, int sampleRate,
                                                    std::string name = {});

  // Decodes a WAV file held in memory (PCM of 8, 16, 24 or 32 bits, float, and the ADPCM and law codings SDL
  // reads). 16-bit data stays 16-bit; every other coding becomes float. Never logs.
  static ClipDecodeResult decodeWav(std::string_view bytes, std::string name);

  // Decodes an Ogg Vorbis file held in memory (mono or stereo) into 16-bit samples. A damaged or cut-off
  // file is an error, never a shorter clip. Never logs.
  static ClipDecodeResult decodeOgg(std::string_view bytes, std::string name,
                                    OggDecoding decoding = OggDecoding::Whole);

  // Decodes Ogg Vorbis or WAV, told apart by the first bytes. Never logs.
  static ClipDecodeResult decode(std::string_view bytes, std::string name, OggDecoding decoding = OggDecoding::Whole);

  // How far ahead of its readers a clip decoded as it plays is kept, and how much it decodes at once.
  static constexpr double kLeadSeconds = 2;
  static constexpr double kMaxStepSeconds = 1;

  // Reads and decodes an Ogg Vorbis or WAV file; the clip is named after the file's stem. On failure writes
  // one log line and returns null.
  static std::shared_ptr<const AudioClip> load(const std::filesystem::path& path);
  static std::shared_ptr<const AudioClip> loadWav(const std::filesystem::path& path) { return load(path); }

  // Only the factories can make the key, so every clip has a shape they checked.
  class Key {
    friend class AudioClip;
    Key() = default;
  };
  AudioClip(Key, std::vector<int16_t> i16, std::vector<float> f32, SampleFormat format, int channels, int sampleRate,
            std::string name);
  AudioClip(Key, std::unique_ptr<VorbisStream> stream, std::string name);
  ~AudioClip();

  const std::string& name() const { return name_; }
  SampleFormat format() const { return format_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  int64_t frames() const { return frames_; }
  double length() const { return static_cast<double>(frames_) / sampleRate_; }

  // The interleaved samples in the clip's own format; the other accessor returns null. Only the first
  // readyFrames() frames hold sound.
  const int16_t* int16Samples() const { return format_ == SampleFormat::Int16 ? i16Data_ : nullptr; }
  const float* floatSamples() const { return format_ == SampleFormat::Float32 ? f32_.data() : nullptr; }

  // One sample as float in [-1, 1] (0 past readyFrames()); frame and channel must be in range.
  float sample(int64_t frame, int channel) const;

  // Frames decoded so far: frames() except while a clip decoded as it plays is not done. Any thread.
  int64_t readyFrames() const { return ready_.load(std::memory_order_acquire); }
  bool complete() const { return readyFrames() == frames_; }
  // Decodes on until `untilFrame` frames are ready, at most kMaxStepSeconds at a time; nothing for a
  // complete clip. Main thread only. A stream that ends before its declared length is padded with
  // silence (one log line).
  void decodeAhead(int64_t untilFrame) const;

 private:
  std::vector<int16_t> i16_;
  std::vector<float> f32_;
  // Decoded as it plays: the whole length allocated (pages are only touched as they fill) and the decoder.
  std::unique_ptr<int16_t[]> streamed_;
  mutable std::unique_ptr<VorbisStream> stream_;
  const int16_t* i16Data_;
  mutable std::atomic<int64_t> ready_;
  SampleFormat format_;
  int channels_;
  int sampleRate_;
  int64_t frames_;
  std::string name_;
};

}  // namespace eng
