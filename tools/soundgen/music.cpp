/*
 * Turns a JSON score into timed notes and then into loopable samples. arrangeScore reads the
 * settings and passes the document to an Arranger, which fills the same Score: instruments first,
 * then the sections in the order of the form, each starting at the beat where the one before it
 * ended. Written notes, chord patterns and drum grooves all go through emit, which adds swing and
 * jitter. MusicRenderer sends the finished Score through one FluidSynth instance as note-on and
 * note-off edges sorted by frame. Bad data raises exceptions, which arrangeScore prefixes with the
 * score's name.
 */
#include "tools/soundgen/music.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/soundgen/dsp.h"

namespace soundgen {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

std::vector<std::string> splitWords(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Semitones above C. Only capitals are note letters, so readPitchClass can take a lowercase 'b' as
// a flat.
int pitchClass(char letter) {
  static const int pcs[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (letter < 'A' || letter > 'G') return -1;
  return pcs[letter - 'A'];
}

// "C", "F#", "Bb": the pitch class and how many characters it used.
int readPitchClass(const std::string& s, size_t& pos) {
  if (pos >= s.size()) return -1;
  int pc = pitchClass(s[pos]);
  if (pc < 0) return -1;
  ++pos;
  if (pos < s.size() && s[pos] == '#')
    pc += 1, ++pos;
  else if (pos < s.size() && s[pos] == 'b')
    pc -= 1, ++pos;
  // Wraps at both ends: Cb gives -1 and becomes 11, B# gives 12 and becomes 0.
  return (pc + 12) % 12;
}

// "E5" -> 76 (C4 is middle C, 60).
int readNote(const std::string& s) {
  size_t pos = 0;
  int pc = readPitchClass(s, pos);
  if (pc < 0 || pos >= s.size()) return -1;
  char* end = nullptr;
  long octave = std::strtol(s.c_str() + pos, &end, 10);
  // The number must use up the rest of the text, so "E5x" fails just as a missing octave does.
  if (end == s.c_str() + pos || *end != '\0' || octave < 0 || octave > 8) return -1;
  // Octave 0 starts at key 12, so Bb3 is 4 * 12 + 10 = 58.
  return int(octave + 1) * 12 + pc;
}

// Beats as a decimal or a fraction, so "1/3" is a third of a beat. Text that stod rejects gives
// -1, which playNotes refuses along with zero and other negative durations.
double readDuration(const std::string& s) {
  auto slash = s.find('/');
  try {
    if (slash != std::string::npos) return std::stod(s.substr(0, slash)) / std::stod(s.substr(slash + 1));
    return std::stod(s);
  } catch (...) {
    return -1;
  }
}

// A chord placed in time. tones comes from the table in readChord, where each entry has at least
// three intervals with the third, or the note that replaces it, at index 1. The bass step '3'
// relies on that.
struct Chord {
  int root = 0;               // pitch class
  int bass = 0;               // pitch class of the bass note (slash chords)
  std::vector<int> tones;     // intervals above the root
  double start = 0, end = 0;  // beats within the section
};

// Reads the root, then splits the rest at the first slash. "F#m7/C#" gives root 6, the intervals 0
// 3 7 10 of "m7", and bass 1.
Chord readChord(const std::string& sym) {
  size_t pos = 0;
  Chord c;
  c.root = readPitchClass(sym, pos);
  if (c.root < 0) fail("unknown chord '" + sym + "'");
  std::string quality = sym.substr(pos), bass;
  if (auto slash = quality.find('/'); slash != std::string::npos) {
    bass = quality.substr(slash + 1);
    quality = quality.substr(0, slash);
  }
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},    {"sus4", {0, 5, 7}},     {"sus2", {0, 2, 7}},  {"dim", {0, 3, 6}},
      {"aug", {0, 4, 8}},       {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}}, {"add9", {0, 4, 7, 14}},
      {"9", {0, 4, 7, 10, 14}}, {"7sus4", {0, 5, 7, 10}}};
  auto it = qualities.find(quality);
  if (it == qualities.end()) fail("unknown chord quality in '" + sym + "'");
  c.tones = it->second;
  c.bass = c.root;
  if (!bass.empty()) {
    size_t bp = 0;
    c.bass = readPitchClass(bass, bp);
    // The bass must be a bare pitch class: characters left over after it are an error.
    if (c.bass < 0 || bp != bass.size()) fail("unknown bass note in '" + sym + "'");
  }
  return c;
}

