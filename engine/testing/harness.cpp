/*
 * Starts a headless engine and steps it by hand. The input helpers pass pointer or back events to
 * the world's Input and then run frames, so the game sees a press and its release in different
 * frames. Log lines gather in logs_ through a listener that stays registered for the life of the
 * object.
 */
#include "engine/testing/harness.h"

#include <cstdlib>
#include <random>

#include "engine/app/script.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {

Harness::Harness(const HarnessOptions& o) {
  // Registered before the engine is created, so lines logged during init are kept, including the
  // failure line below.
  listener_ = addLogListener([this](std::string_view l) { logs_.emplace_back(l); });
  dataDir_ = o.dataDir;
  if (dataDir_.empty()) {
    std::random_device rd;
    dataDir_ =
        std::filesystem::temp_directory_path() / ("mirthwood-test-" + std::to_string(rd()) + std::to_string(rd()));
    ownsDataDir_ = true;
  }
  engine_ = std::make_unique<Engine>();
  EngineOptions eo;
  eo.headless = true;
  eo.width = o.width;
  eo.height = o.height;
  eo.seed = o.seed;
  eo.dataDir = dataDir_;
  eo.language = o.language;
  eo.drawEveryFrame = o.drawEveryFrame;
  eo.checkRedraw = o.checkRedraw;
  std::string error;
  if (!engine_->init(eo, error)) log("harness: engine did not start: " + error);
  std::vector<std::filesystem::path> roots = o.extraRoots;
  for (auto& r : Resources::roots()) roots.push_back(r);
  Resources::setRoots(roots);
}

Harness::~Harness() {
  // The engine goes first, while the listener and data folder still exist. The listener captures
  // this, so it must be removed before logs_ is destroyed.
  engine_.reset();
  removeLogListener(listener_);
  if (ownsDataDir_) {
    std::error_code ec;
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
  }
}

bool Harness::load(const std::string& scene, std::string* error) { return world().loadSceneNow(scene, error); }

void Harness::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->fixedFrame();
}

void Harness::seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

void Harness::tap(Vec2 p) {
  world().input().pointerMove(p);
  world().input().pointerDown(p);
  frames(1);
  world().input().pointerUp(p);
  frames(1);
}

bool Harness::tapObject(const std::string& path) {
  Object* o = world().find(path);
  if (!o) return false;
  auto p = ScriptRunner::screenPointOf(*engine_, *o);
  if (!p) return false;
  tap(*p);
  return true;
}

void Harness::drag(Vec2 from, Vec2 to, float s) {
  Input& in = world().input();
  in.pointerMove(from);
  in.pointerDown(from);
  frames(1);
  // Even a zero-length drag gets one move frame. For 0.1 s, n is 6: six moves, or 8 frames with
  // press and release.
  int n = std::max(1, static_cast<int>(std::lround(s * 60.0f)));
  for (int i = 1; i <= n; ++i) {
    in.pointerMove(lerp(from, to, static_cast<float>(i) / n));
    frames(1);
  }
  in.pointerUp(to);
  frames(1);
}

void Harness::back() {
  world().input().back();
  frames(1);
}

bool Harness::logged(std::string_view text) const {
  for (auto& l : logs_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace eng
