// Level 9's own scene under the framework fixture's HUD (camera, inventory bar): the level as the game
// loads it, seen through the game's camera for story levels.
#pragma once
#include <string>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "game/app/camera_manager.h"
#include "game/levels/level09/level9.h"
#include "game/levels/level09/register_level09.h"
#include "game/scene/effects/register_effects.h"
#include "game/services/analytics_manager.h"
#include "tests/game/framework_fixture.h"

namespace mwtest {

struct Level9Fixture : FrameworkTest {
  Level9Fixture() {
    mw::RegisterLevel9Classes(h.engine().registry());
    mw::RegisterEffects(h.engine().registry());
    mw::AnalyticsManager::Init();
  }

  bool LoadLevel9() {
    auto text = eng::Resources::readText("scenes/Level9.json");
    EXPECT_TRUE(text) << "no Level9 scene";
    if (!text) return false;
    eng::Json level = eng::Json::parse(*text);
    if (!Load(level["objects"].dump(), true, level.value("templates", eng::Json::object()))) return false;
    // The application root's camera as story levels place it.
    if (eng::Object* cam = find("Camera")) {
      cam->setLocalPosition(mw::CameraManager::cameraGamePosition);
      cam->getComponent<eng::Camera>()->orthographicSize = mw::CameraManager::gameCameraSize;
    }
    return true;
  }

  mw::Level9* level9() const { return dynamic_cast<mw::Level9*>(mw::Level::instance); }
};

}  // namespace mwtest
