/*
 * Encodes float samples into an Ogg Vorbis stream in memory and reads such files back through the
 * engine's decoder. encodeOgg sets up an Encoder, sends the three header packets, then feeds the
 * audio in chunks; after each one the Encoder turns finished blocks into packets and full pages
 * into output bytes. The ready flags record how far setup got, so a throw on the way releases only
 * what exists.
 */
#include "tools/soundgen/ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

// The encoder's state, released in reverse order of setup whatever happens.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool dspReady = false, streamReady = false;

  ~Encoder() {
    if (streamReady) ogg_stream_clear(&stream);
    if (dspReady) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    // This also runs when the encoder refused its settings and the comment was never initialised;
    // its zeroed members then leave nothing to free.
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }

  // With flush a partly filled page is forced out; without it a page comes only once enough data
  // has gathered. The page points into the stream's own memory, so its bytes are copied before the
  // next call.
  void appendPages(std::string& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
      out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
    }
  }

  // Hands every finished block to the stream and every full page to `out`.
  void drain(std::string& out) {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // No packet is asked for here, because the bitrate stage takes the block and hands out the
      // packets below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        appendPages(out, false);
      }
    }
  }
};

}  // namespace

std::string encodeOgg(const std::vector<float>& interleaved, int channels, int sampleRate, uint32_t serial,
                      float quality) {
  if (channels < 1 || channels > 2 || interleaved.size() % size_t(channels) != 0)
    throw std::runtime_error("encodeOgg: mono or stereo whole frames only");
  Encoder e;
  vorbis_info_init(&e.info);
  if (vorbis_encode_init_vbr(&e.info, channels, sampleRate, quality) != 0)
    throw std::runtime_error("encodeOgg: the encoder refuses " + std::to_string(channels) + " channels at " +
                             std::to_string(sampleRate) + " Hz");
  vorbis_comment_init(&e.comment);
  vorbis_comment_add_tag(&e.comment, "ENCODER", "soundgen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  e.dspReady = true;
  // The mask drops the top bit, so the serial stays non-negative as an int.
  ogg_stream_init(&e.stream, int(serial & 0x7fffffff));
  e.streamReady = true;

  std::string out;
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &id);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  e.appendPages(out, true);  // the audio starts on a page of its own, as the format asks

  const size_t frames = interleaved.size() / size_t(channels);
  constexpr size_t kChunk = 4096;
  for (size_t start = 0; start < frames; start += kChunk) {
    const size_t n = std::min(kChunk, frames - start);
    float** buffer = vorbis_analysis_buffer(&e.dsp, int(n));
    // libvorbis wants one array per channel. In the second chunk, frame 1 of the right channel
    // comes from (4096 + 1) * 2 + 1 = 8195.
    for (size_t f = 0; f < n; ++f)
      for (int c = 0; c < channels; ++c)
        buffer[c][f] = std::clamp(interleaved[(start + f) * size_t(channels) + size_t(c)], -1.0f, 1.0f);
    vorbis_analysis_wrote(&e.dsp, int(n));
    e.drain(out);
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // end of stream: the last page's position trims the final block
  e.drain(out);
  // Forces out whatever is still waiting in a partly filled page.
  e.appendPages(out, true);
  return out;
}

std::optional<eng::VorbisPcm> readOgg(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read";
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Ten minutes at 48 kHz is far past anything the library holds.
  return eng::decodeOggVorbis(bytes.str(), int64_t{48000} * 600, error);
}

}  // namespace soundgen
