// The shipped sound library: the build renders it with tools/soundgen, and its check must hold the files to
// what a listener expects (present, audible, unclipped, right format, seamless loops).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/ogg.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGenerated = MIRTHWOOD_GENERATED_ASSETS;
const fs::path kSoundgen = fs::path(MIRTHWOOD_BINARY).parent_path() / "soundgen";

std::string quoted(const fs::path& p) {
  std::string out = "'";
  for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct RunResult {
  int status = -1;
  std::string output;
};

RunResult run(const std::string& args) {
  RunResult r;
  FILE* pipe = popen((quoted(kSoundgen) + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) r.output.append(buf, n);
  r.status = pclose(pipe);
  return r;
}

// Writes a file as the tool ships it: Ogg Vorbis from the tool's own encoder.
void writeOgg(const fs::path& path, const std::vector<float>& samples, int channels, int rate) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << soundgen::encodeOgg(samples, channels, rate, 1);
}

std::vector<float> tone(double seconds, float amp, double freq = 440, int channels = 1, int rate = 44100) {
  std::vector<float> s;
  const size_t n = size_t(seconds * rate);
  for (size_t i = 0; i < n; ++i) {
    // Faded ends, so only the fault a case is about can trip the check.
    float env = float(std::fmin(1.0, std::fmin(double(i), double(n - 1 - i)) / 200.0));
    for (int c = 0; c < channels; ++c) s.push_back(amp * env * float(std::sin(2 * M_PI * freq * double(i) / rate)));
  }
  return s;
}

// A scratch copy of the generated library: links to every file, so one case can spoil one of them.
fs::path scratchLibrary(const std::string& name) {
  // Unique per process: test runs from several build trees may share /tmp.
  fs::path dir = fs::temp_directory_path() / ("mirthwood-sound-check-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  for (const char* sub : {"Sounds", "Music"}) {
    fs::create_directories(dir / sub);
    for (const auto& f : fs::directory_iterator(kGenerated / sub))
      fs::create_symlink(f.path(), dir / sub / f.path().filename());
  }
  return dir;
}

}  // namespace

TEST(SoundLibrary, GeneratedLibraryPassesTheCheck) {
  ASSERT_TRUE(fs::exists(kSoundgen)) << kSoundgen;
  RunResult r = run("--check " + quoted(kGenerated));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("ok   Sounds/UIClick.ogg"), std::string::npos);
  int tracks = 0;
  for (const auto& f : fs::directory_iterator(kGenerated / "Music")) tracks += f.path().extension() == ".ogg";
  EXPECT_GE(tracks, 3);
}

TEST(SoundLibrary, CheckRejectsWhatAListenerWouldNot) {
  struct Case {
    const char* name;
    const char* file;
    std::function<void(const fs::path&)> spoil;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"missing", "Sounds/UIClick.ogg", [](const fs::path& p) { fs::remove(p); }, "FAIL Sounds/UIClick.ogg: missing"},
      {"silent", "Sounds/Click.ogg", [](const fs::path& p) { writeOgg(p, std::vector<float>(8820, 0.0f), 1, 44100); },
       "FAIL Sounds/Click.ogg: too quiet"},
      {"whisper", "Sounds/Woosh.ogg", [](const fs::path& p) { writeOgg(p, tone(0.3, 0.1f), 1, 44100); },
       "FAIL Sounds/Woosh.ogg: too quiet"},
      {"clipped", "Sounds/beep.ogg", [](const fs::path& p) { writeOgg(p, tone(0.3, 1.4f), 1, 44100); },
       "FAIL Sounds/beep.ogg: clipped"},
      {"rate", "Sounds/bubble.ogg", [](const fs::path& p) { writeOgg(p, tone(0.3, 0.7f, 440, 1, 22050), 1, 22050); },
       "FAIL Sounds/bubble.ogg: sample rate 22050"},
      {"stereo effect", "Sounds/wrong.ogg", [](const fs::path& p) { writeOgg(p, tone(0.3, 0.7f, 440, 2), 2, 44100); },
       "FAIL Sounds/wrong.ogg: 2 channels, not mono"},
      {"late start", "Sounds/uiBeep.ogg",
       [](const fs::path& p) {
         auto s = std::vector<float>(22050, 0.0f);
         auto t = tone(0.2, 0.7f);
         s.insert(s.end(), t.begin(), t.end());
         writeOgg(p, s, 1, 44100);
       },
       "FAIL Sounds/uiBeep.ogg: starts late"},
      {"loop click", "Sounds/fire.ogg",
       [](const fs::path& p) {
         // Stops a quarter period into a cycle, so the loop jumps from a crest back to zero.
         std::vector<float> s;
         for (size_t i = 0; i < 44100 * 5 + 50; ++i)
           s.push_back(0.5f * float(std::sin(2 * M_PI * 220 * double(i) / 44100)));
         writeOgg(p, s, 1, 44100);
       },
       "FAIL Sounds/fire.ogg: clicks at the loop point"},
      {"cut off", "Sounds/Use.ogg",
       [](const fs::path& p) {
         std::ifstream in(kGenerated / "Sounds/Use.ogg", std::ios::binary);
         std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         std::ofstream(p, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
       },
       "FAIL Sounds/Use.ogg: cut"},
      {"short track", "Music/Track01Mirthwood.ogg",
       [](const fs::path& p) { writeOgg(p, tone(10, 0.3f, 220, 2), 2, 44100); },
       "FAIL Music/Track01Mirthwood.ogg: track length"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = scratchLibrary("case");
    fs::remove(dir / c.file);
    c.spoil(dir / c.file);
    RunResult r = run("--check " + quoted(dir));
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("1 failed"), std::string::npos) << "only the spoiled file fails";
    fs::remove_all(dir);
  }
}

TEST(SoundLibrary, RenderingIsDeterministic) {
  // The same data must give the same bytes, so the shipped files only change when their data does.
  // A folder of this run's own: parallel runs of the suite on one machine must not share it.
  fs::path dir = fs::temp_directory_path() / ("mirthwood-sound-render-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  RunResult r = run("--out " + quoted(dir) + " --only UIClick --only fire --only growl");
  ASSERT_EQ(r.status, 0) << r.output;
  auto bytes = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  for (const char* id : {"UIClick", "fire", "growl"}) {
    std::string file = std::string("Sounds/") + id + ".ogg";
    std::string fresh = bytes(dir / file);
    EXPECT_GT(fresh.size(), 1000u) << id;
    EXPECT_EQ(fresh, bytes(kGenerated / file)) << id;
  }
  fs::remove_all(dir);
}
