// Level 4's own scene under the framework fixture's HUD (camera, inventory bar), seen through the game's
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
#include "game/levels/level03/register_level03.h"
#include "game/levels/level04/level4.h"
#include "game/levels/level04/register_level04.h"
#include "game/scene/effects/register_effects.h"
#include "game/scene/register_motion.h"
#include "game/services/analytics_manager.h"
#include "tests/engine/audio_test_support.h"
#include "tests/game/framework_fixture.h"

namespace mwtest {

// The effects Level 4's tests listen for, long enough that every play keeps its own channel.
inline std::filesystem::path Level4SoundRoot() {
  static audiotest::ScratchDir dir;
  static bool written = false;
  if (!written) {
    for (const char* id : {"alarmShort", "wrong", "UIClick", "DoorCreak2", "woodenDoor", "ReleaseSlider"})
      audiotest::writeFile(dir.path() / "Sounds" / (std::string(id) + ".wav"),
                           audiotest::wav16(audiotest::sine16(440, 0.3f, 30.0f, 8000), 1, 8000));
    written = true;
  }
  return dir.path();
}

struct Level4Fixture : FrameworkTest {
  Level4Fixture() {
    // The exit keypad's keys are the tower lift's.
    mw::RegisterLevel3Classes(h.engine().registry());
    mw::RegisterLevel4Classes(h.engine().registry());
    mw::RegisterEffects(h.engine().registry());
    mw::RegisterMotionClasses(h.engine().registry());
    mw::AnalyticsManager::Init();
    auto roots = eng::Resources::roots();
    roots.insert(roots.begin(), Level4SoundRoot());
    eng::Resources::setRoots(roots);
  }

  bool LoadLevel4() {
    auto text = eng::Resources::readText("scenes/Level4.json");
    EXPECT_TRUE(text) << "no Level4 scene";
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

  // Where the object is on screen (its collider's centre).
  eng::Vec2 screenOfObject(const std::string& path) const {
    eng::Object* o = find(path);
    const eng::Camera* cam = eng::Camera::main(h.world());
    if (!o || !cam) return {};
    eng::Vec2 wp = o->position().xy();
    if (auto* c = o->getComponent<eng::Collider>()) wp = c->worldBounds().center();
    return cam->worldToScreen({wp.x, wp.y, 0});
  }
  // Slides a slider by a distance on the screen and lets it settle.
  void Slide(const std::string& path, eng::Vec2 byScreen) {
    eng::Vec2 from = screenOfObject(path);
    h.drag(from, {from.x + byScreen.x, from.y + byScreen.y}, 0.5f);
    h.seconds(0.5f);
  }
  eng::Vec2 screenOfWorld(eng::Vec2 wp) const {
    const eng::Camera* cam = eng::Camera::main(h.world());
    return cam ? cam->worldToScreen({wp.x, wp.y, 0}) : eng::Vec2{};
  }

 private:
  mw::Sounds* sounds_ = nullptr;
};

}  // namespace mwtest
