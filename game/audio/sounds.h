// The game's one sound player: effects, ambience loops, random ambient effects and the menu music, with
// the two mute switches that are saved with the progress.
//
// Every operation is static and acts on `Sounds::instance`; without a player (early start-up, tools)
// each of them does nothing, so callers never check first:
//   Sounds::Play("UIClick");
//   Sounds::AddAmbienceMusic("stream", 0.2f);
//
// The player draws its channels from a mixer: the one given with SetMixer, else the running engine's
// audio device. Effects are "Sounds/" + id, music tracks every clip under "Music/" (sorted by name, so
// the first is the start track).
//
// The mute switches are saved through SaveLoad; the application has the save's settings source report
// them:
//   SaveLoad::SetSettingsSource([] { return SavedSettings{Sounds::muteSfx, Sounds::muteMusic, ...}; });
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

class Sounds : public eng::Component {
 public:
  static inline Sounds* instance = nullptr;
  // Effects and ambience muted; music muted. Process-wide, so they hold before the player exists.
  static inline bool muteSfx = false;
  static inline bool muteMusic = false;

  // Scene data.
  bool musicLoop = true;  // whether the music channel loops its track
  float lowPitchRange = 0.85f;
  float highPitchRange = 1.15f;
  float musicFadeTime = 5;
  float fadeOutTimeMultiplier = 0.2f;  // share of musicFadeTime taken by the fade-out of a track change
  float globalSound = 1;               // factor on every effect and ambience volume

  // Channel pools: they grow when every channel is busy and never shrink.
  std::vector<eng::AudioChannel> efxSources;
  std::vector<eng::AudioChannel> ambienceSources;
  eng::AudioChannel ambienceEfx;  // stopped, cleared and muted together with the ambient effects
  eng::AudioChannel musicSource;
  std::vector<std::string> musicTracks;  // ids under Music/, in name order; decoded on first play
  int currenTrackId = -1;                // the track the random choice took last; -1 after a reset
  std::vector<std::string> ambientEffects;
  float ambienceVolume = 1;

  // Names of the timed calls and routines, on this player's object.
  static constexpr const char* kPlayNextTrack = "PlayNextTrack";
  static constexpr const char* kPlayNextAmbientEffect = "PlayNextAmbientEffect";
  static constexpr const char* kFadeIn = "MusicFadeIn";
  static constexpr const char* kFadeOut = "MusicFadeOut";
  static constexpr const char* kChangeTrack = "MusicChangeTrack";

  Sounds() = default;
  // One player per run: a copy would share the channels, so scene cloning is refused.
  Sounds(const Sounds&) = delete;
  ~Sounds() override;

  static void describe(eng::Fields& f);
  void onDestroy() override;

  // The mixer to take channels from; call before Init. Without one, Init uses the engine's device.
  void SetMixer(eng::Mixer* mixer) { mixer_ = mixer; }

  // Makes this the player, creates the music and ambient-effect channels, applies the saved mute
  // switches and loads every music track. Once, at start-up.
  void Init();
  // Applies the mute switches of the loaded save record, without saving. Nothing without a player.
  static void Load();

  // --- effects and ambience ---
  static void Play(const std::string& id, float volume = 1, bool randomPitch = false);
  // The same at a set pitch (1 is as recorded, 2 an octave up).
  static void PlayAtPitch(const std::string& id, float volume, float pitch);
  // Whether the sound library has an effect of this id (the scene check asks before anything plays).
  static bool Exists(std::string_view id);
  // Cuts short every effect now playing this sound (a long one that must not outlast its scene).
  static void Stop(const std::string& id);
  static void AddAmbienceMusic(const std::string& id, float volume = 1);
  // Replaces every ambience loop with these.
  static void AddAmbienceMusic(const std::vector<std::string>& ambienceTracks, float volume);
  static void RemoveAmbientMusic(const std::string& soundId);
  static void PlayAmbienceMusic(bool flag);
  // Plays one of `inputs` now and another every 5 to 9 s; an empty list changes nothing.
  static void PlayAmbienceEffects(const std::vector<std::string>& inputs, float volume = 1);
  static void StopAmbience();

  // --- music ---
  static void PlayMusic(const std::string& id, float volume);
  // Back to the start track; the rotation of random tracks follows from there.
  static void ResetMusic();
  static void StopMusic();
  static void StopMusicFade(float fadeTime);
  static void PauseMusic();
  static void UnpauseMusic();
  static void SetMusicVolume(float volume);

  // --- mute switches ---
  static void ToggleSfxMute(bool save = true);
  static void ToggleMusicMute(bool save = true);

 private:
  // No pitch: a random one in the player's range.
  static void PlayEffect(const std::string& id, float volume, std::optional<float> pitch);
  eng::AudioChannel* freeChannel(std::vector<eng::AudioChannel>& pool);
  std::shared_ptr<const eng::AudioClip> clip(const std::string& resourceId) { return clips_.get(resourceId); }
  void stopMusicRoutines();
  void startFadeIn(float fadeTime, float targetVolume);
  void startFadeOut(float fadeTime);
  void startTrackChange(float fadeTime, float volume, std::shared_ptr<const eng::AudioClip> track);
  void PlayNextTrack();
  void PlayRandomTrack();
  void PlayNextAmbientEffect();
  void scheduleNextTrack(const std::string& id);
  float frameTime() const;

  eng::Mixer* mixer_ = nullptr;
  eng::AudioClipCache clips_;
};

}  // namespace mw