// Chords of a section: bars separated by "|", the chords of a bar sharing it equally.
std::vector<Chord> readChords(const std::string& text, int beatsPerBar, int& bars) {
  std::vector<Chord> out;
  std::vector<std::string> bar;
  bars = 0;
  // Closes one bar. With four beats, "C G" puts C on beats 0 to 2 and G on 2 to 4. The start is
  // counted from the bars already closed, so the counter may rise only after the loop.
  auto flush = [&] {
    if (bar.empty()) fail("empty bar in chords '" + text + "'");
    double each = double(beatsPerBar) / double(bar.size());
    for (size_t i = 0; i < bar.size(); ++i) {
      Chord c = readChord(bar[i]);
      c.start = bars * beatsPerBar + i * each;
      c.end = c.start + each;
      out.push_back(c);
    }
    ++bars;
    bar.clear();
  };
  // A "|" separates bars only when it stands between spaces; "C|G" stays one word and fails as a
  // chord.
  for (const auto& w : splitWords(text)) {
    if (w == "|")
      flush();
    else
      bar.push_back(w);
  }
  // The last bar has no "|" after it. A trailing "|" therefore leaves an empty bar here and fails,
  // as does empty text.
  flush();
  return out;
}

// Both bounds are shifted by the same tiny amount, so a step whose beat rounds to just under a
// chord's start still gets that chord. Past the end the last chord stays in force, which means the
// list must not be empty.
const Chord& chordAt(const std::vector<Chord>& chords, double beat) {
  for (const auto& c : chords)
    if (beat >= c.start - 1e-9 && beat < c.end - 1e-9) return c;
  return chords.back();
}

// Puts pitch class `pc` in the octave [low, low + 12).
int place(int pc, int low) {
  // The second modulo makes a negative remainder positive: place(4, 33) goes from -29 to -5 to 7
  // and returns 40.
  int k = low + ((pc - low) % 12 + 12) % 12;
  return k;
}

struct Instrument {
  ChannelSetup setup;
  int velocity = 90;
  // Share of the written length that sounds, before the next note begins; emit ignores it for
  // drums.
  double legato = 0.92;
  int centre = 60;  // chords are voiced around it, arpeggios start near it
  int low = 33;     // lowest bass root
  bool drums = false;
};

const std::map<std::string, int>& drumKeys() {
  static const std::map<std::string, int> keys = {
      {"kick", 36},    {"kick2", 35},     {"snare", 38},     {"rim", 37},     {"clap", 39},      {"hat", 42},
      {"pedal", 44},   {"open", 46},      {"crash", 49},     {"ride", 51},    {"bell", 53},      {"tamb", 54},
      {"splash", 55},  {"cowbell", 56},   {"bongoHi", 60},   {"bongoLo", 61}, {"congaMute", 62}, {"congaHi", 63},
      {"congaLo", 64}, {"timbaleHi", 65}, {"timbaleLo", 66}, {"cabasa", 69},  {"maracas", 70},   {"claves", 75},
      {"woodHi", 76},  {"woodLo", 77},    {"triangle", 81},  {"shaker", 82},  {"tomFloor", 41},  {"tomLo", 45},
      {"tomMid", 47},  {"tomHi", 50},     {"chimes", 84}};
  return keys;
}

// With a base of 90, 'X' gives 115, 'o' 54 and 'g' 36. Zero stands for an unknown step, which
// playDrums reports as an error.
int stepVelocity(char c, int base) {
  switch (c) {
    case 'X':
      return std::min(127, base + 25);
    case 'x':
      return base;
    case 'o':
      return base * 6 / 10;
    case 'g':
      return base * 4 / 10;
    default:
      return 0;
  }
}

// Returns at least one bar, because the text after the last '|' is kept even when empty; callers
// can then index modulo the size. Spaces are dropped, so steps can be grouped for reading.
std::vector<std::string> splitBars(const std::string& steps) {
  std::vector<std::string> bars;
  std::string cur;
  for (char c : steps) {
    if (c == '|')
      bars.push_back(cur), cur.clear();
    else if (c != ' ')
      cur.push_back(c);
  }
  bars.push_back(cur);
  return bars;
}

