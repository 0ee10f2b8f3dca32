// Level 2's own scene under the framework fixture's HUD (camera, inventory bar), seen through the game's
// camera for story levels, with a sound player whose effects can be counted.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/resources.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "game/app/camera_manager.h"
#include "game/audio/sounds.h"
#include "game/levels/level02/level2.h"
#include "game/levels/level02/register_level02.h"
#include "game/scene/effects/register_effects.h"
#include "game/scene/register_motion.h"
#include "game/services/analytics_manager.h"
#include "tests/engine/audio_test_support.h"
#include "tests/game/framework_fixture.h"

namespace mwtest {

// The effects Level 2's tests listen for, long enough that every play keeps its own channel.
inline std::filesystem::path Level2SoundRoot() {
  static audiotest::ScratchDir dir;
  static bool written = false;
  if (!written) {
    for (const char* id : {"ballHit", "Woosh", "scratch", "unlock", "gateOpenSmall"})
      audiotest::writeFile(dir.path() / "Sounds" / (std::string(id) + ".wav"),
                           audiotest::wav16(audiotest::sine16(440, 0.3f, 30.0f, 8000), 1, 8000));
    written = true;
  }
  return dir.path();
}

struct Level2Fixture : FrameworkTest {
  Level2Fixture() {
    mw::RegisterLevel2Classes(h.engine().registry());
    mw::RegisterEffects(h.engine().registry());
    mw::RegisterMotionClasses(h.engine().registry());
    mw::AnalyticsManager::Init();
    // Ahead of the game's own sounds, so every play of these keeps its channel.
    auto roots = eng::Resources::roots();
    roots.insert(roots.begin(), Level2SoundRoot());
    eng::Resources::setRoots(roots);
  }

  bool LoadLevel2() {
    auto text = eng::Resources::readText("scenes/Level2.json");
    EXPECT_TRUE(text) << "no Level2 scene";
    if (!text) return false;
    eng::Json objects = eng::Json::parse(*text)["objects"];
    sounds_ = h.world().createObject("Sounds")->addComponent<mw::Sounds>();
    sounds_->Init();
    if (!Load(objects.dump())) return false;
    if (eng::Object* cam = find("Camera")) {
      cam->setLocalPosition(mw::CameraManager::cameraGamePosition);
      cam->getComponent<eng::Camera>()->orthographicSize = mw::CameraManager::gameCameraSize;
    }
    return true;
  }

  mw::Level2* level2() const { return dynamic_cast<mw::Level2*>(mw::Level::instance); }

  // The volumes the effect has been played at so far, in the order of the channels.
  std::vector<float> volumesOf(const std::string& id) const {
    std::vector<float> out;
    for (auto& c : sounds_->efxSources)
      if (c.clip() && c.clip()->name() == id) out.push_back(c.volume());
    return out;
  }

  // Where the object is on screen (its collider's centre).
  eng::Vec2 screenOfObject(const std::string& path) const {
    eng::Object* o = find(path);
    const eng::Camera* cam = eng::Camera::main(h.world());
    if (!o || !cam) return {};
    eng::Vec2 wp = o->position().xy();
    if (auto* c = o->getComponent<eng::Collider>()) wp = c->worldBounds().center();
    return cam->worldToScreen({wp.x, wp.y, 0});
  }

 private:
  mw::Sounds* sounds_ = nullptr;
};

}  // namespace mwtest
