/*
 * Turns WAV or Ogg Vorbis bytes into clips and serves their samples. WAV data goes through a chunk
 * check, SDL's parser and a conversion to 16-bit or float; Ogg data is either decoded whole or
 * handed to a clip that owns its decoder. A whole clip publishes all its frames on construction. A
 * streamed one starts with none, and each decodeAhead call writes the next stretch before raising
 * ready_, the atomic count that divides what the decoding thread may still write from what readers
 * may read.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/audio/ogg_vorbis.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {
namespace {

// The channel test comes first, so the modulo never divides by zero. Five samples in stereo fail,
// since the last frame would lack its right half.
bool validShape(size_t samples, int channels, int sampleRate) {
  return (channels == 1 || channels == 2) && sampleRate >= AudioClip::kMinSampleRate &&
         sampleRate <= AudioClip::kMaxSampleRate && samples > 0 && samples % static_cast<size_t>(channels) == 0;
}

// SDL hands decoded data back in little-endian layouts; read bytes explicitly so any host works.
int32_t readLe(const Uint8* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
  if (bytes < 4 && (v & (1u << (8 * bytes - 1)))) v |= ~0u << (8 * bytes);  // sign-extend
  return static_cast<int32_t>(v);
}

ClipDecodeResult convert(const SDL_AudioSpec& wav, const Uint8* data, Uint32 len, std::string name) {
  const int bytesPerSample = SDL_AUDIO_BITSIZE(wav.format) / 8;
  if (bytesPerSample <= 0) return {nullptr, "unsupported sample format"};
  if (wav.channels != 1 && wav.channels != 2)
    return {nullptr, "unsupported channel count " + std::to_string(wav.channels) + " (mono or stereo only)"};
  if (wav.freq < AudioClip::kMinSampleRate || wav.freq > AudioClip::kMaxSampleRate)
    return {nullptr, "unsupported sample rate " + std::to_string(wav.freq)};
  const size_t frameBytes = static_cast<size_t>(bytesPerSample) * wav.channels;
  // Integer division drops a partial last frame: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames
  // and the last 2 bytes are ignored. That keeps count a multiple of the channels, as the
  // factories demand.
  const size_t frames = len / frameBytes;
  if (frames == 0) return {nullptr, "no audio data"};
  const size_t count = frames * wav.channels;

  if (wav.format == AUDIO_S16LSB || wav.format == AUDIO_S16MSB) {
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
      const Uint8* p = data + 2 * i;
      uint16_t u = wav.format == AUDIO_S16LSB ? (p[0] | (p[1] << 8)) : ((p[0] << 8) | p[1]);
      out[i] = static_cast<int16_t>(u);
    }
    // Channels, rate and frame count were checked above, so the factory's own test passes and the
    // empty error never accompanies a null clip.
    return {AudioClip::fromInt16(std::move(out), wav.channels, wav.freq, std::move(name)), {}};
  }

  std::vector<float> out(count);
  switch (wav.format) {
    case AUDIO_U8:
      // Unsigned 8-bit audio is centred on 128: byte 0 becomes -1, 128 becomes 0 and 255 becomes
      // 127/128.
      for (size_t i = 0; i < count; ++i) out[i] = (static_cast<int>(data[i]) - 128) / 128.0f;
      break;
    case AUDIO_S8:
      for (size_t i = 0; i < count; ++i) out[i] = static_cast<int8_t>(data[i]) / 128.0f;
      break;
    case AUDIO_S32LSB:
      // Dividing by 2^31 is exact in double, so the cast to float is the only rounding.
      for (size_t i = 0; i < count; ++i) out[i] = static_cast<float>(readLe(data + 4 * i, 4) / 2147483648.0);
      break;
    case AUDIO_F32LSB:
      for (size_t i = 0; i < count; ++i) {
        uint32_t bits = static_cast<uint32_t>(readLe(data + 4 * i, 4));
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Non-finite samples would poison the whole mix; treat them as silence.
        out[i] = std::isfinite(f) ? f : 0.0f;
      }
      break;
    default:
      return {nullptr, "unsupported sample format"};
  }
  return {AudioClip::fromFloat(std::move(out), wav.channels, wav.freq, std::move(name)), {}};
}

}  // namespace

// Members initialise in the order the class declares them, so i16_ and f32_ already hold the
// samples when i16Data_ and frames_ are derived from them. Keep the vectors declared first.
AudioClip::AudioClip(Key, std::vector<int16_t> i16, std::vector<float> f32, SampleFormat format, int channels,
                     int sampleRate, std::string name)
    : i16_(std::move(i16)),
      f32_(std::move(f32)),
      i16Data_(i16_.data()),
      ready_(0),
      format_(format),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(static_cast<int64_t>(format == SampleFormat::Int16 ? i16_.size() : f32_.size()) / channels),
      name_(std::move(name)) {
  ready_.store(frames_, std::memory_order_release);
}

// streamed_ is declared before stream_, so the buffer is sized through the parameter while that
// still owns the decoder. The later initialisers must go through stream_, because the parameter is
// null by then.
AudioClip::AudioClip(Key, std::unique_ptr<VorbisStream> stream, std::string name)
    // Default-initialised, not zeroed: memory is committed as decoding reaches it, not all at once.
    : streamed_(new int16_t[static_cast<size_t>(stream->frames() * stream->channels())]),
      stream_(std::move(stream)),
      i16Data_(streamed_.get()),
      ready_(0),
      format_(SampleFormat::Int16),
      channels_(stream_->channels()),
      sampleRate_(stream_->sampleRate()),
      frames_(stream_->frames()),
      name_(std::move(name)) {}

// Defined here because the header only forward-declares VorbisStream, and unique_ptr needs the
// complete type to delete it.
AudioClip::~AudioClip() = default;

void AudioClip::decodeAhead(int64_t untilFrame) const {
  if (!stream_) return;
  const int64_t ready = ready_.load(std::memory_order_relaxed);  // only this thread writes it
  const int64_t step = static_cast<int64_t>(kMaxStepSeconds * sampleRate_);
  // The nearest of three limits wins: the caller's target, the clip's end and one step. At 48 kHz
  // with 96000 frames ready and a target of 200000, the step limit of 144000 leaves 48000 to
  // decode. A target already reached gives zero or less.
  const int64_t want = std::min({untilFrame, frames_, ready + step}) - ready;
  if (want <= 0) return;
  int16_t* out = streamed_.get() + ready * channels_;
  const int64_t got = stream_->read(out, want);
  int64_t now = ready + got;
  if (got < want) {
    log("Audio: " + name_ + " ends after " + std::to_string(now) + " of " + std::to_string(frames_) +
        " samples; the rest is silence");
    // The buffer was never zeroed, so the tail must be written before ready_ covers it.
    std::fill(streamed_.get() + now * channels_, streamed_.get() + frames_ * channels_, int16_t{0});
    now = frames_;
  }
  // The samples are written before the count that lets the audio thread read them.
  ready_.store(now, std::memory_order_release);
  // Frees the decoder once the clip is complete; the null stream_ then makes later calls return at
  // once. Readers use only the buffer and ready_, so they are not disturbed.
  if (now == frames_) stream_.reset();
}

std::shared_ptr<const AudioClip> AudioClip::fromInt16(std::vector<int16_t> interleaved, int channels, int sampleRate,
                                                      std::string name) {
  if (!validShape(interleaved.size(), channels, sampleRate)) return nullptr;
  return std::make_shared<const AudioClip>(Key{}, std::move(interleaved), std::vector<float>{}, SampleFormat::Int16,
                                           channels, sampleRate, std::move(name));
}

std::shared_ptr<const AudioClip> AudioClip::fromFloat(std::vector<float> interleaved, int channels, int sampleRate,
                                                      std::string name) {
  if (!validShape(interleaved.size(), channels, sampleRate)) return nullptr;
  return std::make_shared<const AudioClip>(Key{}, std::vector<int16_t>{}, std::move(interleaved), SampleFormat::Float32,
                                           channels, sampleRate, std::move(name));
}

float AudioClip::sample(int64_t frame, int channel) const {
  // The acquire load in readyFrames() pairs with the release store in decodeAhead, so a frame
  // below the count is fully written when it is read here.
  if (frame >= readyFrames()) return 0.0f;
  const size_t i = static_cast<size_t>(frame) * channels_ + channel;
  return format_ == SampleFormat::Int16 ? i16Data_[i] / 32768.0f : f32_[i];
}

namespace {

std::uint32_t littleEndian32(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

// SDL sizes its buffers by the lengths the chunks claim before it reads them, so a small file claiming a
// 2 GB chunk would make it allocate 2 GB: every chunk must fit in the bytes there are.
std::string checkRiffChunks(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return "not a RIFF WAVE file";
  // Each chunk starts with a 4-byte id and a 4-byte length. Fewer than 8 leftover bytes end the
  // walk without an error.
  for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
    std::uint32_t length = littleEndian32(bytes.data() + pos + 4);
    // The loop condition keeps pos + 8 within the size, so this subtraction cannot wrap below
    // zero.
    if (length > bytes.size() - pos - 8)
      return "chunk '" + std::string(bytes.substr(pos, 4)) + "' claims " + std::to_string(length) + " bytes, " +
             std::to_string(bytes.size() - pos - 8) + " are left";
    // A 5-byte chunk moves pos by 8 + 5 + 1 = 14. If the final padding byte is absent, pos lands
    // one past the end and the loop simply stops. decodeWav has already capped the file at INT_MAX
    // bytes, so the 32-bit sum cannot wrap.
    pos += 8 + length + (length & 1);  // chunks are padded to an even length
  }
  return {};
}

}  // namespace

ClipDecodeResult AudioClip::decodeWav(std::string_view bytes, std::string name) {
  if (bytes.empty()) return {nullptr, "empty file"};
  // SDL_RWFromConstMem takes the size as an int, so a larger file would not survive the cast
  // below.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return {nullptr, "file too large"};
  if (std::string bad = checkRiffChunks(bytes); !bad.empty()) return {nullptr, "not a usable WAV file: " + bad};
  // The parsing itself is SDL's: it checks chunk sizes against the data and decodes the common codings.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return {nullptr, std::string("cannot read: ") + SDL_GetError()};
  SDL_AudioSpec wav{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The argument 1 makes SDL close rw on success and failure alike, so it must not be closed again
  // here.
  if (!SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length))
    return {nullptr, std::string("not a usable WAV file: ") + SDL_GetError()};
  ClipDecodeResult result = convert(wav, buffer, length, std::move(name));
  // convert has copied the samples into the clip's own vector, so SDL's buffer can go.
  SDL_FreeWAV(buffer);
  return result;
}

ClipDecodeResult AudioClip::decodeOgg(std::string_view bytes, std::string name, OggDecoding decoding) {
  std::string error;
  if (decoding == OggDecoding::AsPlayed) {
    // The stream outlives this call, so it gets its own copy of the bytes instead of the caller's
    // view.
    std::unique_ptr<VorbisStream> stream = VorbisStream::open(std::string(bytes), kMaxFrames, error);
    if (!stream) return {nullptr, "not a usable Ogg Vorbis file: " + error};
    if (stream->sampleRate() < kMinSampleRate || stream->sampleRate() > kMaxSampleRate)
      return {nullptr, "unsupported sample rate " + std::to_string(stream->sampleRate())};
    const auto lead = static_cast<int64_t>(kLeadSeconds * stream->sampleRate());
    // At 48 kHz the lead is 96000 frames, so only clips over 192000 frames (4 s) are streamed.
    // Shorter ones drop the stream and are decoded whole below.
    if (stream->frames() > 2 * lead) {
      auto clip = std::make_shared<const AudioClip>(Key{}, std::move(stream), std::move(name));
      // The first seconds at once, so it can start playing now.
      for (int64_t ready = 0; ready < lead; ready = clip->readyFrames()) clip->decodeAhead(lead);
      return {clip, {}};
    }
  }
  std::optional<VorbisPcm> pcm = decodeOggVorbis(bytes, kMaxFrames, error);
  if (!pcm) return {nullptr, "not a usable Ogg Vorbis file: " + error};
  if (pcm->sampleRate < kMinSampleRate || pcm->sampleRate > kMaxSampleRate)
    return {nullptr, "unsupported sample rate " + std::to_string(pcm->sampleRate)};
  return {fromInt16(std::move(pcm->samples), pcm->channels, pcm->sampleRate, std::move(name)), {}};
}

ClipDecodeResult AudioClip::decode(std::string_view bytes, std::string name, OggDecoding decoding) {
  // Whatever does not look like Ogg is tried as WAV, so an unknown format is reported as an
  // unusable WAV file.
  if (looksLikeOgg(bytes)) return decodeOgg(bytes, std::move(name), decoding);
  return decodeWav(bytes, std::move(name));
}

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& path) {
  auto bytes = readFile(path);
  if (!bytes) {
    log("Audio: cannot load " + path.string() + ": file not found or unreadable");
    return nullptr;
  }
  // The default decoding is Whole, so a clip loaded this way is complete on return and needs no
  // decodeAhead calls.
  ClipDecodeResult r = decode(*bytes, path.stem().string());
  if (!r.clip) log("Audio: cannot load " + path.string() + ": " + r.error);
  return r.clip;
}

}  // namespace eng