// Holds the document and the score by reference, so both must outlive it. Each note that emit
// keeps draws from the one random stream, so adding or moving a note changes the jitter of the
// notes arranged after it.
class Arranger {
 public:
  Arranger(const json& doc, Score& score) : doc_(doc), score_(score), rng_(uint64_t(doc.value("seed", 1))) {}

  // Tempo, metre, swing and instruments have to be read before the sections, which use them all. A
  // section named twice in the form is arranged again at its new position, with fresh jitter.
  void run() {
    score_.bpm = doc_.value("bpm", 120.0);
    score_.beatsPerBar = doc_.value("beatsPerBar", 4);
    swing_ = doc_.value("swing", 0.0);
    readInstruments();
    const json& sections = doc_.at("sections");
    const json& form = doc_.at("form");
    double at = 0;
    for (const auto& name : form) {
      const std::string s = name.get<std::string>();
      if (!sections.contains(s)) fail("form names unknown section '" + s + "'");
      // Prefix for the errors of this section, extended by the part: "section A part bass".
      where_ = "section " + s;
      at += arrangeSection(sections[s], at);
    }
    score_.totalBeats = at;
  }

 private:
  // Each melodic instrument gets a channel of its own, skipping 9, the General MIDI drum channel,
  // so at most 15 fit. Drum instruments share channel 9. The JSON object is walked in key order,
  // so renaming an instrument can change its channel.
  void readInstruments() {
    int nextChannel = 0;
    for (auto it = doc_.at("instruments").begin(); it != doc_.at("instruments").end(); ++it) {
      const json& j = it.value();
      Instrument ins;
      ins.drums = j.value("drums", false);
      if (ins.drums) {
        ins.setup.channel = 9;
      } else {
        if (nextChannel == 9) ++nextChannel;
        if (nextChannel > 15) fail("too many instruments");
        ins.setup.channel = nextChannel++;
      }
      ins.setup.program = j.value("program", 0);
      // FluidSynth keeps drum kits in bank 128, so a drums instrument ignores its "bank" value.
      ins.setup.bank = ins.drums ? 128 : j.value("bank", 0);
      ins.setup.volume = j.value("volume", 100);
      ins.setup.pan = j.value("pan", 64);
      ins.setup.reverb = j.value("reverb", 40);
      ins.setup.chorus = j.value("chorus", 0);
      ins.velocity = j.value("velocity", 90);
      ins.legato = j.value("legato", 0.92);
      ins.centre = j.value("centre", 60);
      ins.low = j.value("low", 33);
      instruments_[it.key()] = ins;
      score_.channels.push_back(ins.setup);
    }
  }

  // Swing moves every off-beat eighth later; 1 gives a full triplet feel.
  double warp(double beat) const {
    if (swing_ <= 0) return beat;
    double whole = std::floor(beat), f = beat - whole;
    // With swing 1 the middle of the beat moves to 2/3: beat 2.5 becomes 2.667 and 2.25 becomes
    // 2.333, while whole beats stay put. Each half is stretched evenly, so times between the
    // eighths move in proportion.
    double mid = 0.5 + swing_ / 6.0;
    return whole + (f < 0.5 ? f / 0.5 * mid : mid + (f - 0.5) / 0.5 * (1.0 - mid));
  }

  // The one place where notes enter the score. A key outside the MIDI range or a velocity of zero
  // or less is dropped without an error, before a random number is drawn.
  void emit(const Instrument& ins, double beat, double length, int key, int velocity) {
    if (key < 0 || key > 127 || velocity <= 0) return;
    // The end is warped too, not just the start. With swing 1 and full legato, an eighth on beat 0
    // ends at 0.667, exactly where the next one begins.
    double start = warp(beat), end = warp(beat + length * (ins.drums ? 1.0 : ins.legato));
    // A touch of human timing and touch, seeded so every build renders the same take.
    double jitter = rng_.bipolar() * 0.006 * score_.bpm / 60.0;
    int vel = std::clamp(velocity + int(std::lround(rng_.bipolar() * 5)), 1, 127);
    // bpm / 60 has turned the jitter from seconds into beats (0.006 s is 0.012 beats at 120 bpm),
    // so it feels the same at any tempo. It moves the whole note without changing its length, and
    // the first note cannot fall before beat 0.
    score_.notes.push_back({std::max(0.0, start + jitter), std::max(0.05, end - start), ins.setup.channel, key, vel});
  }

