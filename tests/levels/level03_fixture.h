// Level 3's own scene under the framework fixture's HUD (camera, inventory bar): the level as the game
// loads it, seen through the game's camera for story levels.
#pragma once
#include <string>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "game/app/camera_manager.h"
#include "game/levels/level03/level3.h"
#include "game/levels/level03/register_level03.h"
#include "game/scene/effects/register_effects.h"
#include "game/scene/register_motion.h"
#include "game/services/analytics_manager.h"
#include "tests/game/framework_fixture.h"

namespace mwtest {

struct Level3Fixture : FrameworkTest {
  Level3Fixture() {
    mw::RegisterLevel3Classes(h.engine().registry());
    mw::RegisterEffects(h.engine().registry());
    mw::RegisterMotionClasses(h.engine().registry());
    mw::AnalyticsManager::Init();
  }

  bool LoadLevel3() {
    auto text = eng::Resources::readText("scenes/Level3.json");
    EXPECT_TRUE(text) << "no Level3 scene";
    if (!text) return false;
    eng::Json objects = eng::Json::parse(*text)["objects"];
    if (!Load(objects.dump())) return false;
    // The application root's camera as story levels place it.
    if (eng::Object* cam = find("Camera")) {
      cam->setLocalPosition(mw::CameraManager::cameraGamePosition);
      cam->getComponent<eng::Camera>()->orthographicSize = mw::CameraManager::gameCameraSize;
    }
    return true;
  }

  mw::Level3* level3() const { return dynamic_cast<mw::Level3*>(mw::Level::instance); }
};

}  // namespace mwtest
