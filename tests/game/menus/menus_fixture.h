// The menus fixture scene on a headless engine, with the progress, language and bus reset, and the
// managers started the way the application root starts them (window manager, then level select).
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/hud/graphics.h"
#include "engine/testing/harness.h"
#include "game/app/game.h"
#include "game/app/main_root.h"
#include "game/app/scale_manager.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "game/scene/event_manager.h"
#include "game/text/language.h"
#include "game/ui/level_select.h"
#include "game/ui/register_menus.h"
#include "game/ui/window_manager.h"

namespace mwtest {

struct MenusTest : ::testing::Test {
  std::unique_ptr<eng::Harness> h;

  // Progress as a saved record would give it, set before the managers start.
  int lastCompleteLevel = 0;
  std::vector<int> foundPieceIds;  // besides piece 0, which is always found
  std::string language = "English";

  void SetUp() override { mw::EventManager::Clear(); }

  void TearDown() override {
    h.reset();
    mw::EventManager::Clear();
    mw::Main::instance = nullptr;
    mw::LevelSelect::instance = nullptr;
    mw::WindowManager::instance = nullptr;
    mw::Game::levelDone = false;
  }

  void Start() {
    eng::HarnessOptions o;
    o.extraRoots = {MIRTHWOOD_TEST_DATA};
    // Small surface: these tests read state, not pixels, and drawing dominates a frame.
    o.width = 320;
    o.height = 180;
    h = std::make_unique<eng::Harness>(o);
    mw::SaveLoad::SetDirectory(h->dataDir());
    mw::RegisterMenuClasses(h->engine().registry());
    mw::Language::SetSystemLanguage(language);
    mw::Language::Init();
    mw::ScaleManager::screenType = mw::ScaleManager::RatioType::HD;
    mw::Model::lastCompleteLevel = lastCompleteLevel;
    mw::Model::unlockedPieces = {};
    mw::Model::unlockedPieces[0] = true;
    for (int id : foundPieceIds) mw::Model::unlockedPieces[std::size_t(mw::Model::piecesOrder[std::size_t(id)])] = true;
    mw::LevelSelect::instance = nullptr;
    mw::WindowManager::instance = nullptr;
    std::string error;
    ASSERT_TRUE(h->load("MenusFixture", &error)) << error;
    wm = h->world().findComponent<mw::WindowManager>(true);
    ls = h->world().findComponent<mw::LevelSelect>(true);
    ASSERT_TRUE(wm && ls);
    wm->Init();
    ls->Init();
    h->frames(1);
  }

  // Every found piece: the whole map.
  static std::vector<int> AllPieces() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}; }

  eng::Object* find(const std::string& path) const { return h->world().find(path); }
  template <class T>
  T* get(const std::string& path) const {
    eng::Object* o = find(path);
    return o ? o->getComponent<T>() : nullptr;
  }
  bool shown(const std::string& path) const {
    eng::Object* o = find(path);
    return o && o->activeInHierarchy();
  }
  std::string text(const std::string& path) const {
    auto* t = get<eng::HudText>(path);
    return t ? t->text : "<no text at " + path + ">";
  }

  mw::WindowManager* wm = nullptr;
  mw::LevelSelect* ls = nullptr;
};

}  // namespace mwtest