  // Returns the section's length in beats, by which run moves on. An explicit "bars" overrides the
  // count taken from the chords; if it is larger, chordAt holds the last chord to the end.
  double arrangeSection(const json& sec, double at) {
    int bars = 0;
    std::vector<Chord> chords;
    if (sec.contains("chords")) chords = readChords(sec["chords"].get<std::string>(), score_.beatsPerBar, bars);
    if (sec.contains("bars")) bars = sec["bars"].get<int>();
    if (bars <= 0) fail(where_ + ": needs chords or bars");
    const double length = double(bars * score_.beatsPerBar);
    for (auto it = sec.at("parts").begin(); it != sec.at("parts").end(); ++it) {
      if (!instruments_.count(it.key())) fail(where_ + ": unknown instrument '" + it.key() + "'");
      const Instrument& ins = instruments_[it.key()];
      const std::string text = it.value().get<std::string>();
      const std::string part = where_ + " part " + it.key();
      // Anything without '@' is read as written notes; empty text then fails the length check in
      // playNotes.
      if (!text.empty() && text[0] == '@') {
        const std::string name = text.substr(1);
        if (!doc_.contains("patterns") || !doc_["patterns"].contains(name)) fail(part + ": unknown pattern " + name);
        const json& pat = doc_["patterns"][name];
        if (pat.value("style", "") == "drums")
          playDrums(ins, pat, at, bars, part);
        else {
          // chordAt falls back to the last chord, so at least one must exist. Drum patterns skip
          // this and can play in a section that gives only "bars".
          if (chords.empty()) fail(part + ": a pattern needs the section's chords");
          playPattern(ins, pat, chords, at, bars, part);
        }
      } else {
        playNotes(ins, text, at, length, part);
      }
    }
    return length;
  }

  // Keeps a running beat counted from the section's start. The duration carries over to later
  // tokens, rests included: in "E5:1/2 G5 r" each lasts half a beat.
  void playNotes(const Instrument& ins, const std::string& text, double at, double length, const std::string& part) {
    double beat = 0, barStart = 0, dur = 1;
    for (const auto& token : splitWords(text)) {
      if (token == "|") {
        // Checks the bar just closed; a last bar without "|" is covered by the total at the end.
        // The tolerance lets sums such as three times 1/3 pass.
        if (std::fabs(beat - barStart - score_.beatsPerBar) > 1e-6)
          fail(part + ": bar ending at beat " + std::to_string(beat) + " does not add up to " +
               std::to_string(score_.beatsPerBar) + " beats");
        barStart = beat;
        continue;
      }
      std::string body = token;
      int accent = 0;
      // Accent marks close the token and add up, so "E5:1!!" is 36 louder. They come off first to
      // leave a plain duration behind the colon.
      while (!body.empty() && (body.back() == '!' || body.back() == '?')) {
        accent += body.back() == '!' ? 18 : -25;
        body.pop_back();
      }
      if (auto colon = body.find(':'); colon != std::string::npos) {
        dur = readDuration(body.substr(colon + 1));
        if (dur <= 0) fail(part + ": bad duration in '" + token + "'");
        body = body.substr(0, colon);
      }
      if (body != "r") {
        std::istringstream notes(body);
        // Notes joined by '+' share beat and length, but each gets its own jitter.
        for (std::string n; std::getline(notes, n, '+');) {
          int key = readNote(n);
          if (key < 0) fail(part + ": bad note '" + n + "' in '" + token + "'");
          emit(ins, at + beat, dur, key, ins.velocity + accent);
        }
      }
      beat += dur;
    }
    // The next section starts at a fixed beat, so a part that ran over would sound on top of it.
    if (std::fabs(beat - length) > 1e-6)
      fail(part + ": notes last " + std::to_string(beat) + " beats but the section has " + std::to_string(length));
  }

