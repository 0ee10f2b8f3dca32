// Level 9's own scene under the framework fixture's HUD (camera, inventory bar): the level as the game
// loads it, a back key routed to the level as the application root routes it in play, and the game's
// camera for story levels.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/script.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "game/app/camera_manager.h"
#include "game/levels/level09/level9.h"
#include "game/levels/level09/register_level09.h"
#include "game/scene/effects/register_effects.h"
#include "game/services/analytics_manager.h"
#include "tests/game/framework_fixture.h"

namespace mwtest {

// The back key goes to the level while a view other than the main one is on screen.
class BackKeyRouter : public eng::Component {
 public:
  void update() override {
    if (!world().input().backKeyDown()) return;
    if (mw::Level::instance && mw::Level::instance->currentViewId > 0) mw::Level::instance->GoBack();
  }
};

struct Level9Fixture : FrameworkTest {
  Level9Fixture() {
    mw::RegisterLevel9Classes(h.engine().registry());
    mw::RegisterEffects(h.engine().registry());
    h.engine().registry().add<BackKeyRouter>("BackKeyRouter");
    mw::AnalyticsManager::Init();
  }

  bool LoadLevel9() {
    auto text = eng::Resources::readText("scenes/Level9.json");
    EXPECT_TRUE(text) << "no Level9 scene";
    if (!text) return false;
    eng::Json objects = eng::Json::parse(*text)["objects"];
    objects.push_back({{"name", "BackKey"}, {"components", eng::Json::array({{{"class", "BackKeyRouter"}}})}});
    if (!Load(objects.dump())) return false;
    // The application root's camera as story levels place it.
    if (eng::Object* cam = find("Camera")) {
      cam->setLocalPosition(mw::CameraManager::cameraGamePosition);
      cam->getComponent<eng::Camera>()->orthographicSize = mw::CameraManager::gameCameraSize;
    }
    return true;
  }

  mw::Level9* level9() const { return dynamic_cast<mw::Level9*>(mw::Level::instance); }

  // Plays an input script to its end; returns the failure, or an empty string.
  std::string Play(const std::string& file, int maxFrames = 60 * 300) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    eng::ScriptRunner runner(h.engine());
    std::string error;
    if (!runner.load(text.str(), file, error)) return error;
    for (int i = 0; i < maxFrames && runner.beforeFrame(1.0f / 60); ++i) h.frames(1);
    if (runner.failure()) return *runner.failure();
    return runner.finished() ? "" : "the script did not finish";
  }
};

}  // namespace mwtest
