// The game's performance figures against their goals: for the start screen, the intro and some levels
// (Level 1 and Level 9 unless told) at 720p and 1080p, the frame split into logic, world and HUD drawing,
// the level switch, the cold start and the peak memory, each with its ratio to the goal. Every case runs
// in a process of its own (a peak and a cold start belong to one process), headless, with every frame
// drawn on the software renderer, as a phone without a GPU path would.
//
//   build/game_bench [--sizes 1280x720,1920x1080] [--frames 120] [--levels 1,9 | 1-15]
//
// Run it from the release build on a quiet machine; figures vary with load, ratios much less.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/scene.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/main_root.h"
#include "game/progress/save_load.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The goals of the table.
constexpr double kLogicGoalMs = 0.5;
constexpr double kFrameGoalMs = 8.0;
constexpr double kSwitchGoalMs = 150;
constexpr double kStartGoalMs = 400;
constexpr double kMemoryGoalMiB = 150;

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double residentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
double peakMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// One case, in this process: prints "RESULT key=value ..." on stdout.
int RunCase(const std::string& name, int w, int h, const fs::path& data, int frames, const char* exe) {
  const auto launched = Clock::now();
  eng::Engine engine;
  mw::RegisterGameClasses(engine.registry());
  mw::ConnectGameHooks();
  eng::EngineOptions eo;
  eo.headless = true;
  eo.drawEveryFrame = true;
  eo.width = w;
  eo.height = h;
  eo.dataDir = data;
  eo.seed = 7;
  eo.language = "English";
  eo.exePath = exe;
  std::string error;
  if (!engine.init(eo, error)) {
    std::fprintf(stderr, "game_bench: %s\n", error.c_str());
    return 1;
  }
  const auto inited = Clock::now();
  int loads = 0;
  engine.world().addSceneLoadedListener([&](eng::Scene&) { ++loads; });
  if (!engine.world().loadSceneNow("Main", &error)) {
    std::fprintf(stderr, "game_bench: %s\n", error.c_str());
    return 1;
  }
  std::map<std::string, double> out;
  const auto loaded = Clock::now();
  auto frame = [&] { engine.frame(engine.world().clock().fixedStep()); };
  frame();
  out["start"] = ms(launched, Clock::now());
  // Where the start goes: the engine and devices, the main scene's load, its first frame.
  out["start_engine"] = ms(launched, inited);
  out["start_scene"] = ms(inited, loaded);
  if (name == "prepare") {
    mw::SaveLoad::Save();  // a save: later runs open on the start screen
    std::printf("RESULT prepared=1\n");
    return 0;
  }

  // Frames until a scene loads (the intro on a first run, or the level asked for), timing the frame
  // in which it loads: the load, its pictures and its first drawing.
  auto awaitLoad = [&](int level) {
    if (level >= 0) mw::Game::instance->GotoLevel(level);
    const int before = loads;
    for (int i = 0; i < 60 * 10; ++i) {
      auto t = Clock::now();
      frame();
      if (loads != before) return ms(t, Clock::now());
    }
    return -1.0;
  };
  auto settle = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
  };
  if (name == "intro") {
    out["switch"] = awaitLoad(-1);
    settle(2.5f);
  } else if (name.rfind("level", 0) == 0) {
    settle(1.5f);
    out["switch"] = awaitLoad(std::atoi(name.c_str() + 5));
    settle(4);
  } else if (name == "cycle") {
    settle(1.5f);
    int n = 0;
    for (int level : {1, 9, 1, 9}) {
      out["switch" + std::to_string(++n)] = awaitLoad(level);
      settle(3);
      out["peak" + std::to_string(n)] = peakMiB();
      out["now" + std::to_string(n)] = residentMiB();
    }
    std::printf("RESULT");
    for (auto& [k, v] : out) std::printf(" %s=%.2f", k.c_str(), v);
    std::printf("\n");
    return 0;
  } else {
    settle(2.5f);
  }

  // The frames: logic is the step; the renderer times its world, HUD and overlay drawing. Measured with
  // partial redraws (what a software surface does) and with every frame drawn in full.
  auto& r = engine.renderer();
  for (int full = 0; full < 2; ++full) {
    r.setRetainedSurface(full == 0);
    std::vector<double> logic, world, hud, total;
    for (int i = 0; i < frames; ++i) {
      auto t = Clock::now();
      engine.world().step(engine.world().clock().fixedStep());
      auto stepped = Clock::now();
      r.render(engine.world());
      auto drawn = Clock::now();
      logic.push_back(ms(t, stepped));
      world.push_back(r.lastFrameTimes().world);
      hud.push_back(r.lastFrameTimes().hud + r.lastFrameTimes().overlays);
      total.push_back(ms(t, drawn));
    }
    std::string p = full ? "full_" : "";
    out[p + "logic"] = median(logic);
    out[p + "world"] = median(world);
    out[p + "hud"] = median(hud);
    out[p + "frame"] = median(total);
  }
  out["peak"] = peakMiB();
  out["resident"] = residentMiB();
  out["textures"] = static_cast<double>(r.textureBytes()) / (1024.0 * 1024.0);
  std::printf("RESULT");
  for (auto& [k, v] : out) std::printf(" %s=%.3f", k.c_str(), v);
  std::printf("\n");
  return 0;
}