  // Step patterns over each bar. Bass: R root (or slash bass), 3 third, 5 fifth, 8 octave, a approach
  // (a semitone under the next chord's root). Chords: x hit. Arpeggio: 1-9 chord tones upwards from the
  // voicing. Everywhere "-" holds the previous step and "." rests.
  void playPattern(const Instrument& ins, const json& pat, const std::vector<Chord>& chords, double at, int bars,
                   const std::string& part) {
    const std::string style = pat.value("style", "");
    const auto patternBars = splitBars(pat.value("steps", ""));
    for (int b = 0; b < bars; ++b) {
      // A short pattern repeats: two pattern bars over five section bars run 1 2 1 2 1.
      const std::string& steps = patternBars[size_t(b) % patternBars.size()];
      if (steps.empty()) fail(part + ": empty pattern bar");
      // The number of characters sets the grid: in a four-beat bar, 16 steps are 0.25 beats each
      // and 12 are triplets.
      const double stepLen = double(score_.beatsPerBar) / double(steps.size());
      for (size_t i = 0; i < steps.size(); ++i) {
        char c = steps[i];
        // The hit before a '-' has already counted it, so a '-' after a rest or at the start of a
        // bar is silent. A hold cannot cross a bar line.
        if (c == '-' || c == '.') continue;
        size_t hold = 1;
        while (i + hold < steps.size() && steps[i + hold] == '-') ++hold;
        const double beat = b * score_.beatsPerBar + double(i) * stepLen;
        const double len = double(hold) * stepLen;
        const Chord& ch = chordAt(chords, beat);
        // Steps on a whole beat are slightly louder: with 16 steps and 4 beats, i * 4 is a
        // multiple of 16 at steps 0, 4, 8 and 12.
        int accent = (i * score_.beatsPerBar) % steps.size() == 0 ? 6 : 0;
        if (style == "bass") {
          // 'R' and '8' follow a slash bass, while '3' and '5' build on the chord's own root. Over
          // C/E with low 33, 'R' is 40 and '5' is 36 + 7 = 43.
          int root = place(ch.bass, ins.low);
          int chordRoot = place(ch.root, ins.low);
          int key = -1;
          switch (c) {
            case 'R':
              key = root;
              break;
            case '3':
              key = chordRoot + ch.tones[1];
              break;
            case '5':
              key = chordRoot + 7;
              break;
            case '8':
              key = root + 12;
              break;
            case 'a': {
              // Looks just past the end of the step, so the next chord is found when the step ends
              // on the change. The upper limit keeps the lookup inside the last chord, which is
              // then approached again.
              const Chord& next = chordAt(chords, std::min(beat + len + 1e-6, chords.back().end - 1e-6));
              // Lowered after placing, so this step can land one semitone below the instrument's
              // low.
              key = place(next.bass, ins.low) - 1;
              break;
            }
            default:
              fail(part + ": bass step '" + std::string(1, c) + "' (use R 3 5 8 a - .)");
          }
          emit(ins, at + beat, len, key, ins.velocity + accent);
        } else if (style == "chord" || style == "arp") {
          // Folding the tones into the octave from centre - 6 keeps successive chords in one
          // register. G major around 60 becomes 55, 59, 62.
          std::vector<int> voicing;
          for (int t : ch.tones) voicing.push_back(place((ch.root + t) % 12, ins.centre - 6));
          std::sort(voicing.begin(), voicing.end());
          if (style == "chord") {
            if (c != 'x' && c != 'X') fail(part + ": chord step '" + std::string(1, c) + "' (use x X - .)");
            // A slight spread from low to high makes a strum instead of a block.
            double spread = pat.value("strum", 0.0);
            // Each note starts later than the one below it and is shortened by the same amount, so
            // the chord still ends nearly together.
            for (size_t v = 0; v < voicing.size(); ++v)
              emit(ins, at + beat + spread * double(v), len - spread * double(v), voicing[v],
                   ins.velocity + accent + (c == 'X' ? 15 : 0));
          } else {
            if (c < '1' || c > '9') fail(part + ": arpeggio step '" + std::string(1, c) + "' (use 1-9 - .)");
            // Digits past the voicing climb by octaves: on a triad '4' gives k = 3, the lowest
            // tone plus 12.
            size_t k = size_t(c - '1');
            int key = voicing[k % voicing.size()] + 12 * int(k / voicing.size());
            emit(ins, at + beat, len, key, ins.velocity + accent);
          }
        } else {
          fail(part + ": pattern style must be bass, chord, arp or drums");
        }
      }
    }
  }

