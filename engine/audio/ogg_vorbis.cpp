/*
 * Turns an in-memory Ogg file into 16-bit samples, either whole or piece by piece. Both routes go
 * through VorbisStream::open, which walks all the pages before the decoder sees a byte and takes
 * the stream's length from the last sample position found there. That declared length then caps
 * what read() hands out, and the whole-file route also compares it with what really decodes. The
 * stream owns the file bytes, because the decoder keeps reading from them until it is closed.
 */
#include "engine/audio/ogg_vorbis.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

// The decoder itself is the public-domain stb_vorbis (Debian's libstb-dev ships it as one header holding
// the implementation); it is compiled here, once, with its own warnings silenced.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wshadow"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>
#pragma GCC diagnostic pop
// stb_vorbis leaves its one-letter helper macros defined.
#undef L
#undef C
#undef R

namespace eng {
namespace {

// The fixed part of a page header. A table of segment sizes follows it, one byte per segment, and
// then the body.
constexpr std::size_t kPageHeaderBytes = 27;
constexpr unsigned kFlagContinued = 1, kFlagFirst = 2, kFlagLast = 4;

// Built byte by byte, so neither the host's byte order nor the alignment of p matters: bytes 01 02
// 00 00 give 513.
uint32_t le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The Ogg checksum: CRC-32 with polynomial 0x04c11db7, most significant bit first, no reflection.
const std::array<uint32_t, 256>& crcTable() {
  // Built on the first call and shared afterwards; the language makes that first initialisation
  // thread-safe.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      // For i = 1, seven shifts bring the bit to the top and the eighth drops it and applies the
      // polynomial, so t[1] is 0x04c11db7.
      for (int b = 0; b < 8; ++b) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  return table;
}

// Starts from zero with no final inversion, as Ogg requires; the more common CRC-32 variants would
// reject good pages. The caller must have checked that size bytes are present.
uint32_t pageCrc(const unsigned char* page, std::size_t size) {
  const auto& t = crcTable();
  uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char byte = (i >= 22 && i < 26) ? 0 : page[i];  // the checksum field counts as zero
    crc = (crc << 8) ^ t[((crc >> 24) ^ byte) & 0xff];
  }
  return crc;
}

// Walks every page; returns the sample count the stream declares, or nullopt with `error` set.
std::optional<int64_t> checkPages(std::string_view bytes, std::string& error) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t pos = 0;
  uint32_t serial = 0, expectedSequence = 0;
  // Starts below zero so that header pages, which carry position 0, pass the backwards test.
  int64_t granule = -1;
  bool ended = false;
  while (pos < bytes.size()) {
    const std::string where = " (page " + std::to_string(expectedSequence) + ")";
    if (ended) {
      error = "data after the end of the stream";
      return std::nullopt;
    }
    // The length test comes first because the fixed header fields are read without further checks.
    // The subtraction cannot wrap, since pos never passes the end.
    if (bytes.size() - pos < kPageHeaderBytes || bytes.substr(pos, 4) != "OggS") {
      error = "damaged or cut-off page" + where;
      return std::nullopt;
    }
    const unsigned char* page = data + pos;
    if (page[4] != 0) {
      error = "unknown Ogg version" + where;
      return std::nullopt;
    }
    const unsigned flags = page[5];
    const std::size_t segments = page[26];
    // The segment table must be present before it is summed, and the body before the checksum runs
    // over it, hence a second and third length check.
    if (bytes.size() - pos < kPageHeaderBytes + segments) {
      error = "cut-off page" + where;
      return std::nullopt;
    }
    std::size_t body = 0;
    // Each table byte is a segment's length. Two segments of 255 and 10 make a body of 265 and a
    // page of 27 + 2 + 265 = 294 bytes.
    for (std::size_t i = 0; i < segments; ++i) body += page[kPageHeaderBytes + i];
    const std::size_t pageSize = kPageHeaderBytes + segments + body;
    if (bytes.size() - pos < pageSize) {
      error = "cut-off page" + where;
      return std::nullopt;
    }
    if (pageCrc(page, pageSize) != le32(page + 22)) {
      error = "damaged page (checksum)" + where;
      return std::nullopt;
    }
    const bool first = expectedSequence == 0;
    // The first-page flag must be on page 0 and nowhere else; a later one would begin another
    // stream. Page 0 cannot continue a packet either, as there is nothing before it.
    if (first != bool(flags & kFlagFirst) || (first && (flags & kFlagContinued))) {
      error = "not a single Ogg stream" + where;
      return std::nullopt;
    }
    if (first) serial = le32(page + 14);
    if (le32(page + 14) != serial) {
      error = "more than one stream in the file";
      return std::nullopt;
    }
    // Sequence numbers must run 0, 1, 2 and so on, so a repeated or reordered page is refused here
    // as well as a lost one.
    if (le32(page + 18) != expectedSequence) {
      error = "a page is missing" + where;
      return std::nullopt;
    }
    const uint64_t g = uint64_t(le32(page + 6)) | uint64_t(le32(page + 10)) << 32;
    if (g != ~uint64_t{0}) {  // -1: no packet ends on this page
      // The range test has to precede the cast, or a huge unsigned value would turn negative.
      // Equal positions are allowed.
      if (g > uint64_t(INT64_MAX) || int64_t(g) < granule) {
        error = "sample positions go backwards" + where;
        return std::nullopt;
      }
      granule = int64_t(g);
    }
    ended = flags & kFlagLast;
    ++expectedSequence;
    pos += pageSize;
  }
  if (!ended) {
    error = bytes.empty() ? "empty file" : "cut off before the end of the stream";
    return std::nullopt;
  }
  // Still -1 if no packet ended on any page, or 0 if only headers did.
  if (granule <= 0) {
    error = "no audio data";
    return std::nullopt;
  }
  return granule;
}

