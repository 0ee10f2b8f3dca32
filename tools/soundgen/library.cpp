/*
 * Builds the list of sounds from the JSON data and later measures the rendered files against it.
 * Loading joins effect entries and score documents into one item list, and each item's relative
 * path serves as both its uniqueness key and the place where the checker looks for the file.
 * Problems in the data come back in the library's error string, which must be tested before the
 * items are used. Checking decodes each file, measures it and turns the first broken limit into a
 * report line.
 */
#include "tools/soundgen/library.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/soundgen/dsp.h"
#include "tools/soundgen/ogg.h"

namespace soundgen {
namespace fs = std::filesystem;

Library loadLibrary(const fs::path& dataDir) {
  Library lib;
  try {
    std::ifstream in(dataDir / "effects.json");
    if (!in) {
      lib.error = "cannot read " + (dataDir / "effects.json").string();
      return lib;
    }
    lib.effects = loadEffects(nlohmann::json::parse(in));
    if (!lib.effects.error.empty()) {
      lib.error = "effects.json: " + lib.effects.error;
      return lib;
    }
    for (const auto& e : lib.effects.entries) lib.items.push_back({e.id, e.kind, e.about});
    std::vector<fs::path> scoreFiles;
    for (const auto& f : fs::directory_iterator(dataDir / "scores"))
      if (f.path().extension() == ".json") scoreFiles.push_back(f.path());
    // Directory iteration has no defined order, so sorting keeps the score order, and which bad
    // score is reported first, the same on every machine.
    std::sort(scoreFiles.begin(), scoreFiles.end());
    for (const auto& f : scoreFiles) {
      std::ifstream s(f);
      nlohmann::json doc = nlohmann::json::parse(s);
      const std::string name = doc.value("name", "");
      // A score without a name reads as "" and fails here too. The renderer builds the output file
      // name from this field.
      if (name != f.stem().string()) {
        lib.error = f.filename().string() + ": the score's name must match its file name";
        return lib;
      }
      // A score with no "output" counts as music; any value other than "Music" makes it ambience,
      // which goes to Sounds/ in mono.
      const bool music = doc.value("output", "Music") == "Music";
      lib.items.push_back({name, music ? SoundKind::Music : SoundKind::Ambience, doc.value("about", "")});
      lib.scores.push_back(std::move(doc));
    }
  } catch (const std::exception& ex) {
    // Malformed JSON and an absent scores directory both arrive here as exceptions.
    lib.error = ex.what();
    return lib;
  }
  std::set<std::string> seen;
  for (const auto& item : lib.items) {
    // Paths are compared, not ids: an effect and an ambience score with the same id collide in
    // Sounds/, while a music score may share an id with an effect.
    if (!seen.insert(item.relativePath()).second) {
      lib.error = "two entries make " + item.relativePath();
      return lib;
    }
    if (item.about.empty()) {
      lib.error = item.id + ": needs an 'about' line";
      return lib;
    }
  }
  std::sort(lib.items.begin(), lib.items.end(),
            [](const LibraryItem& a, const LibraryItem& b) { return a.relativePath() < b.relativePath(); });
  return lib;
}

namespace {

std::string fmt(const char* pattern, double a, double b, double c) {
  char buf[160];
  std::snprintf(buf, sizeof buf, pattern, a, b, c);
  return buf;
}

// Returns the reason a file fails, or an empty string; `summary` gets its measurements.
std::string checkFile(const LibraryItem& item, const fs::path& path, std::string& summary) {
  if (!fs::exists(path)) return "missing";
  std::string error;
  auto pcm = readOgg(path, error);
  if (!pcm) return error;
  const int wantChannels = item.kind == SoundKind::Music ? 2 : 1;
  if (pcm->sampleRate != kSampleRate) return "sample rate " + std::to_string(pcm->sampleRate) + ", not 44100";
  if (pcm->channels != wantChannels)
    return std::to_string(pcm->channels) + " channels, not " + (wantChannels == 1 ? "mono" : "stereo");
  const size_t frames = size_t(pcm->frames());
  const double seconds = double(frames) / kSampleRate;

  // Mix down to one channel of floats for the measurements.
  std::vector<float> x(frames);
  // The peak is taken per channel before mixing, since opposite left and right samples would
  // cancel in the mix and hide a loud one.
  int maxAbs = 0;
  for (size_t f = 0; f < frames; ++f) {
    float s = 0;
    for (int c = 0; c < wantChannels; ++c) {
      int v = pcm->samples[f * size_t(wantChannels) + size_t(c)];
      maxAbs = std::max(maxAbs, std::abs(v));
      s += float(v) / 32768.0f;
    }
    x[f] = s / float(wantChannels);
  }
  const double peakDb = gainToDb(float(maxAbs) / 32768.0f);
  const double rmsDb = gainToDb(rmsOf(x));
  // Filled before the limits are tested, so a file that fails one still reports its measurements;
  // earlier returns leave it empty.
  summary = fmt("%6.2f s  peak %6.1f dBFS  rms %6.1f dBFS", seconds, peakDb, rmsDb);

  const bool loop = item.kind != SoundKind::Effect;
  // These minimum lengths also guarantee that the sample accesses and the `frames - 1` below have
  // data to work on.
  if (item.kind == SoundKind::Effect && (seconds < 0.03 || seconds > 15)) return "length outside 0.03..15 s";
  if (item.kind == SoundKind::Ambience && (seconds < 4 || seconds > 120)) return "loop length outside 4..120 s";
  if (item.kind == SoundKind::Music && (seconds < 60 || seconds > 120)) return "track length outside 60..120 s";
  if (maxAbs >= 32767) return "clipped (samples at full scale)";
  if (peakDb > -0.5) return "too hot: peak above -0.5 dBFS";
  if (peakDb < -12) return "too quiet: peak below -12 dBFS";
  if (rmsDb < (loop ? -40 : -48)) return "nearly silent (rms " + std::to_string(int(rmsDb)) + " dBFS)";
  if (item.kind == SoundKind::Music && (rmsDb < -22 || rmsDb > -12)) return "music loudness outside -22..-12 dBFS rms";

  if (!loop) {
    // An effect must answer the tap at once and end at rest, or it clicks.
    const float audible = dbToGain(-30.0f);
    size_t first = 0;
    while (first < frames && std::fabs(x[first]) < audible) ++first;
    if (double(first) / kSampleRate > 0.25) return "starts late (more than 0.25 s of silence first)";
    if (std::fabs(x.back()) > 0.01f || std::fabs(x.front()) > 0.05f) return "does not start or end at rest";
  } else {
    // Joining the end to the start must not make a step bigger than the signal itself makes.
    std::vector<float> steps(frames - 1);
    for (size_t f = 1; f < frames; ++f) steps[f - 1] = std::fabs(x[f] - x[f - 1]);
    // Finds the 99.9th percentile without a full sort. A 4 s loop has 176399 steps, so index
    // 176222 is taken and the 176 steps after it, the sharpest ones, don't raise the limit.
    std::nth_element(steps.begin(), steps.begin() + ptrdiff_t(steps.size() * 999 / 1000), steps.end());
    const float typical = steps[steps.size() * 999 / 1000];
    const float seam = std::fabs(x.front() - x.back());
    // With a typical step of 0.01 the seam may reach 0.015. The 0.002 floor keeps very smooth
    // loops from failing over a tiny step.
    if (seam > std::max(typical * 1.5f, 0.002f))
      return fmt("clicks at the loop point (step %.4f, 99.9%% of steps below %.4f)", seam, typical, 0);
  }
  return "";
}

}  // namespace

// A failing file doesn't stop the run, so one pass reports them all. The command line picks the
// output stream by the "FAIL" prefix, so the two must change together.
CheckResult checkLibrary(const Library& lib, const fs::path& dir) {
  CheckResult result;
  for (const auto& item : lib.items) {
    std::string summary;
    const std::string reason = checkFile(item, dir / item.relativePath(), summary);
    if (reason.empty()) {
      result.lines.push_back("ok   " + item.relativePath() + "  " + summary);
    } else {
      ++result.failures;
      result.lines.push_back("FAIL " + item.relativePath() + ": " + reason +
                             (summary.empty() ? "" : "  (" + summary + ")"));
    }
  }
  return result;
}

}  // namespace soundgen
