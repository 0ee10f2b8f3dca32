#include "engine/app/engine.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>

#include "engine/app/main_loop.h"
#include "engine/audio/audio_device.h"
#include "engine/backends/display.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/input/collider.h"
#include "engine/media/font_library.h"
#include "engine/media/picture_cache.h"
#include "engine/media/text_renderer.h"
#include "engine/platform/analytics_sink.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/haptics.h"
#include "engine/platform/http.h"
#include "engine/platform/open_url.h"
#include "engine/platform/system_language.h"
#include "engine/render/camera.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite.h"

#ifdef __EMSCRIPTEN__
#include "engine/media/web_pictures.h"
extern "C" void mw_first_frame();
#endif

namespace eng {
namespace {
Engine* gCurrent = nullptr;
}

void registerEngineClasses(ClassRegistry& r) {
  r.add<Camera>("Camera");
  r.add<Sprite>("Sprite");
  r.add<LineRenderer>("LineRenderer");
  r.add<FilledMesh>("FilledMesh");
  r.add<ParticleEmitter>("ParticleEmitter");
  r.add<FrameAnimation>("FrameAnimation");
  r.add<BoxCollider>("BoxCollider");
  r.add<CircleCollider>("CircleCollider");
  r.add<PolygonCollider>("PolygonCollider");
  r.add<Canvas>("Canvas");
  r.add<HudRect>("HudRect");
  r.add<HudGroup>("HudGroup");
  r.add<HudImage>("HudImage");
  r.add<HudText>("HudText");
  r.add<HudButton>("HudButton");
}

Engine::Engine() : world_(std::make_unique<World>()) {
#ifdef __GLIBC__
  // Picture workers would each get a heap of their own, every one holding the megabytes of the rasters
  // it drew; two heaps keep the memory a level leaves reusable. (A low mmap threshold returns even more,
  // but doubles the start's cost in page faults.)
  mallopt(M_ARENA_MAX, 2);
#endif
  world_->setRegistry(&registry_);
  registerEngineClasses(registry_);
  loader_ = std::make_unique<SceneLoader>(registry_);
  world_->setSceneBuilder(loader_->builder());
}

Engine::~Engine() {
  if (gCurrent == this) gCurrent = nullptr;
  // The world goes first: its components may still talk to the devices while being destroyed.
  world_.reset();
  renderer_.reset();
  display_.reset();
  text_.reset();
  fonts_.reset();
  analytics_.reset();
  http_.reset();
  audio_.reset();
  haptics_.reset();
  if (sdlStarted_) SDL_Quit();
  if (diskCacheSet_) PictureCache::setDiskCache(std::nullopt);
}

Engine* Engine::current() { return gCurrent; }

std::filesystem::path Engine::cacheRoot() {
  // The base-directory convention: $XDG_CACHE_HOME when absolute, else ~/.cache.
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x && std::filesystem::path(x).is_absolute())
    return std::filesystem::path(x) / "mirthwood";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "mirthwood";
  return std::filesystem::temp_directory_path() / "mirthwood-cache";
}

DataFolder& Engine::dataFolder() { return DataFolder::app(); }

