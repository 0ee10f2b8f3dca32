/*
 * Drives the sound player through its static calls on a headless audio device and reads the
 * results back from its public channels and timers. Clips and tracks are sine waves written to a
 * scratch asset folder, so lengths are known and timings can be worked out. A test writes its
 * files, builds a player with makePlayer, then moves game time and audio time together with run or
 * frame. The mute switches, the saved record, the asset roots and the random generator are shared
 * by the whole process, so the fixture sets them up before each test and clears what would leak
 * afterwards.
 */
#include "game/audio/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/headless_audio_device.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/scene/world.h"
#include "game/progress/save_load.h"
#include "tests/engine/audio_test_support.h"

namespace {

using audiotest::sine16;
using audiotest::wav16;
using audiotest::writeFile;
using mw::SaveLoad;
using mw::Sounds;

// Clips and device share this rate.
constexpr int kRate = 8000;
constexpr float kFrame = 1.0f / 60.0f;

class SoundsTest : public ::testing::Test {
 protected:
  // The mute switches and the saved record are static and would otherwise carry over from the test
  // before.
  SoundsTest() {
    Sounds::muteSfx = false;
    Sounds::muteMusic = false;
    SaveLoad::data.reset();
    // A fixed seed makes random pitches, track picks and gaps the same on each run, so the
    // statistical checks below give a stable result.
    eng::random().seed(20240611);
    // Short effects, so a channel is free again a few frames later; loops long enough to outlast a test.
    for (const char* id : {"a", "b", "c"}) addSound(id, 0.1f);
    for (const char* id : {"stream", "loopA"}) addSound(id, 2.0f);
    // The scratch folder replaces the roots instead of joining them, so a lookup finds nothing but
    // the files a test wrote. The old roots are already in savedRoots, because member initialisers
    // run before this body.
    eng::Resources::setRoots({assets.path()});
  }
  ~SoundsTest() override {
    // The world, and the player in it, goes first, while the device and its mixer still exist.
    world.reset();
    eng::Resources::setRoots(savedRoots);
    Sounds::muteSfx = false;
    Sounds::muteMusic = false;
    SaveLoad::data.reset();
    // A test may have installed a source and pointed the directory at its own local scratch
    // folder, which is already deleted by the time this runs.
    SaveLoad::SetSettingsSource(nullptr);
    SaveLoad::SetDirectory({});
  }

  void addSound(const std::string& id, float seconds) {
    writeFile(assets.path() / "Sounds" / (id + ".wav"), wav16(sine16(440, 0.5f, seconds, kRate), 1, kRate));
  }
  // Tests add tracks before creating the player that uses them, so its track list can be checked
  // as soon as makePlayer returns.
  void addTrack(const std::string& name, float seconds) {
    writeFile(assets.path() / "Music" / (name + ".wav"), wav16(sine16(220, 0.5f, seconds, kRate), 1, kRate));
  }

  // The mixer is set before Init, so the player is on the headless device from the start. The
  // world owns the returned component: the pointer dies when a test replaces the world.
  Sounds* makePlayer() {
    eng::Object* o = world->createObject("Sounds");
    Sounds* s = o->addComponent<Sounds>();
    s->SetMixer(&device.mixer());
    s->Init();
    return s;
  }

  // Game time: the world's timers and the audio device move on together, frame by frame.
  void run(float seconds) {
    // Rounding matters: 0.2 s is 12 frames, but the float division may land just under 12, and
    // truncating would lose a frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) frame();
  }
  // The world steps first, so a sound started by a timer in this frame also advances by this
  // frame.
  void frame() {
    world->step(kFrame);
    device.advance(kFrame);
  }

  // A channel without a clip gives a readable name, so a failed comparison prints it instead of
  // dereferencing null.
  std::string clipName(const eng::AudioChannel& c) const { return c.clip() ? c.clip()->name() : "(none)"; }