  // Every key but "style" is one drum with its own line of steps, so lines can differ in grid and
  // in the number of bars before they repeat.
  void playDrums(const Instrument& ins, const json& pat, double at, int bars, const std::string& part) {
    if (!ins.drums) fail(part + ": a drum pattern needs a drums instrument");
    for (auto it = pat.begin(); it != pat.end(); ++it) {
      if (it.key() == "style") continue;
      if (!drumKeys().count(it.key())) fail(part + ": unknown drum '" + it.key() + "'");
      const int key = drumKeys().at(it.key());
      const auto patternBars = splitBars(it.value().get<std::string>());
      for (int b = 0; b < bars; ++b) {
        // An empty bar is allowed here and plays nothing, because the step loop does not run.
        const std::string& steps = patternBars[size_t(b) % patternBars.size()];
        const double stepLen = double(score_.beatsPerBar) / double(steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
          if (steps[i] == '.') continue;
          int vel = stepVelocity(steps[i], ins.velocity);
          if (vel <= 0) fail(part + ": drum step '" + std::string(1, steps[i]) + "' (use X x o g .)");
          // Drum steps cannot be held, so every hit has the same quarter-beat length.
          emit(ins, at + b * score_.beatsPerBar + double(i) * stepLen, 0.25, key, vel);
        }
      }
    }
  }

  const json& doc_;
  Score& score_;
  Rng rng_;
  double swing_ = 0;
  std::map<std::string, Instrument> instruments_;
  std::string where_;
};

}  // namespace

Score arrangeScore(const json& doc) {
  Score score;
  // Read outside the try block because the handler needs the name for its message.
  score.name = doc.value("name", "");
  try {
    if (score.name.empty()) fail("needs a name");
    score.title = doc.value("title", score.name);
    const std::string out = doc.value("output", "Music");
    if (out == "Music")
      score.kind = SoundKind::Music;
    else if (out == "Sounds")
      score.kind = SoundKind::Ambience;
    else
      fail("output must be Music or Sounds");
    score.reverbRoom = doc.value("reverbRoom", 0.5);
    score.reverbLevel = doc.value("reverbLevel", 0.6);
    score.highPass = doc.value("highPass", 0.0f);
    score.lowPass = doc.value("lowPass", 0.0f);
    Arranger(doc, score).run();
    // Parts are appended one after another, so notes are in time order only from here on.
    std::sort(score.notes.begin(), score.notes.end(),
              [](const NoteEvent& a, const NoteEvent& b) { return a.beat < b.beat; });
  } catch (const std::exception& ex) {
    // Also covers what the JSON library throws for a missing key or a wrong type.
    throw std::runtime_error("score " + score.name + ": " + ex.what());
  }
  return score;
}

struct MusicRenderer::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
};