bool Engine::init(const EngineOptions& options, std::string& error) {
  options_ = options;
  gCurrent = this;
#ifdef __GLIBC__
  // Rasters and textures (a megabyte and up) get pages of their own, which go back to the system when
  // freed; by default glibc raises this threshold after the first large free, and keeps what was freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  Resources::setRoots(
      Resources::defaultRoots(options.exePath.empty() ? std::filesystem::path("mirthwood") : options.exePath));
  if (options.dataDir) DataFolder::setAppRoot(*options.dataDir);
  uint64_t seed =
      options.seed ? options.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  random().seed(seed);

  // With no one at the screen, links are logged and never opened.
  setUrlLaunching(!options.headless);
  if (options.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  display_ = options.headless ? openHeadless(options.width, options.height, error)
                              : openWindow({options.width, options.height, options.fullscreen, "Mirthwood"}, error);
  if (!display_) return false;
  world_->setScreenSize(display_->width(), display_->height());

  language_ = options.language.empty() ? systemLanguage() : options.language;
  fonts_ = std::make_unique<FontLibrary>(language_);
  text_ = std::make_unique<TextRenderer>(*fonts_);
  setHudTextRenderer(text_.get());
  renderer_ = std::make_unique<SdlRenderer>(display_->renderer(), text_.get());
  // A software surface keeps its pixels, so unchanged areas are not drawn again; headless frames wait
  // for their pictures so they are exact and repeatable, a window shows each picture once it is ready.
  renderer_->setRetainedSurface(display_->headless());
  renderer_->setWaitForPictures(display_->headless());
  renderer_->setCheckRedraw(options.checkRedraw);
  // Rasters are kept between runs beside the data (a given data folder keeps its own).
  diskCacheSet_ = true;
  PictureCache::setDiskCache(options.dataDir ? *options.dataDir / "cache" / "pictures" : cacheRoot() / "pictures");

  audio_ = openAudioDevice({options.headless, 48000});
  http_ = std::make_unique<Http>();
  if (options.recordHaptics || options.headless)
    haptics_ = std::make_unique<RecordingHaptics>();
  else
    haptics_ = std::make_unique<SdlHaptics>();
  analytics_ =
      std::make_unique<AnalyticsSink>(DataFolder::app(), http_.get(), AnalyticsSink::endpointFromEnvironment());

  world_->setInputStep([this] { world_->input().dispatch(*world_); });
  // Pictures follow scene loads at the end of the frame's step, once the scene has placed its camera.
  world_->addSceneLoadedListener([this](Scene&) { sceneLoaded_ = true; });
  return true;
}

bool Engine::holdingFrames() const {
#ifdef __EMSCRIPTEN__
  return webPicturesPending();
#else
  return false;
#endif
}

bool Engine::frame(float dt) {
#ifdef __EMSCRIPTEN__
  // The browser draws pictures asynchronously: while the pictures a new scene shows are being drawn, the
  // game waits (the last frame stays on the canvas) so play never stalls on a picture.
  if (webPicturesPending()) return !quitRequested_;
#endif
  if (!display_->pollEvents(world_->input())) quitRequested_ = true;
  world_->setScreenSize(display_->width(), display_->height());
  world_->step(dt);
  // A step may add or remove steps (an object created or destroyed by one).
  auto steps = frameSteps_;
  for (auto& [id, step] : steps)
    if (frameSteps_.count(id)) step(world_->deltaTime());
  audio_->update(world_->deltaTime());
  http_->poll();
  const bool draw = !display_->headless() || options_.drawEveryFrame;
  if (sceneLoaded_) {
    sceneLoaded_ = false;
    // The level left gives its pictures back; the new one's on screen are drawn now, on all cores, and
    // the rest on worker threads. Frames nobody looks at draw their pictures only when looked at.
    renderer_->releaseUnusedPictures(*world_);
#ifdef __GLIBC__
    // What the level left freed goes back to the system, not kept for the heap.
    malloc_trim(0);
#endif
    if (draw) renderer_->prefetch(*world_);
  }
#ifdef __EMSCRIPTEN__
  if (webPicturesPending()) return !quitRequested_;
#endif
  if (!draw) {
    renderer_->deferFrame(*world_);
  } else {
    renderer_->render(*world_);
    display_->present();
#ifdef __EMSCRIPTEN__
    if (!firstFrameShown_) {
      firstFrameShown_ = true;
      mw_first_frame();
    }
#endif
  }
  return !quitRequested_;
}

int Engine::addFrameStep(std::function<void(float)> step) {
  int id = nextFrameStep_++;
  frameSteps_[id] = std::move(step);
  return id;
}

void Engine::removeFrameStep(int id) { frameSteps_.erase(id); }

void Engine::run() {
  MainLoopOptions loop;
  loop.targetFrameRate = world_->clock().targetFrameRate;
  runMainLoop(
      loop, [this](float dt) { return frame(dt); }, nullptr);
}

bool Engine::screenshot(const std::filesystem::path& file) {
  auto img = renderer_->readPixels();
  if (!img) return false;
  if (!writePng(*img, file)) return false;
  log("screenshot " + file.string());
  return true;
}

}  // namespace eng
