#include "game/app/view_tour.h"

#include <algorithm>
#include <charconv>

#include "engine/app/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/app/game.h"
#include "game/app/main_root.h"
#include "game/progress/model.h"
#include "game/scene/level.h"
#include "game/scene/level_ui.h"
#include "game/scene/view.h"
#include "game/ui/level_select.h"
#include "game/ui/window_manager.h"

namespace mw::tour {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for the slowest thing a screen change starts: the back button's bounce, a window's
// opening scale (0.4 s), the story box sliding away.
constexpr float kViewSettle = 0.7f;
constexpr float kWindowSettle = 0.7f;
// The level list scrolls, zooms and types the level's name in.
constexpr float kLevelListSettle = 3.0f;
constexpr float kStartScreenSettle = 2.5f;
// A level change fades out, waits, loads and fades in again (about 2.5 s); this is the most it may take.
constexpr float kLevelLoadLimit = 12.0f;

// Runs frames until `done` holds or `limit` seconds have passed; whether it came.
template <class F>
bool SettleUntil(eng::Engine& engine, float limit, F done) {
  for (float t = 0; t <= limit; t += kFrame) {
    if (done()) return true;
    engine.frame(kFrame);
  }
  return done();
}

void EndCutScene(eng::Engine& engine, Level& level) {
  if (!level.inCutScene) return;
  engine.world().scheduler().cancel(&level, "StopCutScene");
  level.StopCutScene();
}

// What comes and goes over a view: the story box, a message, the hint arrow (it points at its target,
// over it on purpose).
void PutPassingHudAway() {
  if (!LevelUI::instance) return;
  LevelUI::instance->HideInfo();
  LevelUI::instance->HideMessage();
  LevelUI::instance->HideHintArrow();
}

// Opens view `id` the way the level would, however the story stands.
void Open(eng::Engine& engine, Level& level, int id) {
  View* v = level.views[id];
  v->Enable(true);
  EndCutScene(engine, level);
  level.OpenView(id, 0);
}

}  // namespace

std::vector<int> LevelScenes() {
  std::vector<int> ids;
  for (const std::string& name : eng::SceneLoader::sceneNames()) {
    if (name.size() <= 5 || name.compare(0, 5, "Level") != 0) continue;
    int n = -1;
    auto [p, ec] = std::from_chars(name.data() + 5, name.data() + name.size(), n);
    if (ec != std::errc() || p != name.data() + name.size() || n < 0 || n > Model::NUMBER_OF_LEVELS + 1) continue;
    ids.push_back(n);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

void Settle(eng::Engine& engine, float seconds) {
  for (float t = kFrame; t <= seconds + kFrame * 0.5f; t += kFrame) engine.frame(kFrame);
}

bool EnterLevel(eng::Engine& engine, int id, std::string& error) {
  if (!Main::instance || !Game::instance) {
    error = "the application root is not running";
    return false;
  }
  const std::string name = "Level" + std::to_string(id);
  if (WindowManager::instance && WindowManager::instance->isOpen) CloseWindows(engine);
  Game::instance->GotoLevel(id);
  eng::World& world = engine.world();
  const bool loaded = SettleUntil(engine, kLevelLoadLimit, [&] {
    Main* m = Main::instance;
    eng::Scene* s = world.activeScene();
    return m && !m->busy && m->lastLoadedScene == name && s && s->name() == name && m->alpha() <= 0;
  });
  if (!loaded) {
    error = "scene " + name + " did not come up";
    return false;
  }
  // The level's opening text comes 0.1 s after it starts; put it away with the rest.
  Settle(engine, 0.2f);
  PutPassingHudAway();
  Settle(engine, kViewSettle);
  return true;
}

bool ShowView(eng::Engine& engine, int id) {
  Level* level = Level::instance;
  if (!level || id < 0 || id >= static_cast<int>(level->views.size()) || !level->views[id]) return false;
  View* v = level->views[id];
  // A popup shows over a snapshot of the screen it is opened from.
  const int parent = v->parentId;
  if (v->isPopup && parent != id && parent >= 0 && parent < static_cast<int>(level->views.size()) &&
      level->views[parent] && level->currentViewId != parent) {
    Open(engine, *level, parent);
    Settle(engine, 0.3f);
  }
  Open(engine, *level, id);
  Settle(engine, 0.2f);
  PutPassingHudAway();
  Settle(engine, kViewSettle);
  return Level::instance == level && level->currentViewId == id;
}

bool ShowStartScreen(eng::Engine& engine) {
  if (!Main::instance) return false;
  CloseWindows(engine);
  if (Main::instance->location != Main::Location::NONE) {
    Main::instance->GotoStartScreen();
    if (LevelSelect::instance) LevelSelect::instance->LevelsToMenu();
  }
  SettleUntil(engine, kLevelLoadLimit, [] { return !Main::instance->busy && Main::instance->alpha() <= 0; });
  Settle(engine, kStartScreenSettle);
  return Main::instance->location == Main::Location::NONE;
}

bool ShowLevelList(eng::Engine& engine) {
  if (!Main::instance || !LevelSelect::instance) return false;
  CloseWindows(engine);
  LevelSelect::instance->fromGame = false;
  LevelSelect::instance->MenuToLevels();
  Settle(engine, kLevelListSettle);
  return Main::instance->location == Main::Location::LEVEL_SELECT;
}

bool ShowWindow(eng::Engine& engine, WindowType type) {
  WindowManager* wm = WindowManager::instance;
  if (!wm || !wm->WindowOf(type)) return false;
  SettleUntil(engine, 2, [wm] { return !wm->busy; });
  wm->ShowWindow(type, false);
  // Switching from another window first closes that one, then opens this.
  SettleUntil(engine, 2, [wm] { return !wm->busy; });
  Settle(engine, kWindowSettle);
  return wm->isOpen && wm->currentWindowType == type;
}

void CloseWindows(eng::Engine& engine) {
  WindowManager* wm = WindowManager::instance;
  if (!wm || !wm->isOpen) return;
  SettleUntil(engine, 2, [wm] { return !wm->busy; });
  // From the start screen the options' "main menu" only closes every window.
  wm->fromGame = false;
  wm->ToMainMenu();
  SettleUntil(engine, 2, [wm] { return !wm->isOpen; });
  Settle(engine, 0.4f);
}

std::vector<WindowType> Windows() {
  return {WindowType::OPTIONS, WindowType::HELP, WindowType::CREDITS, WindowType::MORE,
          WindowType::HINTS,   WindowType::MAP,  WindowType::MESSAGE};
}

}  // namespace mw::tour