std::map<std::string, double> Spawn(const std::string& exe, const std::vector<std::string>& args) {
  std::string cmd = "'" + exe + "'";
  for (auto& a : args) cmd += " '" + a + "'";
  cmd += " 2>/dev/null";  // the game's log
  std::map<std::string, double> r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char line[4096];
  while (std::fgets(line, sizeof line, p)) {
    std::string s(line);
    if (s.rfind("RESULT", 0) != 0) continue;
    std::istringstream in(s.substr(6));
    std::string kv;
    while (in >> kv)
      if (auto eq = kv.find('='); eq != std::string::npos) r[kv.substr(0, eq)] = std::atof(kv.c_str() + eq + 1);
  }
  pclose(p);
  return r;
}

// "1,9" or "1-15" or "1-3,9": the story levels to measure.
bool ParseLevels(const std::string& text, std::vector<int>& out) {
  std::vector<int> levels;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    int a = 0, b = 0;
    char dash = 0;
    std::istringstream p(part);
    if (!(p >> a)) return false;
    b = a;
    if (p >> dash && (dash != '-' || !(p >> b))) return false;
    if (a < 1 || b > 15 || a > b) return false;
    for (int l = a; l <= b; ++l) levels.push_back(l);
  }
  if (levels.empty()) return false;
  out = levels;
  return true;
}

