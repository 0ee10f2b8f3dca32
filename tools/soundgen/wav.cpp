/*
 * Writes 16-bit PCM WAVE files and reads WAVE files back. writeWav builds the whole file in memory
 * and stores it with one write. readWav loads the file and walks its chunks, checking each size
 * against the bytes left, and returns nullopt with a reason on failure. Other sample formats are
 * accepted too, but only their header values are filled in and the samples stay empty.
 */
#include "tools/soundgen/wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>

namespace soundgen {

// Samples are copied straight from the file, which is little-endian like every platform we ship on.
static_assert(std::endian::native == std::endian::little);

namespace {

void put16(std::string& out, uint16_t v) {
  out.push_back(char(v & 0xff));
  out.push_back(char(v >> 8));
}
void put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
// The top byte is widened first, since 128 or more shifted by 24 would not fit an int.
uint32_t get32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t get16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

bool writeWav(const std::filesystem::path& path, const std::vector<float>& interleaved, int channels, int sampleRate) {
  const uint32_t dataBytes = uint32_t(interleaved.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Counts all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
  // data header, then the samples.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, uint16_t(channels));
  put32(out, uint32_t(sampleRate));
  // Bytes per second, followed by bytes per frame: 176400 and 4 for stereo at 44100 Hz.
  put32(out, uint32_t(sampleRate * channels * 2));
  put16(out, uint16_t(channels * 2));
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (float f : interleaved) {
    // Round to nearest so a normalised peak lands where it was aimed, never past full scale.
    long v = std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
    put16(out, uint16_t(int16_t(v)));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(out.data(), std::streamsize(out.size()));
  return bool(file);
}

std::optional<WavData> readWav(const std::filesystem::path& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open";
    return std::nullopt;
  }
  file.seekg(0, std::ios::end);
  // tellg gives -1 on failure; the buffer is then empty and the check after the read reports it.
  std::vector<unsigned char> bytes(size_t(std::max<std::streamoff>(0, file.tellg())));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!file) {
    error = "cannot read";
    return std::nullopt;
  }
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  WavData wav;
  bool haveFormat = false, haveData = false;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + pos;
    uint32_t size = get32(chunk + 4);
    // The loop condition keeps this subtraction from going below zero.
    if (size > bytes.size() - pos - 8) {
      error = "truncated chunk";
      return std::nullopt;
    }
    const unsigned char* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      wav.format = get16(body);
      wav.channels = get16(body + 2);
      wav.sampleRate = int(get32(body + 4));
      wav.bitsPerSample = get16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        error = "data before format";
        return std::nullopt;
      }
      if (wav.format == 1 && wav.bitsPerSample == 16) {
        // Halving drops an odd last byte, so the copy stays within the chunk.
        wav.samples.resize(size / 2);
        std::memcpy(wav.samples.data(), body, wav.samples.size() * 2);  // little-endian, as is every target
      }
      haveData = true;
    }
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
    pos += 8 + size + (size & 1);
  }
  if (!haveFormat || !haveData) {
    error = "missing fmt or data chunk";
    return std::nullopt;
  }
  return wav;
}

}  // namespace soundgen
