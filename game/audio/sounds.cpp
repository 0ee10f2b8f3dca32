#include "game/audio/sounds.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/progress/save_load.h"

namespace mw {
namespace {

constexpr const char* kSoundsFolder = "Sounds/";
constexpr const char* kMusicFolder = "Music/";
constexpr float kMusicVolume = 0.4f;  // the level of the menu music
// Whole seconds between two ambient effects: 5 to 9, each equally likely.
constexpr int kAmbientMinSeconds = 5;
constexpr int kAmbientMaxSeconds = 9;

// Channel volumes live in [0, 1]; a target outside it could never be reached by a ramp.
float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Sounds::~Sounds() {
  if (instance == this) instance = nullptr;
}

void Sounds::describe(eng::Fields& f) {
  f.field("musicLoop", &Sounds::musicLoop)
      .field("lowPitchRange", &Sounds::lowPitchRange)
      .field("highPitchRange", &Sounds::highPitchRange)
      .field("musicFadeTime", &Sounds::musicFadeTime)
      .field("fadeOutTimeMultiplier", &Sounds::fadeOutTimeMultiplier)
      .field("globalSound", &Sounds::globalSound);
}

void Sounds::onDestroy() {
  // The channels belong to the mixer, which outlives the player: silence them so nothing plays on.
  for (auto& c : efxSources) c.stop();
  for (auto& c : ambienceSources) c.stop();
  ambienceEfx.stop();
  musicSource.stop();
  if (instance == this) instance = nullptr;
}

float Sounds::frameTime() const { return world().deltaTime(); }

void Sounds::Init() {
  instance = this;
  if (!mixer_ && eng::Engine::current()) mixer_ = &eng::Engine::current()->audio().mixer();
  if (mixer_) {
    if (!musicSource.valid()) {
      musicSource = mixer_->createChannel();
      musicSource.setLoop(musicLoop);
      musicSource.setMute(muteMusic);
    }
    if (!ambienceEfx.valid()) {
      ambienceEfx = mixer_->createChannel();
      ambienceEfx.setMute(muteSfx);
    }
  } else {
    eng::log("Sounds: no audio mixer, nothing will play");
  }
  Load();
  // Names only: a track is decoded when it first plays, not at start (the three are tens of megabytes).
  musicTracks = eng::AudioClipCache::list("Music");
  std::sort(musicTracks.begin(), musicTracks.end());
}

void Sounds::Load() {
  if (!instance || !SaveLoad::data) return;
  // Set to the saved state rather than flipping, so a second Load cannot undo the first.
  if (SaveLoad::data->muteMusic != muteMusic) ToggleMusicMute(false);
  if (SaveLoad::data->muteSound != muteSfx) ToggleSfxMute(false);
}

eng::AudioChannel* Sounds::freeChannel(std::vector<eng::AudioChannel>& pool) {
  for (auto& c : pool)
    if (!c.isPlaying()) return &c;
  if (!mixer_) return nullptr;
  eng::AudioChannel created = mixer_->createChannel();
  if (!created.valid()) return nullptr;  // the mixer is full (it logged); this sound is dropped
  created.setMute(muteSfx);
  pool.push_back(created);
  return &pool.back();
}

// --- effects and ambience ---

void Sounds::Play(const std::string& id, float volume, bool randomPitch) {
  PlayEffect(id, volume, randomPitch ? std::nullopt : std::optional<float>(1.0f));
}

void Sounds::PlayAtPitch(const std::string& id, float volume, float pitch) { PlayEffect(id, volume, pitch); }

void Sounds::PlayEffect(const std::string& id, float volume, std::optional<float> pitch) {
  Sounds* s = instance;
  if (!s) return;
  auto sound = s->clip(kSoundsFolder + id);
  if (!sound) return;
  eng::AudioChannel* channel = s->freeChannel(s->efxSources);
  if (!channel) return;
  // The random pitch is drawn only for a sound that plays, so seeded replays stay as they were.
  channel->setPitch(pitch ? *pitch : eng::random().range(s->lowPitchRange, s->highPitchRange));
  channel->setVolume(s->globalSound * volume);
  channel->setLoop(false);
  channel->setClip(std::move(sound));
  channel->play();
}

bool Sounds::Exists(std::string_view id) {
  return !id.empty() && eng::AudioClipCache::exists(kSoundsFolder + std::string(id));
}

void Sounds::Stop(const std::string& id) {
  Sounds* s = instance;
  if (!s) return;
  auto sound = s->clip(kSoundsFolder + id);
  if (!sound) return;
  for (auto& channel : s->efxSources)
    if (channel.isPlaying() && channel.clip() == sound) channel.stop();
}

void Sounds::AddAmbienceMusic(const std::string& id, float volume) {
  Sounds* s = instance;
  if (!s) return;
  auto sound = s->clip(kSoundsFolder + id);
  if (!sound) return;
  eng::AudioChannel* channel = s->freeChannel(s->ambienceSources);
  if (!channel) return;
  channel->setPitch(1);
  channel->setVolume(s->globalSound * volume);
  channel->setClip(std::move(sound));
  channel->setLoop(true);
  channel->play();
}

void Sounds::AddAmbienceMusic(const std::vector<std::string>& ambienceTracks, float volume) {
  Sounds* s = instance;
  if (!s) return;
  for (auto& c : s->ambienceSources) c.setClip(nullptr);
  for (const std::string& id : ambienceTracks) AddAmbienceMusic(id, volume);
}

void Sounds::RemoveAmbientMusic(const std::string& soundId) {
  Sounds* s = instance;
  if (!s) return;
  for (auto& c : s->ambienceSources) {
    auto current = c.clip();
    if (current && current->name() == soundId) {
      c.stop();
      c.setClip(nullptr);
      return;
    }
  }
}

void Sounds::PlayAmbienceMusic(bool flag) {
  Sounds* s = instance;
  if (!s) return;
  for (auto& c : s->ambienceSources) flag ? c.play() : c.stop();
}

void Sounds::PlayAmbienceEffects(const std::vector<std::string>& inputs, float volume) {
  Sounds* s = instance;
  if (!s || inputs.empty()) return;
  s->ambienceEfx.setClip(nullptr);
  s->ambientEffects = inputs;
  s->ambienceVolume = volume;
  // Starting again must not leave a second chain of timed effects running beside the new one.
  s->world().scheduler().cancel(s, kPlayNextAmbientEffect);
  s->PlayNextAmbientEffect();
}

void Sounds::PlayNextAmbientEffect() {
  if (ambientEffects.empty()) return;
  const std::string& id = ambientEffects[eng::random().range(0, static_cast<int>(ambientEffects.size()))];
  Play(id, ambienceVolume, true);
  float delay = static_cast<float>(eng::random().range(kAmbientMinSeconds, kAmbientMaxSeconds + 1));
  world().scheduler().invoke(this, kPlayNextAmbientEffect, delay, [this] { PlayNextAmbientEffect(); });
}

void Sounds::StopAmbience() {
  Sounds* s = instance;
  if (!s) return;
  s->world().scheduler().cancel(s, kPlayNextAmbientEffect);
  for (auto& c : s->ambienceSources) c.stop();
  s->ambienceEfx.stop();
}

// --- music ---

void Sounds::stopMusicRoutines() {
  auto& scheduler = world().scheduler();
  scheduler.cancel(this, kFadeIn);
  scheduler.cancel(this, kFadeOut);
  scheduler.cancel(this, kChangeTrack);
}

void Sounds::startFadeIn(float fadeTime, float targetVolume) {
  targetVolume = clampVolume(targetVolume);
  musicSource.setVolume(0);
  world().scheduler().startRoutine(this, kFadeIn, [this, fadeTime, targetVolume]() -> std::optional<float> {
    float v = musicSource.volume();
    if (v < targetVolume && fadeTime > 0) {
      musicSource.setVolume(v + frameTime() / fadeTime);
      return 0.0f;
    }
    musicSource.setVolume(targetVolume);
    return std::nullopt;
  });
}

void Sounds::startFadeOut(float fadeTime) {
  const float start = musicSource.volume();
  world().scheduler().startRoutine(this, kFadeOut, [this, fadeTime, start]() -> std::optional<float> {
    float v = musicSource.volume();
    if (v <= 0) return std::nullopt;
    // The channel keeps playing at volume 0, so a fade can be undone by a later fade-in or volume.
    musicSource.setVolume(fadeTime > 0 ? v - start * frameTime() / fadeTime : 0.0f);
    return 0.0f;
  });
}

void Sounds::startTrackChange(float fadeTime, float volume, std::shared_ptr<const eng::AudioClip> track) {
  volume = clampVolume(volume);
  const float start = musicSource.volume();
  const float fadeOutTime = fadeTime * fadeOutTimeMultiplier;
  bool switched = false;
  world().scheduler().startRoutine(
      this, kChangeTrack,
      [this, fadeTime, fadeOutTime, volume, start, switched, track]() mutable -> std::optional<float> {
        if (!switched) {
          float v = musicSource.volume();
          if (v > 0) {
            musicSource.setVolume(fadeOutTime > 0 ? v - start * frameTime() / fadeOutTime : 0.0f);
            return 0.0f;
          }
          musicSource.setClip(track);  // the old track stops here; never two tracks at once
          switched = true;
        }
        float v = musicSource.volume();
        if (v < volume && fadeTime > 0) {
          musicSource.setVolume(v + frameTime() / fadeTime);
          return 0.0f;
        }
        musicSource.setVolume(volume);
        musicSource.play();
        return std::nullopt;
      });
}

void Sounds::PlayMusic(const std::string& id, float volume) {
  eng::log("PlayMusic " + id);
  Sounds* s = instance;
  if (!s) return;
  auto current = s->musicSource.clip();
  auto track = s->clip(kMusicFolder + id);
  s->stopMusicRoutines();
  if (current && current == track) return;  // the track goes on
  if (!current) {
    s->musicSource.setClip(track);
    s->startFadeIn(s->musicFadeTime, volume);
    s->musicSource.play();
    return;
  }
  s->startTrackChange(s->musicFadeTime, volume, std::move(track));
}

void Sounds::scheduleNextTrack(const std::string& id) {
  auto track = clip(kMusicFolder + id);
  if (!track) {
    // It does not decode (the cache logged it): never picked again.
    std::erase(musicTracks, id);
    return;
  }
  world().scheduler().invoke(this, kPlayNextTrack, static_cast<float>(track->length()), [this] { PlayNextTrack(); });
}

void Sounds::ResetMusic() {
  Sounds* s = instance;
  if (!s) return;
  s->world().scheduler().cancel(s, kPlayNextTrack);
  s->currenTrackId = -1;
  if (s->musicTracks.empty()) return;  // no music shipped: stay silent
  const std::string first = s->musicTracks[0];
  PlayMusic(first, kMusicVolume);
  s->scheduleNextTrack(first);
}

void Sounds::PlayNextTrack() {
  if (eng::random().range(0, 2) == 0) PlayRandomTrack();
}

void Sounds::PlayRandomTrack() {
  const int count = static_cast<int>(musicTracks.size());
  const bool excludes = currenTrackId >= 0 && currenTrackId < count;
  const int choices = excludes ? count - 1 : count;
  // With no other track to go to, the current one is left to its loop setting.
  if (choices <= 0) return;
  int pick = eng::random().range(0, choices);
  if (excludes && pick >= currenTrackId) ++pick;
  currenTrackId = pick;
  const std::string track = musicTracks[pick];
  PlayMusic(track, kMusicVolume);
  scheduleNextTrack(track);
}

void Sounds::StopMusic() {
  Sounds* s = instance;
  if (!s) return;
  // A fade or track change still running would start the music again.
  s->stopMusicRoutines();
  s->musicSource.stop();
}

void Sounds::StopMusicFade(float fadeTime) {
  Sounds* s = instance;
  if (!s) return;
  s->world().scheduler().cancel(s, kFadeOut);
  s->startFadeOut(fadeTime);
}

void Sounds::PauseMusic() {
  if (instance) instance->musicSource.pause();
}

void Sounds::UnpauseMusic() {
  if (instance) instance->musicSource.unpause();
}

void Sounds::SetMusicVolume(float volume) {
  if (instance) instance->musicSource.setVolume(volume);
}

// --- mute switches ---

void Sounds::ToggleSfxMute(bool save) {
  muteSfx = !muteSfx;
  if (Sounds* s = instance) {
    for (auto& c : s->efxSources) c.setMute(muteSfx);
    s->ambienceEfx.setMute(muteSfx);
    for (auto& c : s->ambienceSources) c.setMute(muteSfx);
  }
  if (save) SaveLoad::Save();
}

void Sounds::ToggleMusicMute(bool save) {
  muteMusic = !muteMusic;
  if (Sounds* s = instance) s->musicSource.setMute(muteMusic);
  if (save) SaveLoad::Save();
}

}  // namespace mw