// The settings have to be in place before new_fluid_synth reads them. If the synth or the
// soundfont fails, fontId_ stays negative; render does not check this, so callers ask ok() first.
MusicRenderer::MusicRenderer(const std::string& soundfontPath) : impl_(new Impl) {
  impl_->settings = new_fluid_settings();
  fluid_settings_setnum(impl_->settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(impl_->settings, "synth.gain", 0.3);
  fluid_settings_setint(impl_->settings, "synth.polyphony", 256);
  fluid_settings_setint(impl_->settings, "synth.reverb.active", 1);
  fluid_settings_setint(impl_->settings, "synth.chorus.active", 1);
  impl_->synth = new_fluid_synth(impl_->settings);
  if (impl_->synth) fontId_ = fluid_synth_sfload(impl_->synth, soundfontPath.c_str(), 1);
  if (fontId_ == FLUID_FAILED) fontId_ = -1;
}

// The synth uses the settings, so it is deleted before them.
MusicRenderer::~MusicRenderer() {
  if (impl_->synth) delete_fluid_synth(impl_->synth);
  if (impl_->settings) delete_fluid_settings(impl_->settings);
  delete impl_;
}

std::vector<float> MusicRenderer::render(const Score& score) {
  fluid_synth_t* synth = impl_->synth;
  // Clears what the previous score left. It must precede the channel setup below, which it would
  // undo.
  fluid_synth_system_reset(synth);
  fluid_synth_set_reverb_group_roomsize(synth, -1, score.reverbRoom);
  fluid_synth_set_reverb_group_level(synth, -1, score.reverbLevel);
  fluid_synth_set_reverb_group_damp(synth, -1, 0.4);
  fluid_synth_set_reverb_group_width(synth, -1, 0.9);
  for (const auto& c : score.channels) {
    fluid_synth_program_select(synth, c.channel, fontId_, c.bank, c.program);
    // Controllers 7, 10, 91 and 93 are volume, pan, reverb send and chorus send.
    fluid_synth_cc(synth, c.channel, 7, c.volume);
    fluid_synth_cc(synth, c.channel, 10, c.pan);
    fluid_synth_cc(synth, c.channel, 91, c.reverb);
    fluid_synth_cc(synth, c.channel, 93, c.chorus);
  }
  struct Edge {
    size_t frame;
    bool on;
    int channel, key, velocity;
  };
  // At 120 bpm a beat lasts half a second, so this is half the sample rate.
  const double framesPerBeat = kSampleRate * 60.0 / score.bpm;
  std::vector<Edge> edges;
  for (const auto& n : score.notes) {
    edges.push_back({size_t(n.beat * framesPerBeat), true, n.channel, n.key, n.velocity});
    edges.push_back({size_t((n.beat + n.length) * framesPerBeat), false, n.channel, n.key, 0});
  }
  // At the same instant a note ends before the next one starts, so a repeated key is not cut short.
  std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });
  const size_t loopFrames = size_t(std::llround(score.totalBeats * framesPerBeat));
  const size_t tailFrames = size_t(4.0 * kSampleRate);
  std::vector<float> left(loopFrames + tailFrames), right(loopFrames + tailFrames);
  size_t pos = 0, e = 0;
  // Audio up to an edge must be written before the edge is sent, since the synth renders with its
  // current state. Edges on the same frame write nothing in between.
  auto writeTo = [&](size_t frame) {
    while (pos < frame) {
      int n = int(std::min<size_t>(frame - pos, 4096));
      fluid_synth_write_float(synth, n, left.data(), int(pos), 1, right.data(), int(pos), 1);
      pos += size_t(n);
    }
  };
  for (; e < edges.size(); ++e) {
    const Edge& ed = edges[e];
    // An edge beyond the buffer is still sent, after the last frame has been written.
    writeTo(std::min(ed.frame, left.size()));
    if (ed.on)
      fluid_synth_noteon(synth, ed.channel, ed.key, ed.velocity);
    else
      fluid_synth_noteoff(synth, ed.channel, ed.key);
  }
  writeTo(left.size());
  for (const auto& c : score.channels) fluid_synth_all_notes_off(synth, c.channel);
  // Let the reverb die away so nothing leaks into the next score.
  std::vector<float> scratch(static_cast<size_t>(kSampleRate));
  // Both channels share the scratch buffer because its content is thrown away.
  for (int i = 0; i < 4; ++i) fluid_synth_write_float(synth, kSampleRate, scratch.data(), 0, 1, scratch.data(), 0, 1);

  for (std::vector<float>* ch : {&left, &right}) {
    // New filters per channel keep the left side's history out of the right. They run over loop
    // and tail in one go, before the fold, so the folded part is a true continuation of the last
    // bar.
    Biquad hp, lp;
    if (score.highPass > 0) hp.set(Biquad::Type::HighPass, score.highPass, 0.707f);
    if (score.lowPass > 0) lp.set(Biquad::Type::LowPass, score.lowPass, 0.707f);
    for (float& v : *ch) {
      if (score.highPass > 0) v = hp.process(v);
      if (score.lowPass > 0) v = lp.process(v);
    }
    // The ringing after the last bar belongs at the start of the next pass through the loop.
    for (size_t i = 0; i < tailFrames; ++i) (*ch)[i] += (*ch)[loopFrames + i];
    ch->resize(loopFrames);
  }
  std::vector<float> out;
  if (score.kind == SoundKind::Ambience) {
    out.resize(loopFrames);
    // Averaging keeps the mono mix from exceeding the louder of the two channels.
    for (size_t i = 0; i < loopFrames; ++i) out[i] = 0.5f * (left[i] + right[i]);
    normalisePeak(out, -6.0f);
  } else {
    out.resize(loopFrames * 2);
    for (size_t i = 0; i < loopFrames; ++i) out[2 * i] = left[i], out[2 * i + 1] = right[i];
    // Even loudness across tracks: the same RMS for all, with the odd peak held under -1 dBFS.
    float rms = rmsOf(out);
    if (rms > 0)
      for (float& v : out) v *= dbToGain(-16.0f) / rms;
    // The gain above can lift peaks past full scale, so limiting comes last; a silent score
    // skipped the gain to avoid dividing by zero.
    limit(out, 2, -1.0f);
  }
  return out;
}

}  // namespace soundgen
