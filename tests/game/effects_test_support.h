// A world with the engine and effect classes registered, a seeded random source, and recorders for the
// sound and level-shake hooks, for the scene effect tests.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/audio/sound_hook.h"
#include "game/scene/effects/level_hooks.h"
#include "game/scene/effects/register_effects.h"

namespace mwtest {

constexpr float kFrame = 1.0f / 60.0f;

struct SoundCall {
  std::string id;
  float volume;
  bool randomPitch;
};

struct ShakeCall {
  float time, scale, rotation, position, delay;
};

class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() {
    eng::registerEngineClasses(registry);
    mw::RegisterEffects(registry);
    world.setRegistry(&registry);
    eng::random().seed(20240611);
    mw::PlaySoundHook = [this](const std::string& id, float v, bool p) { sounds.push_back({id, v, p}); };
    mw::LevelExplodeHook = [this](float t, float s, float r, float p, float d) { shakes.push_back({t, s, r, p, d}); };
  }
  ~EffectsTest() override {
    mw::PlaySoundHook = nullptr;
    mw::LevelExplodeHook = nullptr;
  }

  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
  // Steps frame by frame, calling `probe` after each.
  void sample(int n, const std::function<void()>& probe) {
    for (int i = 0; i < n; ++i) {
      world.step(kFrame);
      probe();
    }
  }

  eng::Object* object(const std::string& name, eng::Object* parent = nullptr) {
    return world.createObject(name, parent);
  }
  // Adds a component whose fields are set before its awake hook runs, as the scene loader does.
  template <class T>
  T* attach(eng::Object* o, const std::function<void(T&)>& setup = {}) {
    auto c = std::make_unique<T>();
    if (setup) setup(*c);
    return static_cast<T*>(o->attachComponent(std::move(c)));
  }

  eng::ClassRegistry registry;
  eng::World world;
  std::vector<SoundCall> sounds;
  std::vector<ShakeCall> shakes;
};

// Number of times `values` rises above `threshold` (each pulse counted once).
inline int countRises(const std::vector<float>& values, float threshold) {
  int n = 0;
  bool above = false;
  for (float v : values) {
    if (!above && v > threshold) ++n;
    above = v > threshold;
  }
  return n;
}

}  // namespace mwtest
