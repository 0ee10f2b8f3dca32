// Ogg Vorbis clips: what the sound tool encodes must come back with every frame in place (loops rely on
// it), and a file damaged in any way must read as an error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/headless_audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/core/resources.h"
#include "tests/engine/audio_test_support.h"
#include "tools/soundgen/ogg.h"

using namespace audiotest;

namespace {

// A signal with some body: two partials and a little noise, moving in level so every block differs.
std::vector<float> music(size_t frames, int channels, int rate, uint32_t seed = 7) {
  std::vector<float> s;
  s.reserve(frames * size_t(channels));
  for (size_t i = 0; i < frames; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double t = double(i) / rate, noise = double(seed >> 8) / double(1 << 24) - 0.5;
    for (int c = 0; c < channels; ++c)
      s.push_back(float((0.35 + 0.15 * std::sin(2 * M_PI * 1.3 * t)) * std::sin(2 * M_PI * (330 + 110 * c) * t) +
                        0.12 * std::sin(2 * M_PI * 1250 * t) + 0.02 * noise));
  }
  return s;
}

// Signal to coding-noise ratio in dB over [from, to) frames of every channel.
double snrDb(const std::vector<float>& ref, const eng::AudioClip& clip, size_t from, size_t to) {
  double signal = 0, noise = 0;
  const int ch = clip.channels();
  for (size_t f = from; f < to; ++f)
    for (int c = 0; c < ch; ++c) {
      const double r = ref[f * size_t(ch) + size_t(c)], d = clip.sample(int64_t(f), c) - r;
      signal += r * r;
      noise += d * d;
    }
  return 10 * std::log10(signal / std::max(noise, 1e-12));
}

uint32_t le32(const std::string& s, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

struct Page {
  size_t offset, size;
};

std::vector<Page> pages(const std::string& ogg) {
  std::vector<Page> out;
  for (size_t pos = 0; pos + 27 <= ogg.size();) {
    const size_t segments = uint8_t(ogg[pos + 26]);
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += uint8_t(ogg[pos + 27 + i]);
    out.push_back({pos, 27 + segments + body});
    pos += 27 + segments + body;
  }
  return out;
}

// Rewrites a page's checksum after an edit, so only the edit itself is wrong.
void reseal(std::string& ogg, const Page& p) {
  std::memset(&ogg[p.offset + 22], 0, 4);
  uint32_t crc = 0;
  for (size_t i = 0; i < p.size; ++i) {
    crc ^= uint32_t(uint8_t(ogg[p.offset + i])) << 24;
    for (int b = 0; b < 8; ++b) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  std::memcpy(&ogg[p.offset + 22], &crc, 4);
}

void setGranule(std::string& ogg, const Page& p, uint64_t g) {
  std::memcpy(&ogg[p.offset + 6], &g, 8);
  reseal(ogg, p);
}

}  // namespace

TEST(OggClip, DecodesEveryFrameAtItsPlaceForAnyLengthRateAndLayout) {
  struct Case {
    int channels, rate;
    size_t frames;
  };
  // Lengths off every block boundary, down to a single frame: the stream's end position trims the last block.
  const Case cases[] = {{1, 44100, 1},     {1, 44100, 100},   {2, 44100, 2047},  {1, 44100, 44100 + 17},
                        {2, 44100, 88211}, {1, 22050, 12345}, {2, 48000, 48000}, {1, 8000, 4001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " ch " << c.rate << " Hz " << c.frames << " frames");
    const auto ref = music(c.frames, c.channels, c.rate);
    const std::string bytes = soundgen::encodeOgg(ref, c.channels, c.rate, 42);
    eng::ClipDecodeResult r = eng::AudioClip::decode(bytes, "clip");
    ASSERT_NE(r.clip, nullptr) << r.error;
    EXPECT_EQ(r.clip->format(), eng::SampleFormat::Int16) << "kept as 16-bit, half the memory of float";
    EXPECT_EQ(r.clip->channels(), c.channels);
    EXPECT_EQ(r.clip->sampleRate(), c.rate);
    ASSERT_EQ(r.clip->frames(), int64_t(c.frames)) << "no padding, no lost samples";
    // Close throughout, and close at both ends: a shift by even a few frames or a faded edge would show.
    if (c.frames >= 4096) {
      EXPECT_GT(snrDb(ref, *r.clip, 0, c.frames), 20);
      EXPECT_GT(snrDb(ref, *r.clip, 0, 1024), 15) << "the start";
      EXPECT_GT(snrDb(ref, *r.clip, c.frames - 1024, c.frames), 15) << "the end";
    }
  }
}

TEST(OggClip, ALoopStillJoinsWithoutAClickAfterCoding) {
  // Exactly 300 cycles of 220 Hz in 60000 frames: played end to start, the signal runs on unbroken.
  const size_t n = 60000;
  std::vector<float> loop(n);
  for (size_t i = 0; i < n; ++i) loop[i] = 0.5f * float(std::sin(2 * M_PI * 300 * double(i) / double(n)));
  eng::ClipDecodeResult r = eng::AudioClip::decode(soundgen::encodeOgg(loop, 1, 44100, 3), "loop");
  ASSERT_NE(r.clip, nullptr) << r.error;
  ASSERT_EQ(r.clip->frames(), int64_t(n));
  float biggestStep = 0;
  for (size_t i = 1; i < n; ++i)
    biggestStep = std::max(biggestStep, std::fabs(r.clip->sample(int64_t(i), 0) - r.clip->sample(int64_t(i) - 1, 0)));
  const float seam = std::fabs(r.clip->sample(0, 0) - r.clip->sample(int64_t(n) - 1, 0));
  const float smoothStep = float(0.5 * 2 * M_PI * 300 / double(n));  // the steepest step of the clean sine
  EXPECT_LT(seam, smoothStep * 1.3f) << "the join is no steeper than the sine itself";
  EXPECT_LT(biggestStep, smoothStep * 1.3f) << "nor is any step inside";
}

TEST(OggClip, DamagedOrCutOffFilesAreErrorsNotShorterClips) {
  const std::string good = soundgen::encodeOgg(music(80000, 2, 44100), 2, 44100, 9);
  const std::vector<Page> p = pages(good);
  ASSERT_GE(p.size(), 5u);  // two of headers, then audio
  const Page& last = p.back();
  const Page& middle = p[(p.size() + 1) / 2];  // an audio page, not the last
  auto edited = [&](auto edit) {
    std::string s = good;
    edit(s);
    return s;
  };
  const struct {
    const char* name;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"empty", "", "empty"},
      {"the capture pattern alone", "OggS", "cut-off"},
      {"headers only", good.substr(0, p[2].offset), "cut off before the end"},
      {"cut mid-page", good.substr(0, middle.offset + middle.size / 2), "cut-off page"},
      {"cut at a page boundary", good.substr(0, last.offset), "cut off before the end"},
      {"one byte changed", edited([&](std::string& s) { s[middle.offset + middle.size - 5] ^= 0x20; }), "checksum"},
      {"a page left out", good.substr(0, middle.offset) + good.substr(middle.offset + middle.size), "missing"},
      {"something after the end", good + "junk after it", "after the end"},
      {"two streams one after the other", good + good, "after the end"},
      {"claims more samples than it holds",
       edited([&](std::string& s) { setGranule(s, last, le32(s, last.offset + 6) + 5000); }), "decodes to"},
      {"claims hours of sound", edited([&](std::string& s) { setGranule(s, last, uint64_t(1) << 40); }),
       "more than a clip"},
      {"not Vorbis inside", edited([&](std::string& s) {
         s[p[0].offset + 28 + 1] = 'X';  // "\x01vorbis" becomes "\x01Xorbis"
         reseal(s, p[0]);
       }),
       "not a usable Vorbis"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::ClipDecodeResult r = eng::AudioClip::decodeOgg(c.bytes, "bad");
    EXPECT_EQ(r.clip, nullptr);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
  ASSERT_NE(eng::AudioClip::decode(good, "good").clip, nullptr) << "the edits, not the file, are at fault";
}

TEST(AudioClipCache, FindsOggBeforeWavAndListsBoth) {
  ScratchDir dir;
  const std::vector<std::filesystem::path> saved = eng::Resources::roots();
  eng::Resources::setRoots({dir.path()});
  writeFile(dir.path() / "Music" / "B.ogg", soundgen::encodeOgg(music(4410, 2, 44100), 2, 44100, 1));
  writeFile(dir.path() / "Music" / "A.wav", wav16(sine16(440, 0.5f, 0.1f, 22050), 1, 22050));
  writeFile(dir.path() / "Music" / "B.wav", wav16(sine16(440, 0.5f, 0.1f, 22050), 1, 22050));  // shadowed
  EXPECT_EQ(eng::AudioClipCache::list("Music"), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(eng::AudioClipCache::exists("Music/A"));
  EXPECT_FALSE(eng::AudioClipCache::exists("Music/C"));
  eng::AudioClipCache cache;
  ASSERT_NE(cache.get("Music/B"), nullptr);
  EXPECT_EQ(cache.get("Music/B")->channels(), 2) << "the Ogg file, not the WAV of the same name";
  EXPECT_EQ(cache.get("Music/A")->sampleRate(), 22050);
  eng::Resources::setRoots(saved);
}

namespace {

// A clip long enough to be decoded as it plays: twelve seconds, the first two decoded when it opens.
const std::string& longOgg() {
  static const std::string bytes = soundgen::encodeOgg(music(12 * 22050, 1, 22050), 1, 22050, 5);
  return bytes;
}

}  // namespace

TEST(OggClip, DecodedAsItPlaysItSoundsExactlyLikeTheWholeClip) {
  auto whole = eng::AudioClip::decode(longOgg(), "whole").clip;
  auto played = eng::AudioClip::decode(longOgg(), "played", eng::OggDecoding::AsPlayed).clip;
  ASSERT_TRUE(whole && played);
  EXPECT_EQ(played->frames(), whole->frames());
  EXPECT_EQ(played->readyFrames(), int64_t(eng::AudioClip::kLeadSeconds * 22050)) << "opens with its lead only";

  // Both played through the headless device frame by frame, as the game runs, looping past the end.
  std::vector<float> out[2];
  int i = 0;
  for (const auto& clip : {whole, played}) {
    eng::HeadlessAudioDevice device(22050, 4);
    device.keepSamples(true);
    eng::AudioChannel channel = device.mixer().createChannel();
    channel.setClip(clip);
    channel.setLoop(true);
    channel.play();
    for (int frame = 0; frame < 60 * 14; ++frame) device.update(1.0f / 60);
    out[i++] = device.samples();
  }
  EXPECT_TRUE(played->complete());
  ASSERT_EQ(out[0].size(), out[1].size());
  EXPECT_EQ(out[0], out[1]) << "not a sample lost, late or different";
}

TEST(OggClip, AChannelHoldsWhereDecodingHasNotReachedAndGoesOnFromThere) {
  auto clip = eng::AudioClip::decode(longOgg(), "played", eng::OggDecoding::AsPlayed).clip;
  ASSERT_TRUE(clip);
  const int64_t lead = clip->readyFrames();
  eng::Mixer mixer(22050, 4);
  eng::AudioChannel channel = mixer.createChannel();
  channel.setClip(clip);
  channel.play();
  // Three seconds mixed with nobody decoding (a main thread stalled): the lead plays, then silence.
  std::vector<float> block(2 * 3 * 22050);
  mixer.mix(block.data(), 3 * 22050);
  EXPECT_NE(block[2 * (lead - 100)], 0.0f);
  EXPECT_EQ(block[2 * (lead + 100)], 0.0f);
  EXPECT_TRUE(channel.isPlaying());
  EXPECT_NEAR(channel.time(), double(lead - 1) / 22050, 1e-3) << "held at the last decoded frame";

  mixer.decodeAhead();
  EXPECT_GT(clip->readyFrames(), lead);
  std::vector<float> next(2 * 100);
  mixer.mix(next.data(), 100);
  EXPECT_NEAR(next[2 * 50], clip->sample(lead - 1 + 50, 0), 1e-4) << "goes on from the held frame";
}
