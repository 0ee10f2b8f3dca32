// Level 5's own scene under the framework fixture's HUD (camera, inventory bar), seen through the game's
// camera for story levels, with a sound player whose effects can be counted.
#pragma once
#include <string>

#include "engine/core/resources.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "game/app/camera_manager.h"
#include "game/audio/sounds.h"
#include "game/levels/level05/level5.h"
#include "game/levels/level05/register_level05.h"
#include "game/scene/effects/register_effects.h"
#include "game/scene/register_motion.h"
#include "game/services/analytics_manager.h"
#include "tests/engine/audio_test_support.h"
#include "tests/game/framework_fixture.h"

namespace mwtest {

// The effects Level 5's tests listen for, long enough that every play keeps its own channel.
inline std::filesystem::path Level5SoundRoot() {
  static audiotest::ScratchDir dir;
  static bool written = false;
  if (!written) {
    for (const char* id : {"ClickDistinct", "nailCreak", "popNail", "creakWeak", "OpenDoor2", "PlantBite"})
      audiotest::writeFile(dir.path() / "Sounds" / (std::string(id) + ".wav"),
                           audiotest::wav16(audiotest::sine16(440, 0.3f, 30.0f, 8000), 1, 8000));
    written = true;
  }
  return dir.path();
}

struct Level5Fixture : FrameworkTest {
  Level5Fixture() {
    mw::RegisterLevel5Classes(h.engine().registry());
    mw::RegisterEffects(h.engine().registry());
    mw::RegisterMotionClasses(h.engine().registry());
    mw::AnalyticsManager::Init();
    auto roots = eng::Resources::roots();
    roots.insert(roots.begin(), Level5SoundRoot());
    eng::Resources::setRoots(roots);
  }

  bool LoadLevel5() {
    auto text = eng::Resources::readText("scenes/Level5.json");
    EXPECT_TRUE(text) << "no Level5 scene";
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

  // How many times the effect has been played so far.
  size_t playsOf(const std::string& id) const {
    size_t n = 0;
    for (auto& c : sounds_->efxSources) n += c.clip() && c.clip()->name() == id;
    return n;
  }

 private:
  mw::Sounds* sounds_ = nullptr;
};

}  // namespace mwtest
