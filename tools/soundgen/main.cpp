// soundgen: renders the game's sound library from its data, checks a rendered library, and prints the
// library's index.
//
//   soundgen --out DIR [--data DIR] [--soundfont FILE] [--jobs N] [--only ID]...
//   soundgen --check DIR [--data DIR]
//   soundgen --doc [--data DIR]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/soundgen/dsp.h"
#include "tools/soundgen/library.h"
#include "tools/soundgen/ogg.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

struct Options {
  fs::path data = SOUNDGEN_DATA_DIR;
  fs::path out, check;
  std::string soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  bool doc = false;
  int jobs = 0;
  std::set<std::string> only;
};

void usage() {
  std::cerr << "usage: soundgen --out DIR [--data DIR] [--soundfont FILE] [--jobs N] [--only ID]...\n"
               "       soundgen --check DIR [--data DIR]\n"
               "       soundgen --doc [--data DIR]\n";
}

bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--doc")
      o.doc = true;
    else if (a == "--data" && value(v))
      o.data = v;
    else if (a == "--out" && value(v))
      o.out = v;
    else if (a == "--check" && value(v))
      o.check = v;
    else if (a == "--soundfont" && value(v))
      o.soundfont = v;
    else if (a == "--only" && value(v))
      o.only.insert(v);
    else if (a == "--jobs" && value(v))
      o.jobs = std::max(1, std::atoi(v.c_str()));
    else
      return false;
  }
  return o.doc || !o.out.empty() || !o.check.empty();
}

int printDoc(const Library& lib) {
  const char* headings[] = {"Sound effects (Sounds/, mono)", "Ambience loops (Sounds/, mono, seamless)",
                            "Music (Music/, stereo, seamless)"};
  for (SoundKind kind : {SoundKind::Effect, SoundKind::Ambience, SoundKind::Music}) {
    std::cout << "\n## " << headings[int(kind)] << "\n\n| id | what it is and where it plays |\n|---|---|\n";
    for (const auto& item : lib.items)
      if (item.kind == kind) std::cout << "| `" << item.id << "` | " << item.about << " |\n";
  }
  return 0;
}

// What the game will hear must be what was rendered: the same number of frames, and the same loudness and
// peak within what Vorbis coding can change. Returns the difference, or an empty string.
std::string compareDecoded(const std::vector<float>& rendered, const std::string& bytes, int channels) {
  std::string error;
  auto pcm = eng::decodeOggVorbis(bytes, int64_t(rendered.size()), error);
  if (!pcm) return "does not decode: " + error;
  if (pcm->channels != channels || pcm->samples.size() != rendered.size())
    return "decodes to " + std::to_string(pcm->frames()) + " frames, " +
           std::to_string(rendered.size() / size_t(channels)) + " were rendered";
  std::vector<float> decoded(pcm->samples.size());
  float peakIn = 0, peakOut = 0;
  for (size_t i = 0; i < decoded.size(); ++i) {
    decoded[i] = float(pcm->samples[i]) / 32768.0f;
    peakIn = std::max(peakIn, std::fabs(std::clamp(rendered[i], -1.0f, 1.0f)));
    peakOut = std::max(peakOut, std::fabs(decoded[i]));
  }
  const float rmsChange = std::fabs(gainToDb(rmsOf(decoded)) - gainToDb(rmsOf(rendered)));
  const float peakChange = std::fabs(gainToDb(peakOut) - gainToDb(peakIn));
  if (rmsChange > 1.0f || peakChange > 2.0f) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "coding changes the level by %.2f dB rms, %.2f dB peak", rmsChange, peakChange);
    return buf;
  }
  return "";
}

// Coding moves a file a little: peaks can rise past where the limiter held them, and a short effect's
// first and last samples can ring instead of resting at zero. Returns the rendered samples adjusted so the decoded
// file keeps the levels and the quiet ending that were rendered, or nothing when no change is needed.
std::optional<std::vector<float>> adjustForCoding(const std::vector<float>& samples, const std::string& bytes,
                                                  int channels, bool loop) {
  std::string error;
  auto pcm = eng::decodeOggVorbis(bytes, int64_t(samples.size()), error);
  if (!pcm) return std::nullopt;
  float peakIn = 0, peakOut = 0;
  for (float v : samples) peakIn = std::max(peakIn, std::fabs(v));
  for (int16_t v : pcm->samples) peakOut = std::max(peakOut, std::abs(float(v)) / 32768.0f);
  std::vector<float> out = samples;
  bool changed = false;
  if (peakOut > dbToGain(-1.0f) && peakOut > peakIn) {
    for (float& v : out) v *= peakIn / peakOut;  // back under the ceiling the render aimed for
    changed = true;
  }
  const size_t last = pcm->samples.size() - size_t(channels);
  bool ringing = false;
  for (int c = 0; c < channels; ++c) ringing |= std::abs(pcm->samples[last + size_t(c)]) > 160;  // -46 dBFS
  if (!loop && ringing) {
    out.insert(out.end(), size_t(2048 * channels), 0.0f);  // a block of silence for the coding to settle in
    changed = true;
  }
  bool abrupt = false;
  for (int c = 0; c < channels; ++c) abrupt |= std::abs(pcm->samples[size_t(c)]) > 980;  // -30 dBFS
  if (!loop && abrupt) {
    // A 3 ms fade-in: the attack stays, the coding no longer smears it onto the first sample.
    const size_t fade = std::min<size_t>(128, out.size() / size_t(channels));
    for (size_t f = 0; f < fade; ++f)
      for (int c = 0; c < channels; ++c) out[f * size_t(channels) + size_t(c)] *= float(f) / float(fade);
    changed = true;
  }
  if (!changed) return std::nullopt;
  return out;
}