  std::vector<std::filesystem::path> savedRoots = eng::Resources::roots();
  audiotest::ScratchDir assets;
  eng::HeadlessAudioDevice device{kRate};
  // Declared after the device, so it is also destroyed before it if the destructor body did not
  // already do so.
  std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
};

TEST_F(SoundsTest, EffectPoolGrowsOnlyWhileEveryChannelIsBusy) {
  Sounds* s = makePlayer();
  s->globalSound = 0.5f;
  // No frame runs between these calls, so the first channel cannot have become free when the
  // second effect asks for one.
  Sounds::Play("a", 0.8f, true);
  Sounds::Play("b");
  ASSERT_EQ(s->efxSources.size(), 2u) << "two effects in one frame need two channels";
  EXPECT_EQ(clipName(s->efxSources[0]), "a");
  EXPECT_EQ(clipName(s->efxSources[1]), "b");
  EXPECT_TRUE(s->efxSources[0].isPlaying() && s->efxSources[1].isPlaying());
  EXPECT_FLOAT_EQ(s->efxSources[0].volume(), 0.4f) << "globalSound x volume";
  EXPECT_FLOAT_EQ(s->efxSources[1].pitch(), 1.0f);
  EXPECT_GE(s->efxSources[0].pitch(), 0.85f);
  EXPECT_LE(s->efxSources[0].pitch(), 1.15f);
  EXPECT_FALSE(s->efxSources[0].loop());

  Sounds::Play("c");
  EXPECT_EQ(s->efxSources.size(), 3u) << "a third while both play";

  // Even at the lowest pitch, 0.85, a 0.1 s clip lasts about 0.12 s, so 0.2 s frees all three
  // channels.
  run(0.2f);  // every effect has ended
  Sounds::Play("b");
  ASSERT_EQ(s->efxSources.size(), 3u) << "an idle channel is reused";
  // The first idle channel is taken, which is why later checks can read channel 0.
  EXPECT_EQ(clipName(s->efxSources[0]), "b");
  EXPECT_FLOAT_EQ(s->efxSources[0].pitch(), 1.0f) << "a reused channel loses the old random pitch";

  const int channels = device.mixer().channelCount();
  Sounds::Play("noSuchSound");
  EXPECT_EQ(device.mixer().channelCount(), channels) << "a missing sound takes no channel";
  EXPECT_EQ(clipName(s->efxSources[1]), "b") << "and touches none";

  // Random pitch covers its range and stays inside it.
  float low = 2, high = 0;
  for (int i = 0; i < 200; ++i) {
    // Channel 0 must fall idle before each Play. Otherwise the effect would go to another channel
    // and the loop would read an old pitch again.
    run(0.2f);
    Sounds::Play("a", 1, true);
    low = std::min(low, s->efxSources[0].pitch());
    high = std::max(high, s->efxSources[0].pitch());
  }
  EXPECT_GE(low, 0.85f);
  EXPECT_LE(high, 1.15f);
  // With an even spread, 0.85 to 0.9 is a sixth of the range, so 200 draws missing it would be
  // next to impossible. The same goes for the top end.
  EXPECT_LT(low, 0.9f);
  EXPECT_GT(high, 1.1f);
}

// The same effect sits on channels 0 and 2 with another between them, so stopping at the first
// match, or stopping everything, would fail here.
TEST_F(SoundsTest, StopCutsShortOnlyTheNamedEffect) {
  Sounds* s = makePlayer();
  Sounds::Play("stream");
  Sounds::Play("loopA");
  Sounds::Play("stream");
  ASSERT_EQ(s->efxSources.size(), 3u);
  Sounds::Stop("stream");
  EXPECT_FALSE(s->efxSources[0].isPlaying());
  EXPECT_TRUE(s->efxSources[1].isPlaying()) << "another sound plays on";
  EXPECT_FALSE(s->efxSources[2].isPlaying());
  Sounds::Stop("noSuchSound");
  EXPECT_TRUE(s->efxSources[1].isPlaying());
}

// No makePlayer here: the static calls must cope with there being no instance.
TEST_F(SoundsTest, WithoutAPlayerEveryCallIsSilent) {
  Sounds::Play("a");
  Sounds::AddAmbienceMusic("stream");
  Sounds::AddAmbienceMusic(std::vector<std::string>{"stream"}, 1);
  Sounds::PlayAmbienceEffects({"a"});
  Sounds::PlayAmbienceMusic(true);
  Sounds::RemoveAmbientMusic("stream");
  Sounds::StopAmbience();
  Sounds::PlayMusic("Track0", 0.4f);
  Sounds::ResetMusic();
  Sounds::StopMusicFade(1);
  Sounds::StopMusic();
  Sounds::PauseMusic();
  Sounds::UnpauseMusic();
  Sounds::SetMusicVolume(1);
  Sounds::Load();
  EXPECT_EQ(device.mixer().channelCount(), 0);
  Sounds::ToggleSfxMute(false);
  EXPECT_TRUE(Sounds::muteSfx) << "the switch itself flips without a player";
}

TEST_F(SoundsTest, MuteSwitchesReachExistingAndNewChannels) {
  addTrack("Track0", 5);
  Sounds* s = makePlayer();
  // This 0.1 s effect is still playing through the whole test, because no frame is ever run.
  Sounds::Play("a");
  Sounds::AddAmbienceMusic("stream");
  Sounds::PlayMusic("Track0", 0.4f);

  // The argument is the save flag; false keeps the test from writing a settings file.
  Sounds::ToggleSfxMute(false);
  EXPECT_TRUE(Sounds::muteSfx);
  EXPECT_TRUE(s->efxSources[0].mute());
  EXPECT_TRUE(s->ambienceSources[0].mute());
  EXPECT_TRUE(s->ambienceEfx.mute());
  EXPECT_FALSE(s->musicSource.mute()) << "effects and music are separate switches";

  Sounds::Play("b");  // channel 0 is still busy: a new one, created muted
  Sounds::AddAmbienceMusic("loopA");
  ASSERT_EQ(s->efxSources.size(), 2u);
  ASSERT_EQ(s->ambienceSources.size(), 2u);
  EXPECT_TRUE(s->efxSources[1].mute());
  EXPECT_TRUE(s->ambienceSources[1].mute());
  EXPECT_TRUE(s->efxSources[1].isPlaying()) << "muted channels still run, so they end and free up";

  Sounds::ToggleMusicMute(false);
  EXPECT_TRUE(s->musicSource.mute());
  EXPECT_TRUE(s->musicSource.isPlaying());

  Sounds::ToggleSfxMute(false);
  Sounds::ToggleMusicMute(false);
  for (auto* c : {&s->efxSources[0], &s->efxSources[1], &s->ambienceSources[0], &s->ambienceSources[1], &s->ambienceEfx,
                  &s->musicSource})
    EXPECT_FALSE(c->mute());
  // Channels 0 and 1 are still busy, so this makes a third one, and back() is that new channel.
  Sounds::Play("c");
  EXPECT_FALSE(s->efxSources.back().mute()) << "new channels take the current state";
}

TEST_F(SoundsTest, MuteSwitchesAreSavedAndAppliedAtStartUp) {
  audiotest::ScratchDir data;
  SaveLoad::SetDirectory(data.path());
  // Saving asks this source for the settings, so the record holds the switches as they are at that
  // moment.
  SaveLoad::SetSettingsSource([] { return mw::SavedSettings{Sounds::muteSfx, Sounds::muteMusic, true}; });
  {
    makePlayer();
    Sounds::ToggleSfxMute(false);
    EXPECT_FALSE(std::filesystem::exists(SaveLoad::SavePath())) << "save = false writes nothing";
    // Back to off, so the saving toggle below ends with effects muted: on, off, on.
    Sounds::ToggleSfxMute(false);
    Sounds::ToggleMusicMute();  // from the options: saved
    Sounds::ToggleSfxMute();
    ASSERT_TRUE(SaveLoad::data);
    EXPECT_TRUE(SaveLoad::data->muteMusic);
    EXPECT_TRUE(SaveLoad::data->muteSound);
  }

  // The next run: a fresh player, switches back at their defaults, the record read from the file.
  world = std::make_unique<eng::World>();
  // Replacing the world does not touch static switches, so they are put back by hand to imitate a
  // new process.
  Sounds::muteSfx = Sounds::muteMusic = false;
  SaveLoad::Load();
  ASSERT_TRUE(SaveLoad::data);
  ASSERT_TRUE(SaveLoad::data->muteMusic && SaveLoad::data->muteSound);

  Sounds::Load();  // start-up calls it before the player exists: nothing happens yet
  EXPECT_FALSE(Sounds::muteSfx || Sounds::muteMusic);

  // Initialising the player is what applies the loaded record: both switches were still off just
  // above.
  Sounds* s = makePlayer();
  EXPECT_TRUE(Sounds::muteSfx);
  EXPECT_TRUE(Sounds::muteMusic);
  EXPECT_TRUE(s->musicSource.mute());
  EXPECT_TRUE(s->ambienceEfx.mute());
  Sounds::Load();
  EXPECT_TRUE(Sounds::muteSfx && Sounds::muteMusic) << "loading twice does not flip the switches back";
  Sounds::Play("a");
  EXPECT_TRUE(s->efxSources[0].mute());
}

TEST_F(SoundsTest, PlayMusicFadesInAndLeavesTheSameTrackPlaying) {
  addTrack("Track0", 20);
  Sounds* s = makePlayer();
  audiotest::LogCapture logs;
  Sounds::PlayMusic("Track0", 0.4f);
  EXPECT_EQ(logs.lines, std::vector<std::string>{"PlayMusic Track0"});
  EXPECT_EQ(clipName(s->musicSource), "Track0");
  EXPECT_TRUE(s->musicSource.isPlaying());
  EXPECT_FLOAT_EQ(s->musicSource.volume(), 0.0f);

  run(1);
  // With musicFadeTime 5, the volume rises by a fifth per second, so 60 frames give 0.2, halfway
  // to the target.
  EXPECT_NEAR(s->musicSource.volume(), 0.2f, 0.01f) << "frame time / musicFadeTime per frame";
  const float before = s->musicSource.time();
  EXPECT_NEAR(before, 1.0f, 0.05f);

  // Asking for the track already playing is not a restart, but it does end the running fade, so
  // the volume stays at 0.2 instead of going on to 0.4.
  Sounds::PlayMusic("Track0", 0.4f);
  run(1);
  EXPECT_TRUE(s->musicSource.isPlaying());
  EXPECT_NEAR(s->musicSource.time(), before + 1, 0.05f) << "not restarted";
  EXPECT_NEAR(s->musicSource.volume(), 0.2f, 0.01f) << "the fade-in was stopped where it was";

  Sounds::SetMusicVolume(0.1f);
  run(2);
  EXPECT_FLOAT_EQ(s->musicSource.volume(), 0.1f);

  // From silence a fade-in ends at its target: 0.4 with a fade time of 5 lasts 2 s.
  Sounds::StopMusic();
  // Without a clip on the channel, the next request for Track0 counts as a new track and takes the
  // path from silence.
  s->musicSource.setClip(nullptr);
  Sounds::PlayMusic("Track0", 0.4f);
  // 1.9 s gives 0.38, just short of the target. The next 0.2 s passes the 2 s mark, and the exact
  // comparison shows that the fade stops at 0.4 without overshooting.
  run(1.9f);
  EXPECT_LT(s->musicSource.volume(), 0.4f);
  run(0.2f);
  EXPECT_FLOAT_EQ(s->musicSource.volume(), 0.4f);
  EXPECT_EQ(device.mixer().channelCount(), 2) << "one music channel and the ambient-effect channel";
}

TEST_F(SoundsTest, TrackChangeFadesOutSwitchesThenRampsAndStarts) {
  addTrack("Track0", 20);
  addTrack("Track1", 20);
  Sounds* s = makePlayer();
  Sounds::PlayMusic("Track0", 0.4f);
  run(3);
  ASSERT_FLOAT_EQ(s->musicSource.volume(), 0.4f);

  // The change takes about 3 s: 1 s fading the old track out, then 2 s raising the volume to 0.4
  // with the new track loaded but not started.
  Sounds::PlayMusic("Track1", 0.4f);
  run(0.5f);
  EXPECT_EQ(clipName(s->musicSource), "Track0") << "the old track fades out first";
  EXPECT_TRUE(s->musicSource.isPlaying());
  EXPECT_NEAR(s->musicSource.volume(), 0.2f, 0.01f) << "over musicFadeTime x fadeOutTimeMultiplier = 1 s";

  run(0.6f);
  EXPECT_EQ(clipName(s->musicSource), "Track1");
  EXPECT_FALSE(s->musicSource.isPlaying()) << "the new track starts once its volume is up";
  // 1.1 s in, the ramp has run for 0.1 s, which is a volume of about 0.02.
  EXPECT_LT(s->musicSource.volume(), 0.05f);

  run(1.5f);
  EXPECT_FALSE(s->musicSource.isPlaying());
  // 3.2 s in: the ramp ended near 3 s, so the new track has played for about 0.2 s.
  run(0.6f);
  EXPECT_TRUE(s->musicSource.isPlaying());
  EXPECT_FLOAT_EQ(s->musicSource.volume(), 0.4f);
  EXPECT_LT(s->musicSource.time(), 0.25f) << "from its beginning";
  EXPECT_EQ(device.mixer().channelCount(), 2) << "never two tracks at once";

  // A fade-out leaves the track running silently; StopMusic stops it for good.
  Sounds::StopMusicFade(2);
  run(1);
  EXPECT_NEAR(s->musicSource.volume(), 0.2f, 0.01f);
  run(1.1f);
  EXPECT_FLOAT_EQ(s->musicSource.volume(), 0.0f);
  EXPECT_TRUE(s->musicSource.isPlaying());

  Sounds::PlayMusic("Track0", 0.4f);
  run(0.5f);
  Sounds::StopMusic();  // in the middle of a track change
  // Longer than a whole track change, so any step left pending would have started the music by
  // now.
  run(4);
  EXPECT_FALSE(s->musicSource.isPlaying()) << "a stopped change does not start the music again";

  // A track that is not there: the channel ends up with no clip and plays nothing.
  Sounds::PlayMusic("Track1", 0.4f);
  // Covers the full 3 s change, so Track1 is playing before the missing track is requested.
  run(3.5f);
  ASSERT_TRUE(s->musicSource.isPlaying());
  Sounds::PlayMusic("Missing", 0.4f);
  run(4);
  EXPECT_EQ(s->musicSource.clip(), nullptr);
  EXPECT_FALSE(s->musicSource.isPlaying());
}

TEST_F(SoundsTest, ResetMusicPlaysTheStartTrackThenMaybeARandomOne) {
  const float kLength = 0.25f;
  // Written out of name order, so the sorted list cannot come from creation order.
  for (const char* name : {"Track2", "Track0", "Track1"}) addTrack(name, kLength);
  Sounds* s = makePlayer();
  ASSERT_EQ(s->musicTracks.size(), 3u);
  EXPECT_EQ(s->musicTracks[0], "Track0") << "tracks in name order; track 0 is the start track";
  auto& scheduler = world->scheduler();

  audiotest::LogCapture logs;
  const int trials = 400;
  int changed = 0;
  std::map<int, int> firstPicks;
  for (int t = 0; t < trials; ++t) {
    s->currenTrackId = 2;  // whatever the last run left: the reset clears it
    logs.lines.clear();
    Sounds::ResetMusic();
    EXPECT_EQ(s->currenTrackId, -1);
    ASSERT_EQ(logs.lines, std::vector<std::string>{"PlayMusic Track0"});
    // 17 frames for a 15-frame track: enough for the timer at its end to fire once, not twice.
    run(kLength + 2 * kFrame);
    if (logs.lines.size() == 1) {
      EXPECT_FALSE(scheduler.isInvoking(s, Sounds::kPlayNextTrack)) << "no further change is scheduled";
      continue;
    }
    ++changed;
    ASSERT_EQ(logs.lines.size(), 2u);
    // The reset left no current track, so none is excluded from this first pick.
    ++firstPicks[s->currenTrackId];
    EXPECT_EQ(logs.lines[1], "PlayMusic " + s->musicTracks[s->currenTrackId]);
    // Follow the chain: each random track is another than the one before.
    for (int guard = 0; scheduler.isInvoking(s, Sounds::kPlayNextTrack) && guard < 100; ++guard) {
      int previous = s->currenTrackId;
      size_t lines = logs.lines.size();
      run(kLength + 2 * kFrame);
      // No new log line means this step ended the chain without a change, and there is no new
      // track to compare.
      if (logs.lines.size() > lines) {
        EXPECT_NE(s->currenTrackId, previous);
      }
    }
  }
  // If a change is an even chance, 400 trials give 200 on average with a standard deviation of 10,
  // so 160 and 240 lie four deviations away.
  EXPECT_GT(changed, trials * 0.4);
  EXPECT_LT(changed, trials * 0.6);
  EXPECT_GT(firstPicks[0], 0) << "after a reset the start track itself can be the random pick";
  EXPECT_GT(firstPicks[1], 0);
  EXPECT_GT(firstPicks[2], 0);
}

TEST_F(SoundsTest, ResetMusicWithFewTracks) {
  Sounds* s = makePlayer();
  Sounds::ResetMusic();  // no music at all: nothing plays, nothing is scheduled
  run(1);
  EXPECT_EQ(s->musicSource.clip(), nullptr);
  // Without a method name, this asks about any timer on the player.
  EXPECT_FALSE(world->scheduler().isInvoking(s));

  // One track: it may be picked once after the reset, then there is no other to go to.
  world = std::make_unique<eng::World>();
  addTrack("Only", 0.25f);
  s = makePlayer();
  Sounds::ResetMusic();
  // Twenty track lengths, ample for the one possible pick to happen and the chain to end.
  run(5);
  EXPECT_FALSE(world->scheduler().isInvoking(s, Sounds::kPlayNextTrack));
  EXPECT_EQ(clipName(s->musicSource), "Only");
  EXPECT_TRUE(s->musicSource.isPlaying()) << "the music channel loops its track";
}

TEST_F(SoundsTest, AmbientEffectsEveryFiveToNineSeconds) {
  Sounds* s = makePlayer();
  Sounds::PlayAmbienceEffects({"a", "b"}, 0.5f);
  Sounds::PlayAmbienceEffects({"a", "b"}, 0.5f);  // a second start replaces the first chain
  ASSERT_EQ(s->efxSources.size(), 2u) << "each start plays one effect at once";
  EXPECT_FLOAT_EQ(s->efxSources[0].volume(), 0.5f);

  auto anyPlaying = [&] {
    return std::any_of(s->efxSources.begin(), s->efxSources.end(), [](auto& c) { return c.isPlaying(); });
  };
  std::vector<double> starts;
  std::set<std::string> ids;
  // The two effects from the starts above are still sounding, so they are not counted as new ones.
  bool wasPlaying = true;
  // Ten minutes of frames. Even if every gap were 9 s, that gives 66 starts, above the 50 required
  // below.
  for (int i = 0; i < 60 * 600; ++i) {
    frame();
    bool playing = anyPlaying();
    // A start is a change from silence to sound. Effects last about 0.12 s at most and gaps are at
    // least 5 s, so they do not run together; a surviving first chain would show up as odd gaps.
    if (playing && !wasPlaying) {
      starts.push_back(world->time());
      for (auto& c : s->efxSources)
        if (c.isPlaying()) {
          ids.insert(clipName(c));
          EXPECT_GE(c.pitch(), 0.85f);
          EXPECT_LE(c.pitch(), 1.15f);
          EXPECT_FLOAT_EQ(c.volume(), 0.5f);
        }
    }
    wasPlaying = playing;
  }
  ASSERT_GT(starts.size(), 50u);
  std::set<int> gaps;
  // The chain was started at world time 0, so the first gap is measured like the rest.
  double previous = 0;
  for (double t : starts) {
    double gap = t - previous;
    int whole = static_cast<int>(std::lround(gap));
    EXPECT_NEAR(gap, whole, 0.05) << "whole seconds";
    EXPECT_GE(whole, 5);
    EXPECT_LE(whole, 9);
    gaps.insert(whole);
    previous = t;
  }
  EXPECT_EQ(gaps, (std::set<int>{5, 6, 7, 8, 9}));
  EXPECT_EQ(ids, (std::set<std::string>{"a", "b"}));

  Sounds::PlayAmbienceEffects({}, 1);
  EXPECT_EQ(s->ambientEffects, (std::vector<std::string>{"a", "b"})) << "an empty list changes nothing";
  EXPECT_TRUE(world->scheduler().isInvoking(s, Sounds::kPlayNextAmbientEffect));

  Sounds::StopAmbience();
  EXPECT_FALSE(world->scheduler().isInvoking(s, Sounds::kPlayNextAmbientEffect));
  run(0.2f);  // an effect already under way plays out
  // 20 s is more than twice the longest gap, so a surviving timer would be caught.
  for (int i = 0; i < 60 * 20; ++i) {
    frame();
    ASSERT_FALSE(anyPlaying()) << "no ambient effect after StopAmbience";
  }
}

TEST_F(SoundsTest, AmbienceLoops) {
  Sounds* s = makePlayer();
  s->globalSound = 0.5f;
  Sounds::AddAmbienceMusic("stream", 0.2f);
  Sounds::AddAmbienceMusic("loopA");
  Sounds::AddAmbienceMusic("noSuchLoop");
  // Three calls but two channels: the missing loop takes none.
  ASSERT_EQ(s->ambienceSources.size(), 2u);
  EXPECT_TRUE(s->ambienceSources[0].loop());
  EXPECT_FLOAT_EQ(s->ambienceSources[0].volume(), 0.1f);
  run(3);
  EXPECT_TRUE(s->ambienceSources[0].isPlaying()) << "loops outlast their clip";

  Sounds::RemoveAmbientMusic("a");  // not playing: nothing happens
  EXPECT_TRUE(s->ambienceSources[0].isPlaying() && s->ambienceSources[1].isPlaying());
  Sounds::RemoveAmbientMusic("stream");
  // The channel is emptied but stays in the list, so the other loops keep their indexes.
  EXPECT_EQ(s->ambienceSources[0].clip(), nullptr);
  EXPECT_FALSE(s->ambienceSources[0].isPlaying());
  Sounds::RemoveAmbientMusic("loopA");  // passes over the cleared channel
  EXPECT_EQ(s->ambienceSources[1].clip(), nullptr);

  // The two emptied channels are used again, which is why the size is still 2 below.
  Sounds::AddAmbienceMusic("stream", 1);
  Sounds::AddAmbienceMusic("loopA", 1);
  Sounds::AddAmbienceMusic(std::vector<std::string>{"loopA"}, 0.4f);  // replaces every loop
  ASSERT_EQ(s->ambienceSources.size(), 2u);
  EXPECT_EQ(clipName(s->ambienceSources[0]), "loopA");
  EXPECT_EQ(s->ambienceSources[1].clip(), nullptr);
  EXPECT_FLOAT_EQ(s->ambienceSources[0].volume(), 0.2f);

  Sounds::PlayAmbienceMusic(false);
  EXPECT_FALSE(s->ambienceSources[0].isPlaying());
  // Restarting skips a channel without a clip, so channel 1 stays silent.
  Sounds::PlayAmbienceMusic(true);
  EXPECT_TRUE(s->ambienceSources[0].isPlaying());
  EXPECT_FALSE(s->ambienceSources[1].isPlaying());
  Sounds::StopAmbience();
  EXPECT_FALSE(s->ambienceSources[0].isPlaying());
}

}  // namespace
