// Decoded sound data kept in memory: interleaved PCM, mono or stereo, at the rate it was recorded.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class SampleFormat { Int16, Float32 };

class AudioClip;

// The outcome of decoding: a clip, or the reason there is none.
struct ClipDecodeResult {
  std::shared_ptr<const AudioClip> clip;
  std::string error;
};

class AudioClip {
 public:
  static constexpr int kMinSampleRate = 1000;
  static constexpr int kMaxSampleRate = 384000;

  // Builds a clip from interleaved samples. Returns null when the data cannot form a clip: channels other
  // than 1 or 2, a rate outside [kMinSampleRate, kMaxSampleRate], no frames, or a partial last frame.
  static std::shared_ptr<const AudioClip> fromInt16(std::vector<int16_t> interleaved, int channels, int sampleRate,
                                                    std::string name = {});
  static std::shared_ptr<const AudioClip> fromFloat(std::vector<float> interleaved, int channels, int sampleRate,
                                                    std::string name = {});

  // Decodes a WAV file held in memory (PCM of 8, 16, 24 or 32 bits, float, and the ADPCM and law codings SDL
  // reads). 16-bit data stays 16-bit; every other coding becomes float. Never logs.
  static ClipDecodeResult decodeWav(std::string_view bytes, std::string name);

  // Reads and decodes a WAV file; the clip is named after the file's stem. On failure writes one log line
  // and returns null.
  static std::shared_ptr<const AudioClip> loadWav(const std::filesystem::path& path);

  // Only the factories can make the key, so every clip has a shape they checked.
  class Key {
    friend class AudioClip;
    Key() = default;
  };
  AudioClip(Key, std::vector<int16_t> i16, std::vector<float> f32, SampleFormat format, int channels, int sampleRate,
            std::string name);

  const std::string& name() const { return name_; }
  SampleFormat format() const { return format_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  int64_t frames() const { return frames_; }
  double length() const { return static_cast<double>(frames_) / sampleRate_; }

  // The interleaved samples in the clip's own format; the other accessor returns null.
  const int16_t* int16Samples() const { return format_ == SampleFormat::Int16 ? i16_.data() : nullptr; }
  const float* floatSamples() const { return format_ == SampleFormat::Float32 ? f32_.data() : nullptr; }

  // One sample as float in [-1, 1]; frame and channel must be in range.
  float sample(int64_t frame, int channel) const;

 private:
  std::vector<int16_t> i16_;
  std::vector<float> f32_;
  SampleFormat format_;
  int channels_;
  int sampleRate_;
  int64_t frames_;
  std::string name_;
};

}  // namespace eng
