// The format the game ships: Ogg Vorbis, encoded with libvorbisenc, checked with the game's own decoder.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/ogg_vorbis.h"

namespace soundgen {

// Vorbis quality (-0.1..1) of every file: about 80 kbit/s for mono and 130 for stereo at 44.1 kHz, where
// the coding noise stays far below what the check measures (levels, clipping, the loop seam).
constexpr float kOggQuality = 0.4f;

// Encodes interleaved float samples (clamped to [-1, 1]) as one Ogg Vorbis stream. Every sample is kept: the
// stream decodes to exactly as many frames as given, from the first, so loops keep their length. The
// stream's serial number is `serial`, so the same sound always makes the same bytes.
std::string encodeOgg(const std::vector<float>& interleaved, int channels, int sampleRate, uint32_t serial,
                      float quality = kOggQuality);

// Reads and decodes a shipped file; nullopt with `error` set when it is missing, damaged or not Vorbis.
std::optional<eng::VorbisPcm> readOgg(const std::filesystem::path& path, std::string& error);

}  // namespace soundgen
