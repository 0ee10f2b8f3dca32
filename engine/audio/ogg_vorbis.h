// Ogg Vorbis files held in memory: the container checked page by page, then decoded with stb_vorbis.
// Standalone (no SDL, no logging), so the sound tool checks its output with the decoder the game uses.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct VorbisPcm {
  std::vector<int16_t> samples;  // interleaved
  int channels = 0;
  int sampleRate = 0;
  int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

// Whether the bytes start like an Ogg file.
bool looksLikeOgg(std::string_view bytes);

// Decodes a whole single-stream Ogg Vorbis file into 16-bit samples. The file is refused (nullopt, `error`
// set) unless every page is intact (checksum, sequence, one stream), the last page ends the stream and
// nothing follows it, and the decoder yields exactly the sample count the last page declares; so a damaged
// or cut-off file is an error, never a shorter or noisy clip. More than `maxFrames` frames is refused
// before anything that size is allocated.
std::optional<VorbisPcm> decodeOggVorbis(std::string_view bytes, int64_t maxFrames, std::string& error);

// The same file decoded a piece at a time, for clips that are decoded as they play. Opening checks every
// page and reads the headers, so what is refused there is refused here too; only a stream whose declared
// length is a lie (checksums intact) is found out late, as a short read at the end.
class VorbisStream {
 public:
  static std::unique_ptr<VorbisStream> open(std::string bytes, int64_t maxFrames, std::string& error);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  int64_t frames() const { return frames_; }  // as declared by the last page
  int64_t framesRead() const { return read_; }

  // Decodes up to `count` frames into `out` (interleaved, room for count * channels samples), never past
  // the declared length. Returns the frames written; fewer than asked only at the end, or when the
  // stream ends early (then framesRead() stays short of frames()).
  int64_t read(int16_t* out, int64_t count);

 private:
  friend std::optional<VorbisPcm> decodeOggVorbis(std::string_view, int64_t, std::string&);
  VorbisStream() = default;
  struct Decoder;
  std::string bytes_;
  Decoder* decoder_ = nullptr;
  int channels_ = 0;
  int sampleRate_ = 0;
  int64_t frames_ = 0;
  int64_t read_ = 0;
};

}  // namespace eng
