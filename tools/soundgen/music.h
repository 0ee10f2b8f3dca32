// Our music: scores written as data (tools/soundgen/scores/*.json) and rendered through FluidSynth with a
// General MIDI soundfont.
//
// A score has instruments (General MIDI programs), patterns and sections; a section has a chord track and,
// per instrument, either written notes ("E5:1 G5:0.5 | ...", durations in beats, bars checked) or a pattern
// ("@name") that the arranger plays over the chords: bass lines, chord rhythms, arpeggios and drum grooves.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/soundgen/effects.h"

namespace soundgen {

struct NoteEvent {
  double beat;    // from the start of the score
  double length;  // in beats
  int channel;
  int key;
  int velocity;
};

struct ChannelSetup {
  int channel = 0, bank = 0, program = 0, volume = 100, pan = 64, reverb = 40, chorus = 0;
};

struct Score {
  std::string name, title;
  SoundKind kind = SoundKind::Music;  // Music: stereo under Music/; Ambience: a mono loop under Sounds/
  double bpm = 120;
  int beatsPerBar = 4;
  double totalBeats = 0;
  std::vector<ChannelSetup> channels;
  std::vector<NoteEvent> notes;
  double reverbRoom = 0.5, reverbLevel = 0.6;
  float highPass = 0, lowPass = 0;  // optional colouring (0 = off), e.g. a jukebox's narrow band
  double seconds() const { return totalBeats * 60.0 / bpm; }
};

// Parses and arranges a score. Throws std::runtime_error naming the score, section and part on bad data
// (an unknown chord, a bar that does not add up, a missing pattern).
Score arrangeScore(const nlohmann::json& doc);

class MusicRenderer {
 public:
  // Loads the soundfont once; every score is rendered with it. `ok()` is false when it could not be loaded.
  explicit MusicRenderer(const std::string& soundfontPath);
  ~MusicRenderer();
  MusicRenderer(const MusicRenderer&) = delete;
  MusicRenderer& operator=(const MusicRenderer&) = delete;
  bool ok() const { return fontId_ >= 0; }

  // Interleaved samples: stereo for music, mono for ambience; looped seamlessly (the tail of the last bar
  // is folded into the first), normalised.
  std::vector<float> render(const Score& score);

 private:
  struct Impl;
  Impl* impl_;
  int fontId_ = -1;
};

}  // namespace soundgen