// Encodes, proves the round trip, and writes through a temporary name so a reader (or an interrupted build)
// never sees half a file.
void writeSound(const fs::path& path, const std::string& id, std::vector<float> samples, int channels, bool loop) {
  std::string bytes = encodeOgg(samples, channels, kSampleRate, uint32_t(hashName(id.c_str())));
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto adjusted = adjustForCoding(samples, bytes, channels, loop);
    if (!adjusted) break;
    samples = std::move(*adjusted);
    bytes = encodeOgg(samples, channels, kSampleRate, uint32_t(hashName(id.c_str())));
  }
  if (std::string bad = compareDecoded(samples, bytes, channels); !bad.empty())
    throw std::runtime_error(path.filename().string() + ": " + bad);
  fs::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + tmp.string());
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) throw std::runtime_error("cannot write " + path.string() + ": " + ec.message());
}

int generate(const Library& lib, const Options& o) {
  const auto started = std::chrono::steady_clock::now();
  std::error_code ec;
  fs::create_directories(o.out / "Sounds", ec);
  fs::create_directories(o.out / "Music", ec);
  if (ec) {
    std::cerr << "soundgen: cannot create " << o.out << ": " << ec.message() << "\n";
    return 1;
  }
  auto wanted = [&](const std::string& id) { return o.only.empty() || o.only.count(id); };
  std::mutex report;
  std::atomic<int> failures{0};

  // Music renders on one thread with the one soundfont while the effects share the others.
  std::thread music([&] {
    bool any = false;
    for (const auto& doc : lib.scores) any |= wanted(doc.value("name", ""));
    if (!any) return;
    MusicRenderer renderer(o.soundfont);
    if (!renderer.ok()) {
      std::lock_guard lock(report);
      std::cerr << "soundgen: cannot load the soundfont " << o.soundfont << "\n";
      ++failures;
      return;
    }
    for (const auto& doc : lib.scores) {
      if (!wanted(doc.value("name", ""))) continue;
      try {
        Score score = arrangeScore(doc);
        auto samples = renderer.render(score);
        const bool stereo = score.kind == SoundKind::Music;
        writeSound(o.out / (stereo ? "Music" : "Sounds") / (score.name + ".ogg"), score.name, std::move(samples),
                   stereo ? 2 : 1, true);
      } catch (const std::exception& ex) {
        std::lock_guard lock(report);
        std::cerr << "soundgen: " << ex.what() << "\n";
        ++failures;
      }
    }
  });

  std::atomic<size_t> next{0};
  const auto& entries = lib.effects.entries;
  auto worker = [&] {
    for (size_t i; (i = next++) < entries.size();) {
      const auto& e = entries[i];
      if (!wanted(e.id)) continue;
      try {
        auto samples = renderEffect(e);
        writeSound(o.out / "Sounds" / (e.id + ".ogg"), e.id, std::move(samples), 1, e.kind != SoundKind::Effect);
      } catch (const std::exception& ex) {
        std::lock_guard lock(report);
        std::cerr << "soundgen: " << ex.what() << "\n";
        ++failures;
      }
    }
  };
  int jobs = o.jobs > 0 ? o.jobs : int(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (int j = 1; j < jobs; ++j) workers.emplace_back(worker);
  worker();
  for (auto& w : workers) w.join();
  music.join();

  // Files of ids that no longer exist would ship as stray sounds; the two folders are ours alone.
  if (o.only.empty()) {
    std::set<std::string> keep;
    for (const auto& item : lib.items) keep.insert(item.relativePath());
    for (const char* sub : {"Sounds", "Music"})
      for (const auto& f : fs::directory_iterator(o.out / sub))
        if (!keep.count(std::string(sub) + "/" + f.path().filename().string())) fs::remove(f.path(), ec);
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, "soundgen: %zu sounds in %s in %.1f s\n", lib.items.size(), o.out.string().c_str(), secs);
  return failures > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parseArgs(argc, argv, o)) {
    usage();
    return 2;
  }
  Library lib = loadLibrary(o.data);
  if (!lib.error.empty()) {
    std::cerr << "soundgen: " << lib.error << "\n";
    return 1;
  }
  if (o.doc) return printDoc(lib);
  if (!o.out.empty()) {
    int rc = generate(lib, o);
    if (rc != 0 || !o.only.empty()) return rc;
    if (o.check.empty()) o.check = o.out;  // every full build proves what it made
  }
  CheckResult result = checkLibrary(lib, o.check);
  for (const auto& line : result.lines)
    if (line.rfind("FAIL", 0) == 0)
      std::cerr << line << "\n";
    else
      std::cout << line << "\n";
  std::fprintf(stderr, "soundgen: checked %zu files, %d failed\n", lib.items.size(), result.failures);
  return result.failures > 0 ? 1 : 0;
}
