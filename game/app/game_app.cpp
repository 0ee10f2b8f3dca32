#include "game/app/game_app.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/app/main_loop.h"
#include "engine/app/script.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/open_url.h"
#include "game/app/authoring_overlay.h"
#include "game/app/autoplay.h"
#include "game/app/gallery.h"
#include "game/app/game.h"
#include "game/app/main_root.h"
#include "game/audio/sound_hook.h"
#include "game/audio/sounds.h"
#include "game/levels/register_levels.h"
#include "game/scene/effects/level_hooks.h"
#include "game/scene/effects/register_effects.h"
#include "game/scene/level.h"
#include "game/scene/register_framework.h"
#include "game/scene/register_hud.h"
#include "game/scene/register_motion.h"
#include "game/ui/promo.h"
#include "game/ui/register_menus.h"

namespace mw {

void RegisterGameClasses(eng::ClassRegistry& registry) {
  registry.add<Main>("Main");
  registry.add<Game>("Game");
  registry.add<Sounds>("Sounds");
  registry.add<Promo>("Promo");
  RegisterFrameworkClasses(registry);
  RegisterMotionClasses(registry);
  RegisterHudClasses(registry);
  RegisterMenuClasses(registry);
  RegisterEffects(registry);
  RegisterLevelClasses(registry);
}

void ConnectGameHooks() {
  // Effects reach the sound player and the level through hooks, so they build without either.
  PlaySoundHook = [](const std::string& id, float volume, bool randomPitch) { Sounds::Play(id, volume, randomPitch); };
  LevelExplodeHook = [](float time, float scale, float rotation, float position, float delay) {
    if (Level::instance) Level::instance->Explode(time, scale, rotation, position, delay);
  };
}

int CheckScenes(eng::Engine& engine) {
  int problems = 0;
  auto names = eng::SceneLoader::sceneNames();
  for (const auto& name : names) {
    eng::ValidationReport report;
    auto scene = engine.loader().build(engine.world(), name, report);
    for (auto& e : report.errors()) {
      std::fprintf(stderr, "%s\n", e.c_str());
      ++problems;
    }
  }
  std::fprintf(stderr, "checked %zu scene documents: %d problem%s\n", names.size(), problems, problems == 1 ? "" : "s");
  return problems;
}

namespace {

// Everything one run of the game holds. It lives on the heap: in a browser the frames go on after the call
// that started them has returned to the page.
struct GameRun {
  Options options;
  std::chrono::steady_clock::time_point launched;
  eng::Engine engine;
  std::unique_ptr<eng::ScriptRunner> script;
  std::unique_ptr<Autoplay> autoplay;
#if MIRTHWOOD_AUTHORING
  std::unique_ptr<AuthoringOverlay> authoring;
#endif
  int frame = 0;
  int exitCode = 0;

  // One frame: the script's and the autoplay's input, then the engine's frame. False ends the run.
  bool step(float dt) {
    const Options& o = options;
    // While the engine waits for a scene's pictures, the script and the autoplay wait with it.
    if (engine.holdingFrames()) return engine.frame(dt);
    if (script && !script->beforeFrame(dt) && (script->finished() || script->failure())) {
      if (o.frames < 0 || script->failure() || script->quitRequested()) return false;
    }
    if (autoplay) {
      if (auto code = autoplay->beforeFrame()) {
        exitCode = *code;
        return false;
      }
    }
    if (!engine.frame(dt)) return false;
    ++frame;
    if (frame == 1)
      eng::log("first frame after " +
               std::to_string(
                   std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - launched)
                       .count()) +
               " ms");
    if (o.frames >= 0 && frame >= o.frames) return false;
    if (o.headless && !script && !autoplay && o.frames < 0) return false;
    return true;
  }

  // What the run ends with: the screenshot asked for, and the exit code.
  int finish() {
    const Options& o = options;
    if (o.screenshot && !engine.screenshot(*o.screenshot)) {
      std::fprintf(stderr, "mirthwood: could not write %s\n", o.screenshot->c_str());
      return 1;
    }
    if (script && script->failure()) return 1;
    if (autoplay && o.frames >= 0 && frame >= o.frames) {
      eng::log("autoplay: the frame limit came before the level's end");
      return 1;
    }
    return exitCode;
  }
};

}  // namespace

int RunGame(const Options& o, const std::string& exePath) {
  const auto launched = std::chrono::steady_clock::now();
  // The gallery starts an engine of its own for each screen size.
  if (o.gallery) return RunGallery(o.galleryOptions, exePath);
  auto run = std::make_shared<GameRun>();
  run->options = o;
  run->launched = launched;
  eng::Engine& engine = run->engine;
  RegisterGameClasses(engine.registry());
  ConnectGameHooks();
  eng::EngineOptions eo;
  eo.headless = o.headless || o.checkScenes;
  eo.width = o.width;
  eo.height = o.height;
  eo.fullscreen = o.fullscreen;
  eo.dataDir = o.dataDir;
  eo.seed = o.seed;
  eo.language = o.language;
  eo.exePath = exePath;
  eo.drawEveryFrame = o.drawEveryFrame;
  eo.checkRedraw = o.checkRedraw;
  std::string error;
  if (!engine.init(eo, error)) {
    if (!eo.headless)
      std::fprintf(stderr,
                   "mirthwood: cannot open a window (%s). Run with --headless, or under a virtual display "
                   "(xvfb-run ./mirthwood).\n",
                   error.c_str());
    else
      std::fprintf(stderr, "mirthwood: cannot start: %s\n", error.c_str());
    return 1;
  }
  if (o.checkScenes) return CheckScenes(engine) == 0 ? 0 : 1;

  if (o.script) {
    std::ifstream in(*o.script);
    if (!in) {
      std::fprintf(stderr, "mirthwood: cannot read script %s\n", o.script->c_str());
      return 2;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    run->script = std::make_unique<eng::ScriptRunner>(engine);
    if (!run->script->load(text, o.script->string(), error)) {
      std::fprintf(stderr, "mirthwood: %s\n", error.c_str());
      return 2;
    }
    // A replay taps what it was told to, even in a window: its links are logged, never opened.
    eng::setUrlLaunching(false);
  }

  Main::forcedLevel = o.level;
  if (o.autoplay) run->autoplay = std::make_unique<Autoplay>(engine);
#if MIRTHWOOD_AUTHORING
  // Developer builds of the desktop game: F2 shows the colliders and what is under the pointer.
  if (!o.headless) run->authoring = std::make_unique<AuthoringOverlay>(engine);
#endif
  if (eng::Resources::find("scenes/Main", {".json"})) {
    if (!engine.world().loadSceneNow("Main", &error)) {
      std::fprintf(stderr, "mirthwood: the main scene is broken:\n%s\n", error.c_str());
      return 1;
    }
  }

  // Headless runs advance by the fixed step, so a replay is exact; a window follows real time.
  eng::MainLoopOptions loop;
  loop.fixedStep = o.headless;
#ifdef __EMSCRIPTEN__
  // A replay in the page steps by the fixed step too, so it plays exactly as it does headless, whatever
  // the browser's frame rate.
  loop.fixedStep = o.headless || o.script.has_value();
#endif
  loop.step = engine.world().clock().fixedStep();
  return eng::runMainLoop(
      loop, [run](float dt) { return run->step(dt); }, [run] { return run->finish(); });
}

}  // namespace mw
