#include "game/app/main_root.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/platform/open_url.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak.h"
#include "engine/scene/world.h"
#include "game/app/camera_manager.h"
#include "game/app/config.h"
#include "game/app/game.h"
#include "game/app/scale_manager.h"
#include "game/audio/haptics.h"
#include "game/audio/sounds.h"
#include "game/hints/hints.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "game/scene/event_manager.h"
#include "game/scene/level.h"
#include "game/scene/level_ui.h"
#include "game/services/analytics_manager.h"
#include "game/text/language.h"
#include "game/ui/level_select.h"
#include "game/ui/more_games_window.h"
#include "game/ui/promo.h"
#include "game/ui/window_manager.h"

namespace mw {

Main* Main::instance = nullptr;
bool Main::oneTapLevelFinish = false;

namespace {
// The progress model knows the map-piece events by number only; this hands it the bus's.
void ModelHearsMapPiece(EventManager::MapPieceEventType type, int id) {
  Model::OnMapPieceEvent(static_cast<int>(type), id);
}
}  // namespace
int Main::forcedLevel = -1;

void Main::describe(eng::Fields& f) {
  f.field("game", &Main::game)
      .field("levelSelect", &Main::levelSelect)
      .field("menu", &Main::menu)
      .field("sounds", &Main::sounds)
      .field("promo", &Main::promo)
      .field("mainCamera", &Main::mainCamera)
      .field("fadeOutTexture", &Main::fadeOutTexture)
      .field("fadeSpeed", &Main::fadeSpeed)
      .field("startingLevel", &Main::startingLevel);
}

void Main::awake() {
  // The root is created with the first scene: it marks itself as surviving scene loads and starts.
  if (instance && instance != this) return;
  instance = this;
  if (object().scene()) rootScene_ = object().scene()->name();
  world().dontDestroyOnLoad(&object());
  Init();
}

void Main::onDestroy() {
  if (sceneListener_) world().removeSceneLoadedListener(sceneListener_);
  if (auto* e = eng::Engine::current(); e && overlay_) e->renderer().removeOverlay(overlay_);
  if (auto* e = eng::Engine::current(); e && fadeStep_) e->removeFrameStep(fadeStep_);
  if (instance == this) {
    instance = nullptr;
    // The static services point at the engine's devices, which go with this run.
    AnalyticsManager::SetSink(nullptr);
    Haptics::SetDevice(nullptr);
  }
}

void Main::Init() {
  eng::World& w = world();
  // 1. scene-loaded notification; 2. target frame rate; 3. location.
  sceneListener_ = w.addSceneLoadedListener([this](eng::Scene& s) { OnLevelLoaded(s.name()); });
  // A level that cannot be built would leave the fade black and the root busy for good.
  eng::Weak<Main> self(this);
  w.addSceneLoadFailedListener([self](const std::string& name, const std::string&) {
    if (Main* m = self.get(); m && m->busy) m->ReturnToStartScreen(name + ": cannot be loaded");
  });
  w.clock().targetFrameRate = 60;
  location = Location::NONE;
  // Managers the scene did not name are found under the root.
  if (!game) game = object().getComponentInChildren<Game>(true);
  if (!levelSelect) levelSelect = object().getComponentInChildren<LevelSelect>(true);
  if (!menu) menu = object().getComponentInChildren<WindowManager>(true);
  if (!sounds) sounds = object().getComponentInChildren<Sounds>(true);
  if (!promo) promo = object().getComponentInChildren<Promo>(true);
  if (!mainCamera) mainCamera = eng::Camera::main(w);

  eng::Engine* engine = eng::Engine::current();
  if (engine) {
    SaveLoad::SetDirectory(engine->dataFolder().root());
    Language::SetSystemLanguage(engine->language());
    Haptics::SetDevice(&engine->haptics());
    AnalyticsManager::SetSink(&engine->analytics());
  }
  SaveLoad::SetSettingsSource([] { return SavedSettings{Sounds::muteSfx, Sounds::muteMusic, Haptics::enabled}; });

  Language::Init();                                       // 4
  ScaleManager::Init(w.screenWidth(), w.screenHeight());  // 5
  AnalyticsManager::Init();                               // 6
  Config::Init();                                         // 7
  SaveLoad::Load();                                       // 8
  Model::Init();                                          // 9
  // The model marks a found piece and saves on every map-piece event; once, however often Init runs.
  EventManager::OnMapPieceEvent.Unsubscribe<&ModelHearsMapPiece>();
  EventManager::OnMapPieceEvent.Subscribe<&ModelHearsMapPiece>();
  Haptics::Init();                  // 10
  Sounds::Load();                   // 11
  CameraManager::Init(mainCamera);  // 12
  Hints::Init();                    // 13
  if (sounds) sounds->Init();       // 14
  if (promo) {
    promo->onReady = [this] { PromoReady(); };
    promo->Init();  // 15
  }
  if (game) game->Init();                // 16
  if (menu) menu->Init();                // 17
  if (levelSelect) levelSelect->Init();  // 18

  if (engine) {
    overlay_ = engine->renderer().addOverlay(drawDepth_, [this](eng::RenderContext& ctx, int sw, int sh) {
      (void)ctx;
      DrawFade(sw, sh);
    });
    // The fade moves every frame, drawn or not.
    fadeStep_ = engine->addFrameStep(
        [this](float dt) { alpha_ = eng::clamp01(alpha_ + fadeSpeed * static_cast<float>(fadeDir_) * dt); });
  }
  LoadGame();  // 19
}

void Main::LoadGame() {
  if (started) return;
  started = true;
  if (forcedLevel >= 0) {
    Game::instance->GotoLevel(forcedLevel);
  } else if (Model::firstRun) {
    Game::instance->GotoLevel(0);
  } else if (startingLevel == -1) {
    GotoStartScreen();
  } else {
    Game::instance->GotoLevel(startingLevel);
  }
}

void Main::GotoGame(int currentLevel) { Game::instance->GotoLevel(currentLevel); }

void Main::ChangeLevel(const std::string& level) {
  levelToChange_ = level;
  busy = true;
  fadeDir_ = 1;
  world().scheduler().invoke(this, "DoSceneChange", 1.0f, [this] { DoSceneChange(); });
}

void Main::DoSceneChange() {
  lastLoadedScene = levelToChange_;
  world().requestSceneLoad(levelToChange_);
}

void Main::BeginFade(int direction) { fadeDir_ = direction; }

namespace {
// Whether a loaded level scene gives the player anything: a view to play in, or objects besides its bare
// level controller (a cut scene brings its own). A scene that is only a controller would hide the HUD
// or show an empty screen with nothing to tap.
bool HasContent(const eng::Scene* scene) {
  if (!scene) return false;
  size_t objects = 0;
  for (size_t i = 0; i < scene->rootCount(); ++i) {
    const eng::Object* root = scene->root(i);
    for (const Level* level : root->getComponentsInChildren<Level>(true))
      if (!level->views.empty()) return true;
    objects += 1 + root->childCount();
  }
  return objects > 1;
}
}  // namespace

void Main::OnLevelLoaded(const std::string& name) {
  if (name == rootScene_) return;  // the root's own scene
  if (eng::Scene* scene = world().findScene(name); !HasContent(scene)) {
    // Switched off before its start hooks: an empty level must not take over the HUD and the bar.
    if (scene)
      for (size_t i = 0; i < scene->rootCount(); ++i) scene->root(i)->setActive(false);
    ReturnToStartScreen(name + ": nothing to play yet");
    return;
  }
  busy = false;
  if (game) game->object().setActive(true);
  if (levelSelect) levelSelect->object().setActive(false);
  location = Location::GAME;
  if (name == "Level0") {
    location = Location::INTRO;
    CameraManager::SetIntroState();
    if (game) game->object().setActive(false);
    if (game) game->OnLevelLoaded();
  } else if (name == "Level16") {
    location = Location::OUTRO;
    CameraManager::SetMenuState();
    if (game) game->object().setActive(false);
    if (game) game->OnLevelLoaded();
  } else {
    CameraManager::SetGameState();
    if (game) game->OnLevelLoaded();
  }
  fadeDir_ = -1;
}

void Main::ReturnToStartScreen(const std::string& why) {
  eng::log(why + "; back to the start screen");
  if (game) game->object().setActive(false);
  CameraManager::SetMenuState();
  GotoStartScreen();
  if (levelSelect) levelSelect->LevelsToMenu();
  fadeDir_ = -1;
}

void Main::OutOfGame(bool toMenu, bool scrollToNext) {
  if (busy) return;
  busy = true;
  doScroll_ = scrollToNext;
  gotoMenu_ = toMenu;
  fadeDir_ = 1;
  world().scheduler().invoke(this, "DoOutOfGame", fadeSpeed, [this] { DoOutOfGame(); });
}

void Main::DoOutOfGame() {
  if (game) {
    game->object().setActive(false);
    game->DoOutOfGame();
  }
  if (gotoMenu_) {
    GotoStartScreen();
    if (levelSelect) levelSelect->LevelsToMenu();
    fadeDir_ = -1;
  } else {
    InterlevelAdComplete();
  }
  // The level's scene stays loaded and hidden until the next ChangeLevel replaces it (BackToGame).
}

void Main::InterlevelAdComplete() {
  GotoLevelSelect(true);
  if (levelSelect) levelSelect->MenuToLevels(true, doScroll_);
  fadeDir_ = -1;
}

void Main::GotoStartScreen() {
  busy = false;
  Sounds::ResetMusic();
  if (levelSelect) {
    levelSelect->SetStartScreenMode();
    levelSelect->object().setActive(true);
  }
  if (game) game->object().setActive(false);
  location = Location::NONE;
}

void Main::GotoLevelSelect(bool fromGame) {
  busy = false;
  if (fromGame) Sounds::ResetMusic();
  if (levelSelect) {
    levelSelect->fromGame = fromGame;
    levelSelect->SetLevelSelectMode();
    levelSelect->object().setActive(true);
  }
  location = Location::LEVEL_SELECT;
}

void Main::BackToGame() {
  if (game) {
    game->object().setActive(true);
    game->BackToGame();
  }
  if (levelSelect) levelSelect->object().setActive(false);
  CameraManager::SetGameState();
  location = Location::GAME;
}

void Main::OpenWindow(WindowType type, bool fromGame) {
  if (WindowManager::instance) WindowManager::instance->ShowWindow(type, fromGame);
}

void Main::IntroComplete() { OutOfGame(true, false); }
void Main::OutroComplete() { OutOfGame(true, false); }

void Main::RateUs() {
  eng::openUrl(Config::RATE_ME_URL);
  Sounds::Play("UIClick", 1);
}

void Main::ExitApp() {
  if (auto* e = eng::Engine::current()) e->quit();
}

void Main::PromoReady() {
  if (!promo) return;
  if (auto* more = world().findComponent<MoreGamesWindow>(true)) more->BuildList(promo->games);
}

void Main::DoPrint(const std::string& txt) { eng::log(txt); }

void Main::HandleBackButton() {
  if (busy) return;
  switch (location) {
    case Location::LEVEL_SELECT:
      if (levelSelect) levelSelect->GoBack();
      break;
    case Location::WINDOW:
      if (WindowManager::instance) WindowManager::instance->GoBack();
      break;
    case Location::GAME:
      if (Level::instance && Level::instance->currentViewId > 0) {
        // The key stands in for the HUD's back button: while that is hidden or switched off (a tutorial
        // step, a cut scene) the key does nothing either, so it never takes the player somewhere the
        // level did not offer.
        if (!LevelUI::instance || LevelUI::instance->BackButtonUsable()) Level::instance->GoBack();
      } else if (LevelUI::instance) {
        LevelUI::instance->ShowOptions();
      }
      break;
    case Location::NONE:
      if (levelSelect) levelSelect->ToggleExitPopup();
      break;
    case Location::INTRO:
      break;
    case Location::OUTRO:
      // The closing scene has no button of its own to leave by: the key ends it.
      if (Level::instance) Level::instance->GoBack();
      break;
  }
}

void Main::update() {
  if (world().input().backKeyDown()) HandleBackButton();
}

void Main::DrawFade(int screenW, int screenH) {
  auto* engine = eng::Engine::current();
  if (!engine || alpha_ <= 0) return;
  if (!fadeColor_) {
    // The fade picture is one flat colour: its mean, filled as a rectangle, looks the same for far less.
    fadeColor_ = eng::Color::black();
    if (!fadeOutTexture.empty())
      if (auto pic = engine->renderer().pictures().get(fadeOutTexture, 0.05f); pic && !pic->image.empty()) {
        double sum[4] = {0, 0, 0, 0};
        const auto& px = pic->image.pixels;
        for (size_t i = 0; i < px.size(); ++i) sum[i % 4] += px[i];
        const double n = static_cast<double>(px.size() / 4) * 255.0;
        fadeColor_ = eng::Color{static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
                                static_cast<float>(sum[2] / n), static_cast<float>(sum[3] / n)};
      }
  }
  eng::Color c = *fadeColor_;
  c.a *= alpha_;
  engine->renderer().fillRect({0, 0, static_cast<float>(screenW), static_cast<float>(screenH)}, c);
}

}  // namespace mw