std::string stbError(int code) {
  switch (code) {
    case VORBIS_outofmem:
      return "out of memory";
    case VORBIS_feature_not_supported:
      return "uses a Vorbis feature the decoder lacks";
    case VORBIS_too_many_channels:
      return "too many channels";
    case VORBIS_invalid_setup:
    case VORBIS_invalid_first_page:
    case VORBIS_bad_packet_type:
    case VORBIS_incorrect_stream_serial_number:
      return "not a usable Vorbis stream";
    default:
      return "not a usable Vorbis stream (decoder error " + std::to_string(code) + ")";
  }
}

}  // namespace

// substr shortens itself on small input, so fewer than four bytes simply compare unequal.
bool looksLikeOgg(std::string_view bytes) { return bytes.substr(0, 4) == "OggS"; }

// Keeps the stb_vorbis type out of the header, which only forward-declares this struct.
struct VorbisStream::Decoder {
  stb_vorbis* vorbis;
};

std::unique_ptr<VorbisStream> VorbisStream::open(std::string bytes, int64_t maxFrames, std::string& error) {
  // The decoder takes the length as an int.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "file too large";
    return nullptr;
  }
  const std::optional<int64_t> declared = checkPages(bytes, error);
  if (!declared) return nullptr;
  if (*declared > maxFrames) {
    error = "declares " + std::to_string(*declared) + " samples, more than a clip may hold";
    return nullptr;
  }
  std::unique_ptr<VorbisStream> stream(new VorbisStream);
  // The bytes move to their final home before the decoder opens, since it keeps pointers into
  // them.
  stream->bytes_ = std::move(bytes);
  int code = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(stream->bytes_.data()),
                                              static_cast<int>(stream->bytes_.size()), &code, nullptr);
  if (!vorbis) {
    error = stbError(code);
    return nullptr;
  }
  // From here the destructor closes the decoder, so the early return below leaks nothing.
  stream->decoder_ = new Decoder{vorbis};
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  stream->channels_ = info.channels;
  stream->sampleRate_ = static_cast<int>(info.sample_rate);
  stream->frames_ = *declared;
  // decodeOggVorbis sizes its probe buffer for at most two channels.
  if (stream->channels_ != 1 && stream->channels_ != 2) {
    error = "unsupported channel count " + std::to_string(stream->channels_) + " (mono or stereo only)";
    return nullptr;
  }
  return stream;
}

// decoder_ is still null when open() gave up before creating it.
VorbisStream::~VorbisStream() {
  if (decoder_) stb_vorbis_close(decoder_->vorbis);
  delete decoder_;
}

int64_t VorbisStream::read(int16_t* out, int64_t count) {
  int64_t done = 0;
  // At the declared end this makes count 0, so the loop is skipped and 0 is returned.
  count = std::min(count, frames_ - read_);
  while (done < count) {
    // Works in frames, while the decoder call wants a total of shorts. The cap keeps that product
    // within an int: 100000 stereo frames are asked for as 65536 and then 34464.
    const int room = static_cast<int>(std::min<int64_t>(count - done, 1 << 16));
    const int got =
        stb_vorbis_get_samples_short_interleaved(decoder_->vorbis, channels_, out + done * channels_, room * channels_);
    if (got <= 0) break;
    done += got;
  }
  read_ += done;
  return done;
}

std::optional<VorbisPcm> decodeOggVorbis(std::string_view bytes, int64_t maxFrames, std::string& error) {
  // Copies the input, because the stream must own its bytes.
  std::unique_ptr<VorbisStream> stream = VorbisStream::open(std::string(bytes), maxFrames, error);
  if (!stream) return std::nullopt;
  VorbisPcm pcm;
  pcm.channels = stream->channels();
  pcm.sampleRate = stream->sampleRate();
  // The declared length is only a claim: memory grows with what really decodes (a Vorbis stream hardly
  // makes more than a few dozen samples per byte).
  const int64_t declared = stream->frames();
  pcm.samples.reserve(std::min(static_cast<std::size_t>(declared * pcm.channels), bytes.size() * 64));
  const int64_t block = 1 << 16;
  int64_t done = 0;
  while (done < declared) {
    const int64_t want = std::min(block, declared - done);
    // Grows by one block at a time, so a false length costs at most one block beyond what decoded.
    // After a short read the tail is unfilled, but the length check below then refuses the result.
    pcm.samples.resize(static_cast<std::size_t>((done + want) * pcm.channels));
    const int64_t got = stream->read(pcm.samples.data() + done * pcm.channels, want);
    done += got;
    if (got < want) break;
  }
  if (done != declared) {
    error = "decodes to " + std::to_string(done) + " samples, the stream declares " + std::to_string(declared);
    return std::nullopt;
  }
  // Nothing may follow the declared end: a stream that decodes longer is not what its pages say.
  int16_t extra[2 * 64];
  // Asks the decoder directly, because read() stops at the declared length and could never reveal
  // extra samples.
  stb_vorbis* v = stream->decoder_->vorbis;
  if (stb_vorbis_get_samples_short_interleaved(v, pcm.channels, extra, 64 * pcm.channels) > 0) {
    error = "decodes to more samples than the stream declares (" + std::to_string(declared) + ")";
    return std::nullopt;
  }
  pcm.samples.shrink_to_fit();
  return pcm;
}

}  // namespace eng
