/*
 * Tests the mixer by listening to what it produces. Clips are generated with known tones or
 * constant values and played on channels, and a headless device advances time by hand and keeps
 * the mixed stereo samples. The tests then measure tone strength, levels, sounding frames and
 * playback positions in that output. No sound card or real time is involved except in the last
 * test, which opens devices through SDL.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/headless_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "tests/engine/audio_test_support.h"

using namespace audiotest;

namespace {

// At 48000 Hz this is 800 device frames per step, a whole number, so sample counts in the tests
// come out exact.
constexpr float kFrame = 1.0f / 60.0f;

// Goes through a real WAV file, so these tests cover loading as well as mixing.
std::shared_ptr<const eng::AudioClip> writeAndLoad(const ScratchDir& dir, const std::string& name,
                                                   const std::string& wav) {
  writeFile(dir.path() / (name + ".wav"), wav);
  return eng::AudioClip::loadWav(dir.path() / (name + ".wav"));
}

// A mono sine riding on an offset, so it never crosses zero and every sounding frame can be counted.
std::vector<float> offsetSine(float hz, float seconds, int rate, float sign = 1) {
  // Rounded to the nearest frame: 0.2345 s at 44100 Hz is 10341.45 and becomes 10341.
  std::vector<float> s(static_cast<size_t>(std::lround(seconds * rate)));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(0.4 + sign * 0.3 * std::sin(2 * M_PI * hz * i / rate));
  return s;
}

// The clip is set before play(), since setting a clip leaves the channel stopped.
void play(eng::AudioChannel& ch, std::shared_ptr<const eng::AudioClip> clip, bool loop = false) {
  ch.setClip(std::move(clip));
  ch.setLoop(loop);
  ch.play();
}

// Runs the headless device as the game loop would: whole frames of 1/60 s.
void runFrames(eng::HeadlessAudioDevice& dev, int frames) {
  for (int i = 0; i < frames; ++i) dev.update(kFrame);
}

// Counts stereo frames by their left sample alone. Clips measured for length must keep away from
// zero, or their quiet frames would be missed.
size_t soundingFrames(const std::vector<float>& stereo) {
  size_t n = 0;
  for (size_t i = 0; i < stereo.size(); i += 2) n += std::fabs(stereo[i]) > 1e-4f;
  return n;
}

}  // namespace

// The clips are 44100 Hz and the device 48000 Hz, so the tones must also survive the rate
// conversion with their frequency unchanged.
TEST(Mixer, TwoEffectsAtOnceUseTwoChannelsAndBothAreAudible) {
  ScratchDir dir;
  auto low = writeAndLoad(dir, "low", wav16(sine16(440, 0.4f, 0.5f, 44100), 1, 44100));
  auto high = writeAndLoad(dir, "high", wav16(sine16(1250, 0.3f, 0.5f, 44100), 1, 44100));
  ASSERT_TRUE(low && high);

  eng::HeadlessAudioDevice dev(48000);
  dev.keepSamples(true);
  // Levels are measured only on request, so this must come before the mixing whose levels are
  // read.
  dev.mixer().setMetering(true);
  eng::AudioChannel a = dev.mixer().createChannel(), b = dev.mixer().createChannel();
  ASSERT_TRUE(a.valid() && b.valid());
  EXPECT_FALSE(a == b);
  EXPECT_EQ(dev.mixer().channelCount(), 2);
  play(a, low);
  play(b, high);
  runFrames(dev, 12);  // 0.2 s: whole cycles of both tones, so the tone detector sees no leakage

  EXPECT_TRUE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying());
  // The RMS of a sine is its amplitude divided by the square root of 2, here 0.4 / 1.414 = 0.283.
  EXPECT_NEAR(dev.mixer().levels(a).rms, 0.4 / std::sqrt(2.0), 0.01);
  EXPECT_NEAR(dev.mixer().levels(b).rms, 0.3 / std::sqrt(2.0), 0.01);
  const auto& out = dev.samples();
  ASSERT_EQ(out.size(), 2u * 9600);
  // The samples are interleaved, so each side is read from its own offset with a step of 2. In 0.2
  // s the three frequencies make 88, 250 and 160 whole cycles.
  for (size_t side : {0u, 1u}) {
    EXPECT_NEAR(toneAmplitude(out, side, 2, 9600, 440, 48000), 0.4, 0.01);
    EXPECT_NEAR(toneAmplitude(out, side, 2, 9600, 1250, 48000), 0.3, 0.01);
    EXPECT_LT(toneAmplitude(out, side, 2, 9600, 800, 48000), 0.01) << "nothing but the two tones";
  }

  // With the 12 frames before, this makes 31 frames or 0.517 s, just beyond the end.
  runFrames(dev, 19);  // past the clips' end at 0.5 s
  EXPECT_FALSE(a.isPlaying());
  EXPECT_FALSE(b.isPlaying());
  // Dropping the earlier output leaves only what is mixed after both clips have ended.
  dev.clearSamples();
  runFrames(dev, 3);
  EXPECT_EQ(soundingFrames(dev.samples()), 0u) << "ended one-shots are silent";
}

TEST(Mixer, PitchScalesThePlayingDuration) {
  ScratchDir dir;
  // A constant value for one second: each frame played counts as sounding, so the count gives the
  // duration directly.
  auto clip = writeAndLoad(dir, "second", wav16(std::vector<int16_t>(44100, 8000), 1, 44100));
  ASSERT_NE(clip, nullptr);
  for (float pitch : {0.5f, 1.0f, 1.15f, 2.0f}) {
    SCOPED_TRACE(pitch);
    eng::HeadlessAudioDevice dev(48000);
    dev.keepSamples(true);
    eng::AudioChannel ch = dev.mixer().createChannel();
    ch.setPitch(pitch);
    play(ch, clip);
    int frames = 0;
    // The cap of 600 frames, 10 s, keeps a channel that never ends from hanging the test; the
    // slowest case needs 2 s.
    while (ch.isPlaying() && frames < 600) {
      dev.update(kFrame);
      ++frames;
    }
    const double expected = 1.0 / pitch;
    // isPlaying() is seen once per step, so the end can show up to one step late. At pitch 1.15
    // the clip lasts 0.870 s and is noticed after 53 steps, 0.883 s.
    EXPECT_NEAR(frames * kFrame, expected, kFrame + 1e-4) << "ends within the frame its time runs out";
    // The mixed samples are finer than the steps: the clip must stop within one sample of its
    // exact length, even in the middle of a step.
    EXPECT_NEAR(static_cast<double>(soundingFrames(dev.samples())), expected * 48000, 1.0);
  }
}

TEST(Mixer, ResamplerKeepsLengthAndFrequencyAtAnySourceRate) {
  ScratchDir dir;
  const struct {
    int sourceRate, deviceRate, channels;
  } cases[] = {
      {8000, 48000, 1}, {22050, 48000, 2}, {44100, 48000, 1}, {48000, 44100, 1}, {96000, 44100, 2}, {44100, 44100, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sourceRate) + " Hz source, " + std::to_string(c.deviceRate) + " Hz device, " +
                 std::to_string(c.channels) + " channels");
    // The right side is the mirror image of the left, so a swapped or mixed-up side shows.
    auto left = offsetSine(441, 0.25f, c.sourceRate), right = offsetSine(441, 0.25f, c.sourceRate, -1);
    std::vector<float> interleaved;
    for (size_t i = 0; i < left.size(); ++i) {
      interleaved.push_back(left[i]);
      if (c.channels == 2) interleaved.push_back(right[i]);
    }
    auto clip = writeAndLoad(dir, "tone" + std::to_string(c.sourceRate) + "x" + std::to_string(c.channels),
                             wavFloat(interleaved, c.channels, c.sourceRate));
    ASSERT_NE(clip, nullptr);

    eng::HeadlessAudioDevice dev(c.deviceRate);
    dev.keepSamples(true);
    eng::AudioChannel ch = dev.mixer().createChannel();
    play(ch, clip);
    // Longer than the 0.25 s clip, so the end of the sound lies inside the recorded output.
    dev.advance(0.4f);

    // Source frames scaled by the rate ratio: 2000 frames at 8000 Hz become 12000 at 48000 Hz.
    const double expectedFrames = static_cast<double>(left.size()) * c.deviceRate / c.sourceRate;
    const auto& out = dev.samples();
    EXPECT_NEAR(static_cast<double>(soundingFrames(out)), expectedFrames, 1.0);
    double worst = 0;
    // The last source frame has no successor to lean towards, so the comparison stops one source frame early.
    const double lastSpan = static_cast<double>(c.deviceRate) / c.sourceRate + 1;
    for (size_t i = 0; static_cast<double>(i) + lastSpan < expectedFrames; ++i) {
      // The expected wave is computed at the device's own rate, so a wrong pitch drifts away from
      // it and shows up in the worst error.
      const double s = 0.3 * std::sin(2 * M_PI * 441 * static_cast<double>(i) / c.deviceRate);
      worst = std::max(worst, std::fabs(out[2 * i] - (0.4 + s)));
      // A mono clip must come out the same on both sides, while a stereo clip keeps its mirrored
      // right side.
      worst = std::max(worst, std::fabs(out[2 * i + 1] - (c.channels == 2 ? 0.4 - s : 0.4 + s)));
    }
    EXPECT_LT(worst, 0.01) << "the tone keeps its pitch and shape through interpolation";
  }
}

TEST(Mixer, MuteSilencesOneChannelButTimeStillAdvances) {
  ScratchDir dir;
  auto toneA = writeAndLoad(dir, "a", wav16(sine16(500, 0.5f, 0.5f, 44100), 1, 44100));
  auto toneB = writeAndLoad(dir, "b", wav16(sine16(1500, 0.5f, 1.0f, 44100), 1, 44100));
  eng::HeadlessAudioDevice dev(48000);
  dev.keepSamples(true);
  dev.mixer().setMetering(true);
  eng::AudioChannel a = dev.mixer().createChannel(), b = dev.mixer().createChannel();
  // Muted before it starts, so not even the first samples may be heard.
  a.setMute(true);
  play(a, toneA);
  play(b, toneB);
  runFrames(dev, 18);  // 0.3 s

  EXPECT_TRUE(a.isPlaying());
  // 18 steps of 1/60 s are 0.3 s, and the muted channel has moved on by the same time as an
  // audible one.
  EXPECT_NEAR(a.time(), 0.3, 1e-3);
  EXPECT_EQ(dev.mixer().levels(a).peak, 0.0f);
  EXPECT_GT(dev.mixer().levels(b).rms, 0.3f);
  EXPECT_LT(toneAmplitude(dev.samples(), 0, 2, 14400, 500, 48000), 1e-3);
  // The second tone keeps its full strength, so the mute does not reach the other channel or the
  // master.
  EXPECT_NEAR(toneAmplitude(dev.samples(), 0, 2, 14400, 1500, 48000), 0.5, 0.01);

  runFrames(dev, 13);  // past 0.5 s: the muted one-shot ends on time as if it had been heard
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying());

  a.setMute(false);
  // The one-shot has ended, so it has to be started again; clearing the mute does not restart it.
  a.play();
  // Resetting the levels limits the next reading to the samples mixed after the mute was lifted.
  dev.mixer().resetLevels();
  runFrames(dev, 6);
  EXPECT_NEAR(dev.mixer().levels(a).peak, 0.5, 0.01) << "unmuted, it is heard again";
}

// Two channels share one clip, one looping and one not, so the same length shows both the wrap and
// the end.
TEST(Mixer, LoopWrapsWithoutAGap) {
  ScratchDir dir;
  // A length that is no whole number of device frames, so every wrap overshoots by a fraction.
  auto clip = writeAndLoad(dir, "odd", wavFloat(offsetSine(200, 0.2345f, 44100), 1, 44100));
  ASSERT_NE(clip, nullptr);
  eng::HeadlessAudioDevice dev(48000);
  dev.keepSamples(true);
  eng::AudioChannel loop = dev.mixer().createChannel(), once = dev.mixer().createChannel();
  play(loop, clip, true);
  play(once, clip);
  runFrames(dev, 66);  // 1.1 s: four and a bit times round

  EXPECT_EQ(dev.framesMixed(), 52800) << "sixty frames of 1/60 s mix exactly one second";
  EXPECT_TRUE(loop.isPlaying());
  // The clip lasts 0.23449 s, so 1.1 s is four passes and 0.162 s into the fifth. Restarting each
  // pass at exactly 0 would lose a fraction every time and drift from this value.
  EXPECT_NEAR(loop.time(), std::fmod(1.1, clip->length()), 1e-5) << "a wrap keeps the fraction it overshot";
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.time(), 0.0f) << "an ended one-shot rewinds";
  EXPECT_EQ(soundingFrames(dev.samples()), 52800u) << "no silent frame at any wrap";

  loop.setLoop(false);  // now it ends at the end of the current pass, 0.0725 s on
  // Four steps are 0.0667 s, short of the 0.0725 s that remain; the fifth reaches 0.0833 s and
  // passes the end.
  runFrames(dev, 4);
  EXPECT_TRUE(loop.isPlaying());
  runFrames(dev, 1);
  EXPECT_FALSE(loop.isPlaying());
}

TEST(Mixer, VolumePauseStopAndClipChanges) {
  // A constant signal makes the gain readable from a single sample.
  auto dc = eng::AudioClip::fromFloat(std::vector<float>(48000, 0.8f), 1, 48000, "dc");
  auto other = eng::AudioClip::fromFloat(std::vector<float>(4800, 0.1f), 1, 48000, "other");
  eng::HeadlessAudioDevice dev(48000);
  dev.keepSamples(true);
  eng::Mixer& mixer = dev.mixer();
  eng::AudioChannel ch = mixer.createChannel();
  ch.setVolume(0.5f);
  play(ch, dc);
  runFrames(dev, 1);
  // 0.8 from the clip times the channel volume 0.5.
  EXPECT_FLOAT_EQ(dev.samples().back(), 0.4f);

  // A volume change glides over a few milliseconds instead of jumping, then holds.
  mixer.setMasterVolume(0.5f);
  dev.clearSamples();
  runFrames(dev, 1);
  // The first sample is still close to the old 0.4, since a sudden jump would be heard as a click.
  // By the end of the step the gain has settled at 0.5 * 0.5, giving 0.2.
  EXPECT_GT(dev.samples()[0], 0.39f);
  EXPECT_FLOAT_EQ(dev.samples().back(), 0.2f);

  ch.pause();
  EXPECT_FALSE(ch.isPlaying());
  EXPECT_TRUE(ch.isPaused());
  // Kept as the reference for the checks below, since pausing must hold the position and not
  // rewind it as stopping at the end does.
  const float pausedAt = ch.time();
  dev.clearSamples();
  runFrames(dev, 30);
  EXPECT_EQ(ch.time(), pausedAt);
  EXPECT_EQ(soundingFrames(dev.samples()), 0u);
  ch.unpause();
  runFrames(dev, 6);
  EXPECT_NEAR(ch.time(), pausedAt + 0.1, 1e-3) << "resumes where it paused";

  // Pitch 0 stops the movement but is not a pause, so returning to pitch 1 needs no unpause().
  ch.setPitch(0);
  runFrames(dev, 6);
  EXPECT_NEAR(ch.time(), pausedAt + 0.1, 1e-3) << "pitch 0 holds the position";
  ch.setPitch(1);

  // Changing the clip during playback both stops the channel and rewinds it, so no position from
  // the old clip carries over into a shorter one.
  ch.setClip(other);
  EXPECT_FALSE(ch.isPlaying()) << "a new clip waits for play()";
  EXPECT_EQ(ch.time(), 0.0f);
  ch.play();
  ch.stop();
  EXPECT_FALSE(ch.isPlaying());
  ch.setClip(nullptr);
  ch.play();
  EXPECT_FALSE(ch.isPlaying()) << "nothing to play";

  // Out-of-range and non-numbers are clamped, never passed to the mix.
  ch.setVolume(3);
  EXPECT_EQ(ch.volume(), 1.0f);
  // An ordinary range clamp can let a NaN through, because comparisons with it are false; the
  // result here must be 0, which is silence.
  ch.setVolume(std::nanf(""));
  EXPECT_EQ(ch.volume(), 0.0f);
  ch.setPitch(-2);
  EXPECT_EQ(ch.pitch(), 0.0f);
  ch.setPitch(1000);
  EXPECT_EQ(ch.pitch(), eng::AudioChannel::kMaxPitch);
}

TEST(Mixer, ChannelLimitGivesInvalidHandlesThatDoNothing) {
  LogCapture logs;
  // The second argument is the limit on channels, set to 2 so that the third request fails.
  eng::Mixer mixer(48000, 2);
  mixer.createChannel();
  mixer.createChannel();
  eng::AudioChannel none = mixer.createChannel();
  mixer.createChannel();
  EXPECT_FALSE(none.valid());
  EXPECT_EQ(mixer.channelCount(), 2);
  // Two requests were refused but one line was logged, so a game that keeps asking does not flood
  // the log.
  EXPECT_EQ(logs.lines.size(), 1u);
  // Callers need not check the handle before each use: calls on an invalid one are ignored, and
  // its getters answer with false or null.
  none.setClip(eng::AudioClip::fromFloat({0.5f, 0.5f}, 1, 48000));
  none.play();
  EXPECT_FALSE(none.isPlaying());
  EXPECT_EQ(none.clip(), nullptr);
}

// Three ways to open a device: headless on request without a log line, headless as a fallback with
// one line, and a real SDL device. The result is a usable device in each case.
TEST(AudioDevice, OpensTheSoundCardOrFallsBackToHeadless) {
  LogCapture logs;
  auto headless = eng::openAudioDevice({.headless = true});
  EXPECT_TRUE(headless->isHeadless());
  EXPECT_TRUE(logs.lines.empty());

  // The override priority makes the hint win over a driver chosen through the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  auto fallback = eng::openAudioDevice({});
  ASSERT_NE(fallback, nullptr);
  EXPECT_TRUE(fallback->isHeadless());
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_NE(logs.lines[0].find("without sound"), std::string::npos) << logs.lines[0];

  // SDL's dummy driver runs a real audio thread with no sound card, so the device path is exercised too.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  {
    // The device lives in its own scope, so it is closed before the driver hint is reset.
    auto card = eng::openAudioDevice({.sampleRate = 44100});
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isHeadless());
    EXPECT_EQ(card->sampleRate(), 44100);
    eng::AudioChannel ch = card->mixer().createChannel();
    // Looped because the clip is only 0.1 s long and the audio thread runs by itself; a one-shot
    // could end before the check.
    play(ch, eng::AudioClip::fromFloat(std::vector<float>(4410, 0.2f), 1, 44100), true);
    card->update(kFrame);
    EXPECT_TRUE(ch.isPlaying());
  }
  // The hint is global to the process, so leaving it set would affect tests that open a device
  // later.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  // Still the one line from the fallback, so opening the dummy device logged nothing.
  EXPECT_EQ(logs.lines.size(), 1u);
}
