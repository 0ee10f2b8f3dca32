// Level 1 as the game runs it, headless: the camera where the story levels put it, the inventory bar and
// the in-level HUD (the HUD fixture scene), the sound player, and the Level 1 scene itself, all loaded
// as one scene. Tests drive it through real taps and drags at the level's objects.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "engine/testing/harness.h"
#include "game/app/camera_manager.h"
#include "game/app/game_app.h"
#include "game/app/scale_manager.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/levels/level01/level1.h"
#include "game/levels/tutorial/tutorial.h"
#include "game/progress/model.h"
#include "game/scene/event_manager.h"
#include "game/scene/info_box.h"
#include "game/scene/level_ui.h"
#include "game/scene/view.h"
#include "game/text/language.h"
#include "tests/game/framework_fixture.h"

namespace mwtest {

inline eng::Json ReadSceneJson(const std::string& name) {
  auto text = eng::Resources::readText("scenes/" + name + ".json");
  return text ? eng::Json::parse(*text) : eng::Json();
}

class Level1World {
 public:
  explicit Level1World(int width = 1280, int height = 720, bool mapPieceOwned = false)
      : width_(width), height_(height), h_(eng::HarnessOptions{width, height, 3, {}, {MIRTHWOOD_TEST_DATA}}) {
    mw::EventManager::Clear();
    mw::Model::unlockedPieces.fill(false);
    if (mapPieceOwned) mw::Model::unlockedPieces[mw::Model::piecesOrder[1]] = true;
    mw::Level::screenShot.reset();
    mw::ScaleManager::Init(width, height);
    mw::CameraManager::Init(nullptr);
    mw::RegisterGameClasses(h_.engine().registry());
    mw::Language::SetSystemLanguage("English");
    mw::Language::LoadLanguage();

    eng::Json doc;
    doc["templates"] = eng::Json::parse(kHudTemplates);
    doc["objects"] = eng::Json::parse(kHudObjects);
    eng::Json& camera = doc["objects"][0];
    const eng::Vec3 cp = mw::CameraManager::cameraGamePosition;
    camera["position"] = {cp.x, cp.y, cp.z};
    camera["components"][0]["orthographicSize"] = mw::CameraManager::gameCameraSize;
    const eng::Json hud = ReadSceneJson("HudFixture");
    const eng::Json levelScene = ReadSceneJson("Level1");
    for (auto& o : hud["objects"]) doc["objects"].push_back(o);
    for (auto& o : levelScene["objects"]) doc["objects"].push_back(o);
    if (levelScene.contains("templates")) doc["templates"].update(levelScene["templates"]);
    eng::ValidationReport report("Level1 fixture");
    auto scene = h_.engine().loader().buildFromJson(h_.world(), "Level1", doc, report);
    loaded = scene != nullptr;
    EXPECT_TRUE(loaded) << report.joined();
    if (!loaded) return;
    h_.world().installScene(std::move(scene));
    sounds_ = h_.world().createObject("Sounds")->addComponent<mw::Sounds>();
    sounds_->Init();
    ui = find("LevelUI")->getComponent<mw::LevelUI>();
    ui->Init();
    h_.frames(1);
  }
  ~Level1World() {
    mw::EventManager::Clear();
    mw::Model::unlockedPieces.fill(false);
  }

  eng::Harness& h() { return h_; }
  eng::Object* find(const std::string& path) { return h_.world().find(path); }
  template <class T>
  T* get(const std::string& path) {
    eng::Object* o = find(path);
    return o ? o->getComponent<T>() : nullptr;
  }
  mw::Level1* level() { return get<mw::Level1>("Level1"); }
  mw::Tutorial* tutorial() { return get<mw::Tutorial>("Level1/Tutorial"); }
  mw::Inventory* inv() { return mw::Inventory::instance; }
  int step() { return tutorial() ? tutorial()->step : -99; }
  int view() { return level() ? level()->currentViewId : -99; }
  bool has(const std::string& item) { return inv() && inv()->GetItemOfType(item); }

