// Helpers for the audio tests: WAV files written byte by byte, a scratch folder, and log capture.
#pragma once
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace audiotest {

inline void put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>(v >> 8);
}
inline void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A canonical RIFF/WAVE file: a fmt chunk with `formatTag` (1 PCM, 3 float) and a data chunk.
inline std::string wavBytes(uint16_t formatTag, int channels, int rate, int bits, const std::string& data) {
  std::string s = "RIFF";
  put32(s, static_cast<uint32_t>(36 + data.size()));
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, formatTag);
  put16(s, static_cast<uint16_t>(channels));
  put32(s, static_cast<uint32_t>(rate));
  put32(s, static_cast<uint32_t>(rate * channels * bits / 8));
  put16(s, static_cast<uint16_t>(channels * bits / 8));
  put16(s, static_cast<uint16_t>(bits));
  s += "data";
  put32(s, static_cast<uint32_t>(data.size()));
  s += data;
  return s;
}

inline std::string wav16(const std::vector<int16_t>& samples, int channels, int rate) {
  std::string data;
  for (int16_t v : samples) put16(data, static_cast<uint16_t>(v));
  return wavBytes(1, channels, rate, 16, data);
}

inline std::string wavFloat(const std::vector<float>& samples, int channels, int rate) {
  std::string data(samples.size() * 4, '\0');
  for (size_t i = 0; i < samples.size(); ++i) {
    uint32_t bits;
    std::memcpy(&bits, &samples[i], 4);
    for (int b = 0; b < 4; ++b) data[4 * i + b] = static_cast<char>((bits >> (8 * b)) & 0xff);
  }
  return wavBytes(3, channels, rate, 32, data);
}

// A mono sine as 16-bit samples.
inline std::vector<int16_t> sine16(float hz, float amplitude, float seconds, int rate) {
  std::vector<int16_t> out(static_cast<size_t>(std::lround(seconds * rate)));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(32767.0 * amplitude * std::sin(2 * M_PI * hz * i / rate)));
  return out;
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder under the system temp directory, removed on destruction.
class ScratchDir {
 public:
  ScratchDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("mirthwood-audio-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Collects every log line written while it lives.
class LogCapture {
 public:
  LogCapture() {
    eng::setLogToStderr(false);
    id_ = eng::addLogListener([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~LogCapture() {
    eng::removeLogListener(id_);
    eng::setLogToStderr(true);
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

// Amplitude of the `hz` component of a sequence of samples taken `stride` apart (Goertzel).
inline double toneAmplitude(const std::vector<float>& x, size_t offset, size_t stride, size_t count, double hz,
                            int rate) {
  const double w = 2 * M_PI * hz / rate;
  const double c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (size_t i = 0; i < count; ++i) {
    const double s0 = x[offset + i * stride] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
  return 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(count);
}

}  // namespace audiotest
