// A cut scene (the intro, the outro) on its own scene, headless: the game's classes and texts, the
// scene document with a camera where the game puts it for that scene, and the sound player. The save
// folder is the harness's own, for the cut scenes that write the save when they end.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"
#include "engine/scene/scene_loader.h"
#include "engine/testing/harness.h"
#include "game/app/camera_manager.h"
#include "game/app/game_app.h"
#include "game/app/scale_manager.h"
#include "game/audio/sounds.h"
#include "game/progress/save_load.h"
#include "game/scene/event_manager.h"
#include "game/text/language.h"
#include "tests/levels/level01_fixture.h"

namespace mwtest {

class CutSceneWorld {
 public:
  // Loads scenes/<scene>.json at a width × height surface with its camera at `camera`, showing
  // `cameraSize` world units from the centre to the top edge.
  CutSceneWorld(const std::string& scene, eng::Vec3 camera, float cameraSize, int width, int height)
      : h_(eng::HarnessOptions{width, height, 5, {}, {MIRTHWOOD_TEST_DATA}}) {
    mw::EventManager::Clear();
    mw::SaveLoad::SetDirectory(h_.dataDir());
    mw::ScaleManager::Init(width, height);
    mw::CameraManager::Init(nullptr);
    mw::RegisterGameClasses(h_.engine().registry());
    mw::Language::SetSystemLanguage("English");
    mw::Language::LoadLanguage();
    eng::Json doc = ReadSceneJson(scene);
    doc["objects"].push_back({{"name", "Camera"},
                              {"position", {camera.x, camera.y, camera.z}},
                              {"components", {{{"class", "Camera"}, {"orthographicSize", cameraSize}}}}});
    eng::ValidationReport report(scene + " fixture");
    auto built = h_.engine().loader().buildFromJson(h_.world(), scene, doc, report);
    loaded = built != nullptr;
    EXPECT_TRUE(loaded) << report.joined();
    if (!loaded) return;
    h_.world().installScene(std::move(built));
    sounds_ = h_.world().createObject("Sounds")->addComponent<mw::Sounds>();
    sounds_->Init();
    h_.frames(1);
  }
  ~CutSceneWorld() { mw::EventManager::Clear(); }

  eng::Harness& h() { return h_; }
  bool active(const std::string& path) {
    eng::Object* o = h_.world().find(path);
    return o && o->activeInHierarchy();
  }
  void wait(float s) { h_.seconds(s); }
  bool loaded = false;

 protected:
  mw::Sounds& sounds() { return *sounds_; }

 private:
  eng::Harness h_;
  mw::Sounds* sounds_ = nullptr;
};

}  // namespace mwtest