std::string Ratio(double value, double goal) {
  char b[64];
  std::snprintf(b, sizeof b, "%8.2f (%5.2fx)", value, value / goal);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string sizes = "1280x720,1920x1080";
  std::vector<int> levels = {1, 9};
  int frames = 120;
  std::string caseName, data;
  int w = 1280, h = 720;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--sizes")
      sizes = args[i + 1];
    else if (args[i] == "--frames")
      frames = std::max(10, std::atoi(args[i + 1].c_str()));
    else if (args[i] == "--case")
      caseName = args[i + 1];
    else if (args[i] == "--data")
      data = args[i + 1];
    else if (args[i] == "--size")
      std::sscanf(args[i + 1].c_str(), "%dx%d", &w, &h);
    else if (args[i] == "--levels" && ParseLevels(args[i + 1], levels))
      continue;
    else {
      std::fprintf(stderr, "usage: game_bench [--sizes WxH,WxH] [--frames N] [--levels 1,9|1-15]\n");
      return 2;
    }
  }
  if (!caseName.empty()) return RunCase(caseName, w, h, data, frames, argv[0]);

  const std::string exe = fs::canonical("/proc/self/exe").string();
  const fs::path root = fs::temp_directory_path() / ("mirthwood-bench-" + std::to_string(::getpid()));
  // A data folder with a save and nothing else (no raster cache): the start screen, cold.
  auto withSave = [&](const std::string& tag, int w, int h) {
    fs::path d = root / tag;
    fs::remove_all(d);
    fs::create_directories(d);
    Spawn(exe, {"--case", "prepare", "--size", std::to_string(w) + "x" + std::to_string(h), "--data", d.string()});
    fs::remove_all(d / "cache");
    return d;
  };
  std::printf(
      "goals: logic <= %.1f ms, frame <= %.0f ms, level switch <= %.0f ms, cold start <= %.0f ms, "
      "peak <= %.0f MiB; each figure is followed by (its ratio to the goal)\n",
      kLogicGoalMs, kFrameGoalMs, kSwitchGoalMs, kStartGoalMs, kMemoryGoalMiB);
  std::printf(
      "frame: logic + world + HUD with partial redraws; full: the same frame drawn in full; textures: MiB of "
      "textures at the end\n\n");
  std::printf("%-10s %-9s %17s %17s %9s %9s %17s %17s %17s %17s %17s %9s\n", "scene", "size", "logic ms", "frame ms",
              "world", "HUD", "full frame ms", "switch ms", "start ms", "warm start ms", "peak MiB", "textures");
  std::vector<std::string> scenes = {"start", "intro"};
  for (int level : levels) scenes.push_back("level" + std::to_string(level));
  std::istringstream list(sizes);
  std::string size;
  while (std::getline(list, size, ',')) {
    int sw = 0, sh = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &sw, &sh) != 2) continue;
    for (const std::string& sceneName : scenes) {
      const char* scene = sceneName.c_str();
      fs::path d;
      if (std::string(scene) == "intro") {
        d = root / "intro";
        fs::remove_all(d);
        fs::create_directories(d);
      } else {
        d = withSave(scene, sw, sh);
      }
      auto r = Spawn(exe, {"--case", scene, "--size", size, "--data", d.string(), "--frames", std::to_string(frames)});
      // The same again with the raster cache the first run left: a later start.
      auto warm = Spawn(exe, {"--case", scene, "--size", size, "--data", d.string(), "--frames", "10"});
      if (r.empty()) {
        std::printf("%-10s %-9s failed\n", scene, size.c_str());
        continue;
      }
      std::string sw_ = r.count("switch") ? Ratio(r["switch"], kSwitchGoalMs) : "               -";
      std::printf("%-10s %-9s %s %s %9.2f %9.2f %s %s %s %s %s %9.1f\n", scene, size.c_str(),
                  Ratio(r["logic"], kLogicGoalMs).c_str(), Ratio(r["frame"], kFrameGoalMs).c_str(), r["world"],
                  r["hud"], Ratio(r["full_frame"], kFrameGoalMs).c_str(), sw_.c_str(),
                  Ratio(r["start"], kStartGoalMs).c_str(), Ratio(warm["start"], kStartGoalMs).c_str(),
                  Ratio(r["peak"], kMemoryGoalMiB).c_str(), r["textures"]);
      std::fflush(stdout);
    }
    fs::path d = withSave("cycle", sw, sh);
    auto c = Spawn(exe, {"--case", "cycle", "--size", size, "--data", d.string()});
    std::printf(
        "levels 1, 9, 1, 9 at %s: peak %.0f, %.0f, %.0f, %.0f MiB; resident after each %.0f, %.0f, %.0f, %.0f "
        "MiB; switches %.0f, %.0f, %.0f, %.0f ms\n",
        size.c_str(), c["peak1"], c["peak2"], c["peak3"], c["peak4"], c["now1"], c["now2"], c["now3"], c["now4"],
        c["switch1"], c["switch2"], c["switch3"], c["switch4"]);
    std::fflush(stdout);
  }
  fs::remove_all(root);
  return 0;
}