  // Screen pixel of a world point through the game camera.
  eng::Vec2 screenOf(eng::Vec2 world) {
    const float ppu = static_cast<float>(height()) / (2 * mw::CameraManager::gameCameraSize);
    const eng::Vec3 c = mw::CameraManager::cameraGamePosition;
    return {width() / 2.0f + (world.x - c.x) * ppu, height() / 2.0f - (world.y - c.y) * ppu};
  }
  eng::Vec2 screenOfObject(const std::string& path) {
    eng::Vec3 p = find(path)->position();
    return screenOf({p.x, p.y});
  }
  int width() const { return width_; }
  int height() const { return height_; }

  void wait(float s) { h_.seconds(s); }
  bool tap(const std::string& path) { return h_.tapObject(path); }
  // Presses the bar slot holding this item.
  bool tapItem(const std::string& type) {
    mw::InventoryItem* item = inv() ? inv()->GetItemOfType(type) : nullptr;
    return item && h_.tapObject(item->object().path());
  }
  // Drags a slider's object by a world offset.
  void slide(const std::string& path, eng::Vec2 by, float seconds = 0.6f) {
    eng::Vec3 p = find(path)->position();
    h_.drag(screenOf({p.x, p.y}), screenOf({p.x + by.x, p.y + by.y}), seconds);
    wait(0.5f);
  }
  // Turns a rotator about its centre by `degrees` (counter-clockwise positive), in small steps.
  void turn(const std::string& path, float degrees, float seconds = 2) {
    eng::Vec3 p = find(path)->position();
    const eng::Vec2 c = screenOf({p.x, p.y});
    // A finger a world unit from the centre: inside the smallest turning part.
    const float radius = static_cast<float>(height()) / (2 * mw::CameraManager::gameCameraSize);
    const int steps = static_cast<int>(seconds * 60);
    auto at = [&](float deg) {
      const float a = deg * 3.14159265f / 180;
      return eng::Vec2{c.x + radius * std::cos(a), c.y - radius * std::sin(a)};
    };
    auto& in = h_.world().input();
    in.pointerMove(at(0));
    in.pointerDown(at(0));
    h_.frames(1);
    for (int i = 1; i <= steps; ++i) {
      in.pointerMove(at(degrees * i / steps));
      h_.frames(1);
    }
    in.pointerUp(at(degrees));
    h_.frames(1);
  }
  // Waits for the info box to finish typing and accept taps, then taps its tap area.
  bool tapInfoBox() {
    mw::InfoBox* box = ui ? ui->infoBox : nullptr;
    if (!box) return false;
    for (int i = 0; i < 600 && (box->writing() || !box->tapEnabled()); ++i) h_.frames(1);
    return h_.tapObject("LevelUI/InfoBox/TapArea");
  }
  bool infoShown() { return ui && ui->infoBox && ui->infoBox->object().activeSelf(); }
  // Waits until the tutorial reaches `s` (or gives up after `maxSeconds`).
  bool waitStep(int s, float maxSeconds = 6) {
    for (int i = 0; i < maxSeconds * 60 && step() != s; ++i) h_.frames(1);
    return step() == s;
  }
  // How many times the effect has been started on an effects channel.
  int playing(const std::string& id) const {
    int n = 0;
    for (auto& c : sounds_->efxSources)
      if (c.clip() && c.clip()->name() == id && c.isPlaying()) ++n;
    return n;
  }
  bool ambience(const std::string& id) const {
    for (auto& c : sounds_->ambienceSources)
      if (c.clip() && c.clip()->name() == id) return true;
    return false;
  }

  mw::LevelUI* ui = nullptr;
  bool loaded = false;

 private:
  int width_ = 1280;
  int height_ = 720;
  eng::Harness h_;
  mw::Sounds* sounds_ = nullptr;
};

}  // namespace mwtest
