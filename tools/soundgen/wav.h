// Reading and writing the one audio format the game ships: 16-bit PCM WAV.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  int format = 0;                // 1 = integer PCM
  std::vector<int16_t> samples;  // interleaved; only filled for 16-bit PCM
};

// Writes interleaved float samples (clamped to [-1, 1]) as 16-bit PCM. Returns false on an I/O error.
bool writeWav(const std::filesystem::path& path, const std::vector<float>& interleaved, int channels, int sampleRate);

// Reads a RIFF/WAVE file. Fails (nullopt, with `error` set) on a truncated or malformed file; a valid file
// in another format is returned with its format fields so the caller can say what is wrong with it.
std::optional<WavData> readWav(const std::filesystem::path& path, std::string& error);

}  // namespace soundgen
