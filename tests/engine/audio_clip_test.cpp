/*
 * Checks how WAV data becomes an eng::AudioClip and how AudioClipCache shares the results. The
 * helpers build files byte by byte in a scratch folder; the tests then load them by path with
 * loadWav, or by id through the asset roots. Those roots are shared by the whole process, so the
 * cache tests hold a ScratchAssets while they run. Failures are judged by a null clip and the
 * number of log lines.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip_cache.h"
#include "engine/core/resources.h"
#include "tests/engine/audio_test_support.h"

using namespace audiotest;

namespace {

// Points the asset roots at a scratch folder for one test and puts the real ones back afterwards.
class ScratchAssets {
 public:
  ScratchAssets() : saved_(eng::Resources::roots()) { eng::Resources::setRoots({dir.path()}); }
  ~ScratchAssets() { eng::Resources::setRoots(saved_); }
  // Declared before saved_, so the folder exists when the constructor body points the roots at it.
  // The destructor body restores the roots before this member removes the folder, so they never
  // name a deleted one.
  ScratchDir dir;

 private:
  std::vector<std::filesystem::path> saved_;
};

}  // namespace

TEST(AudioClip, DecodesPcm16AndFloatWavAtAnyRate) {
  ScratchDir dir;
  struct Case {
    const char* file;
    bool isFloat;
    int channels;
    int rate;
  };
  const Case cases[] = {
      {"mono16.wav", false, 1, 44100},
      {"stereo16.wav", false, 2, 22050},
      {"stereoFloat.wav", true, 2, 48000},
      {"monoFloat.wav", true, 1, 8000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The rates all divide evenly by 10 (22050 gives 2205 frames), so the length is 0.1 s without
    // rounding.
    const int frames = c.rate / 10;  // a tenth of a second
    std::vector<int16_t> i16;
    std::vector<float> f32;
    for (int i = 0; i < frames * c.channels; ++i) {
      // Distinct values per sample and per side, reaching both ends of the 16-bit range.
      i16.push_back(static_cast<int16_t>(i % 2 ? -32768 + i % 1000 : 32767 - i % 977));
      // Runs from -1.0 at i = 0 up to 0.99 at i = 199, then repeats.
      f32.push_back(static_cast<float>((i % 200) - 100) / 100.0f);
    }
    writeFile(dir.path() / c.file, c.isFloat ? wavFloat(f32, c.channels, c.rate) : wav16(i16, c.channels, c.rate));

    auto clip = eng::AudioClip::loadWav(dir.path() / c.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->format(), c.isFloat ? eng::SampleFormat::Float32 : eng::SampleFormat::Int16);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_EQ(clip->frames(), frames);
    EXPECT_NEAR(clip->length(), 0.1, 1e-9);
    EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
    // The step is odd, so stereo checks alternate sides: i = 37 is frame 18, channel 1, and i = 74
    // is frame 37, channel 0.
    for (int i = 0; i < frames * c.channels; i += 37) {
      // Dividing a 16-bit value by 32768, a power of two, is exact in float, which is why the
      // check below can ask for equality.
      const float expected = c.isFloat ? f32[i] : i16[i] / 32768.0f;
      ASSERT_EQ(clip->sample(i / c.channels, i % c.channels), expected) << "sample " << i;
    }
  }
}

TEST(AudioClip, MissingAndBrokenFilesReturnNullWithOneLogLine) {
  ScratchAssets assets;
  const std::string valid = wav16(sine16(440, 0.5f, 0.05f, 44100), 1, 44100);
  // The RIFF header takes 12 bytes and the fmt chunk 24, so cutting at 36 stops just before the
  // word "data".
  std::string noData = valid.substr(0, 36);  // RIFF header and fmt chunk, no data chunk
  const struct {
    const char* id;
    std::string bytes;
  } broken[] = {
      {"empty", ""},
      {"text", "this is plainly not a sound file, just some words"},
      {"truncatedHeader", valid.substr(0, 20)},
      {"noDataChunk", noData},
      {"emptyData", wav16({}, 1, 44100)},
      {"mp3Coding", wavBytes(0x55, 1, 44100, 16, std::string(400, '\x11'))},
      {"sixChannels", wavBytes(1, 6, 44100, 16, std::string(1200, '\0'))},
      {"zeroRate", wavBytes(1, 1, 0, 16, std::string(400, '\0'))},
  };
  // The files carry the .wav extension while the ids requested below leave it out; the cache has
  // to bridge the two.
  for (const auto& b : broken) writeFile(assets.dir.path() / "Sounds" / (std::string(b.id) + ".wav"), b.bytes);

  eng::AudioClipCache cache;
  for (const auto& b : broken) {
    SCOPED_TRACE(b.id);
    // A new capture for each file, so the count covers just the two requests made for it.
    LogCapture logs;
    const std::string id = std::string("Sounds/") + b.id;
    EXPECT_EQ(cache.get(id), nullptr);
    EXPECT_EQ(cache.get(id), nullptr) << "a failure is remembered";
    ASSERT_EQ(logs.lines.size(), 1u) << "reported once, not on every play";
    EXPECT_NE(logs.lines[0].find(id), std::string::npos) << logs.lines[0];
  }

  for (const char* id : {"Sounds/NoSuchSound", "../outside/Secret"}) {
    SCOPED_TRACE(id);
    LogCapture logs;
    EXPECT_EQ(cache.get(id), nullptr);
    EXPECT_EQ(cache.get(id), nullptr);
    EXPECT_EQ(logs.lines.size(), 1u);
  }

  // loadWav is called directly here, with no cache to remember a failure, so each of the two calls
  // logs its own line.
  LogCapture logs;
  EXPECT_EQ(eng::AudioClip::loadWav(assets.dir.path() / "absent.wav"), nullptr);
  EXPECT_EQ(eng::AudioClip::loadWav(assets.dir.path() / "Sounds" / "text.wav"), nullptr);
  EXPECT_EQ(logs.lines.size(), 2u);
}

TEST(AudioClipCache, DecodesOnceAndNamesClipsById) {
  ScratchAssets assets;
  writeFile(assets.dir.path() / "Sounds" / "UIClick.wav", wav16(sine16(1000, 0.5f, 0.05f, 44100), 1, 44100));
  // 2 * 4410 interleaved samples are 4410 stereo frames, or 0.1 s at 44100, the length expected
  // below.
  writeFile(assets.dir.path() / "Music" / "Menu1.wav", wav16(std::vector<int16_t>(2 * 4410, 100), 2, 44100));

  eng::AudioClipCache cache;
  auto click = cache.get("Sounds/UIClick");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->name(), "UIClick");
  // Compares the pointers, so an equal but separately decoded clip would fail.
  EXPECT_EQ(cache.get("Sounds/UIClick"), click) << "the second request shares the decoded clip";

  auto menu = cache.get("Music/Menu1");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->name(), "Menu1");
  EXPECT_EQ(menu->channels(), 2);
  EXPECT_NEAR(menu->length(), 0.1, 1e-9);
  EXPECT_EQ(cache.size(), 2u);

  // Replacing the file is only seen after the cache is cleared: proof that the first read was kept.
  writeFile(assets.dir.path() / "Sounds" / "UIClick.wav", wav16(sine16(1000, 0.5f, 0.5f, 22050), 1, 22050));
  // The old and new files differ in sample rate, so the rate tells which of them was decoded.
  EXPECT_EQ(cache.get("Sounds/UIClick")->sampleRate(), 44100);
  cache.clear();
  EXPECT_EQ(cache.get("Sounds/UIClick")->sampleRate(), 22050);
}

TEST(AudioClip, FactoriesRejectShapesTheMixerCannotPlay) {
  EXPECT_EQ(eng::AudioClip::fromFloat({}, 1, 44100), nullptr);
  EXPECT_EQ(eng::AudioClip::fromFloat({0.1f, 0.2f, 0.3f}, 2, 44100), nullptr) << "half a stereo frame";
  EXPECT_EQ(eng::AudioClip::fromFloat({0.1f}, 3, 44100), nullptr);
  // A rate of zero is refused, since frames could not be turned into seconds.
  EXPECT_EQ(eng::AudioClip::fromInt16({1, 2}, 1, 0), nullptr);
  auto ok = eng::AudioClip::fromInt16({1, 2, 3, 4}, 2, 44100, "tiny");
  ASSERT_NE(ok, nullptr);
  // Frames count samples per channel: four values over two channels make two.
  EXPECT_EQ(ok->frames(), 2);
}
