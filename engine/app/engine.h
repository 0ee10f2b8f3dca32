// The engine put together: world, display, renderer, fonts, audio, HTTP, haptics, analytics and the
// data folder, with one call per frame. The executable, the tools and the tests all start one of these.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/registry.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace eng {

class Display;
class SdlRenderer;
class FontLibrary;
class TextRenderer;
class AudioDevice;
class Http;
class HapticsDevice;
class AnalyticsSink;
class DataFolder;

struct EngineOptions {
  bool headless = false;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::optional<std::filesystem::path> dataDir;  // default: the XDG data folder
  uint64_t seed = 0;                             // 0: from the clock
  std::string language;                          // empty: the system language
  std::filesystem::path exePath;                 // to find the assets
  bool recordHaptics = false;                    // a recording fake instead of the device
  // Headless frames are normally drawn only when someone looks at them (a screenshot, a pixel read);
  // this draws every one, as a window does (random-input runs, benchmarks).
  bool drawEveryFrame = false;
  // Debug: every partially redrawn frame is compared with a full redraw, pixel for pixel (log lines).
  bool checkRedraw = false;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Opens the display and the devices; false with `error` when the display cannot be opened.
  bool init(const EngineOptions& options, std::string& error);

  World& world() { return *world_; }
  ClassRegistry& registry() { return registry_; }
  SceneLoader& loader() { return *loader_; }
  Display& display() { return *display_; }
  SdlRenderer& renderer() { return *renderer_; }
  FontLibrary& fonts() { return *fonts_; }
  TextRenderer& text() { return *text_; }
  AudioDevice& audio() { return *audio_; }
  Http& http() { return *http_; }
  HapticsDevice& haptics() { return *haptics_; }
  AnalyticsSink& analytics() { return *analytics_; }
  DataFolder& dataFolder();
  const EngineOptions& options() const { return options_; }
  const std::string& language() const { return language_; }

  // One frame of dt seconds: platform events, the world step, audio, HTTP results, drawing. False once
  // the player asked to quit (or quit() was called).
  bool frame(float dt);
  // True while a new scene's pictures are still being drawn by the browser (web build): frames then do
  // nothing, so what drives input by game time (scripts, autoplay) waits too.
  bool holdingFrames() const;
  // Headless runs advance by the fixed 60 Hz step.
  bool fixedFrame() { return frame(1.0f / 60.0f); }
  // Frames in real time at the target rate until quit (runMainLoop: in a browser the call does not return,
  // so the engine must then outlive it).
  void run();
  void quit() { quitRequested_ = true; }
  bool screenshot(const std::filesystem::path& file);

  // Runs every frame after the world's step and before drawing, whether or not the frame is drawn, so
  // state that advances with the frames (the fade's alpha) never lives in drawing code.
  int addFrameStep(std::function<void(float dt)> step);
  void removeFrameStep(int id);

  // The running engine, for the few services the game reaches without a component (static classes).
  static Engine* current();
  // The folder for caches that may be deleted at any time (rasters).
  static std::filesystem::path cacheRoot();

 private:
  EngineOptions options_;
  ClassRegistry registry_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneLoader> loader_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<Http> http_;
  std::unique_ptr<HapticsDevice> haptics_;
  std::unique_ptr<AnalyticsSink> analytics_;
  std::string language_;
  std::map<int, std::function<void(float)>> frameSteps_;
  int nextFrameStep_ = 1;
  bool sceneLoaded_ = false;
  bool diskCacheSet_ = false;
  bool quitRequested_ = false;
  bool sdlStarted_ = false;
  bool firstFrameShown_ = false;  // the page is told once (web build)
};

// Registers the engine's own component classes (sprites, colliders, camera, HUD) with the registry.
void registerEngineClasses(ClassRegistry& registry);

}  // namespace eng
