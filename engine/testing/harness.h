// A headless engine for tests and tools: fixed 60 Hz frames, taps and drags at screen points or objects,
// and every log line kept.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"

namespace eng {

struct HarnessOptions {
  int width = 1280;
  int height = 720;
  uint64_t seed = 1;
  std::filesystem::path dataDir;                  // empty: a fresh temporary folder
  std::vector<std::filesystem::path> extraRoots;  // searched before the game's assets
  std::string language = "English";
  bool drawEveryFrame = false;  // normally only frames whose pixels are read are drawn
  bool checkRedraw = false;     // compare partial redraws with full ones (log lines)
};

class Harness {
 public:
  explicit Harness(const HarnessOptions& options = {});
  ~Harness();

  Engine& engine() { return *engine_; }
  World& world() { return engine_->world(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  bool load(const std::string& scene, std::string* error = nullptr);
  void frames(int n = 1);
  void seconds(float s);
  // Press and release with a frame in between, then one more frame for the release.
  void tap(Vec2 screen);
  bool tapObject(const std::string& objectPath);
  void drag(Vec2 from, Vec2 to, float seconds);
  void back();

  const std::vector<std::string>& logs() const { return logs_; }
  bool logged(std::string_view text) const;
  void clearLogs() { logs_.clear(); }

 private:
  std::unique_ptr<Engine> engine_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::vector<std::string> logs_;
  int listener_ = 0;
};

}  // namespace eng
