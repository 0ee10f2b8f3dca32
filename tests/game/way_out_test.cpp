// The player always has a way on, in the real application root with real levels: the back key while
// the tutorial hides the back button, a cut scene that starts over an open window, and every scene
// started on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hud/graphics.h"
#include "engine/scene/scene.h"
#include "game/levels/tutorial/tutorial.h"
#include "game/scene/base_component.h"
#include "game/scene/level_ui.h"
#include "game/scene/view.h"
#include "game_root_fixture.h"

namespace mwtest {
namespace {

using T = mw::Tutorial;

struct WayOutTest : GameRootTest {
  int view() const { return level() ? level()->currentViewId : -99; }
};

// --- the back key during the tutorial ---

struct Level1WayOut : WayOutTest {
  void SetUp() override {
    WayOutTest::SetUp();
    StartIn(1);
    ASSERT_TRUE(level());
    ASSERT_TRUE(tutorial());
    ASSERT_TRUE(waitFor([&] { return tutorial()->step >= T::START_STEP; }));
  }
  mw::Tutorial* tutorial() const { return h->world().findComponent<mw::Tutorial>(true); }
  int step() const { return tutorial()->step; }
  // Puts the tutorial at `s` in view `v`, the way the player reaches it.
  void StepIn(int s, int v) {
    level()->EnableView(v, true);
    level()->OpenView(v);
    tutorial()->step = s - 1;
    tutorial()->StartNextStep();
    h->seconds(1);
  }
};

TEST_F(Level1WayOut, TheBackKeyDoesWhatTheBackButtonTheTutorialHidDoesNothing) {
  struct Case {
    int step, view;
  } cases[] = {{T::SLIDE_DOOR, T::PERISCOPE},
               {T::COLLECT_WHEEL, T::LADDER},
               {T::UNLOCKED_SLIDE, T::LOCKER},
               {T::USE_BAND, T::PERISCOPE}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    StepIn(c.step, c.view);
    ASSERT_EQ(step(), c.step);
    ASSERT_EQ(view(), c.view);
    ASSERT_FALSE(mw::LevelUI::instance->BackButtonUsable()) << "the step hides the back button";
    h->back();
    h->seconds(1);
    EXPECT_EQ(view(), c.view) << "the player stays where the step is about";
    EXPECT_EQ(step(), c.step);
    EXPECT_TRUE(tutorial()->stepInProgress);
    EXPECT_EQ(location(), Location::GAME);
  }
}

TEST_F(Level1WayOut, WhereTheTutorialShowsTheBackButtonTheBackKeyTakesIt) {
  StepIn(T::BACK_BUTTON, T::PERISCOPE);
  ASSERT_TRUE(mw::LevelUI::instance->BackButtonUsable());
  h->back();
  h->seconds(1);
  EXPECT_EQ(view(), 0);
  EXPECT_EQ(step(), T::GO_EXPLORE) << "arriving in the main room ends the back-button step";
}

// --- a cut scene over an open window (Level 9 has no tutorial freezing its components) ---

struct Level9WayOut : WayOutTest {
  void SetUp() override {
    WayOutTest::SetUp();
    StartIn(9);
    ASSERT_TRUE(level());
    ASSERT_EQ(location(), Location::GAME);
  }
  // Whether every component of the view on screen is switched on.
  bool componentsActive() const {
    for (auto& c : level()->currentView->components)
      if (c && !c->isActive) return false;
    return !level()->currentView->components.empty();
  }
  // After the cut scene: the back key opens the options over the main view and closes them again.
  void ExpectTheBackKeyWorks() {
    EXPECT_FALSE(windows()->isOpen);
    EXPECT_EQ(location(), Location::GAME);
    h->back();
    h->seconds(1);
    EXPECT_EQ(location(), Location::WINDOW);
    EXPECT_TRUE(shown("Main/Windows/WindowManager/Options"));
    h->back();
    h->seconds(1);
    EXPECT_EQ(location(), Location::GAME);
    EXPECT_FALSE(windows()->isOpen);
  }
};

TEST_F(Level9WayOut, ACutSceneClosesTheOptionsAsTheirBackButtonWouldOpenOrStillOpening) {
  for (float openFor : {1.0f, 0.1f}) {
    SCOPED_TRACE("options open for " + std::to_string(openFor) + " s");
    mw::LevelUI::instance->ShowOptions();
    h->seconds(openFor);
    ASSERT_EQ(location(), Location::WINDOW);
    level()->StartCutScene(0.5f, 0);
    h->seconds(1);
    EXPECT_FALSE(shown("Main/Windows/WindowManager/Options"));
    ExpectTheBackKeyWorks();
  }
}

struct MapCloses {
  static inline int count = 0;
  static void On(mw::EventManager::MapPieceEventType t, int) {
    count += t == mw::EventManager::MapPieceEventType::WindowClosed;
  }
};

TEST_F(Level9WayOut, AMapAlreadyClosingReportsItsCloseOnceWhenACutSceneStarts) {
  MapCloses::count = 0;
  mw::EventManager::OnMapPieceEvent.Subscribe<&MapCloses::On>();
  mw::Main::instance->OpenWindow(mw::WindowType::MAP, true);
  h->seconds(0.5f);
  h->back();
  h->frames(2);
  level()->StartCutScene(0.5f, 0);
  h->seconds(1);
  EXPECT_EQ(MapCloses::count, 1);
  EXPECT_FALSE(shown("Main/Windows/WindowManager/Map"));
  ExpectTheBackKeyWorks();
  mw::EventManager::OnMapPieceEvent.Unsubscribe<&MapCloses::On>();
}

TEST_F(Level9WayOut, AMapClosedByACutSceneGivesTheLevelBackItsComponents) {
  ASSERT_TRUE(waitFor([&] { return componentsActive(); }));
  // What a collected piece does: the level freezes, the map opens over it.
  mw::EventManager::FireMapPieceEvent(mw::EventManager::MapPieceEventType::Collect, 9);
  mw::Main::instance->OpenWindow(mw::WindowType::MAP, true);
  h->seconds(0.5f);
  ASSERT_FALSE(componentsActive());
  level()->StartCutScene(0.5f, 0);
  h->seconds(1);
  EXPECT_FALSE(shown("Main/Windows/WindowManager/Map"));
  EXPECT_TRUE(componentsActive()) << "the map's close unfreezes the level";
  ExpectTheBackKeyWorks();
}

// --- every scene started on its own ---

struct EveryScene : WayOutTest, ::testing::WithParamInterface<int> {};

// Where the player is, as far as a tap or the back key can change it.
std::string Where(const WayOutTest& t) {
  const mw::Main* m = mw::Main::instance;
  std::string s = std::string(eng::enumName(m->location)) + (m->busy ? " busy" : "");
  if (mw::Level* l = t.level()) s += " view " + std::to_string(l->currentViewId);
  if (t.windows() && t.windows()->isOpen) s += " window " + std::string(eng::enumName(t.windows()->currentWindowType));
  return s;
}

TEST_P(EveryScene, StartedOnItsOwnItLeavesTheBackKeyOrATapSomewhereToGo) {
  StartIn(GetParam());
  h->seconds(1.5f);
  const std::string before = Where(*this);
  SCOPED_TRACE(before);
  if (location() == Location::NONE || location() == Location::LEVEL_SELECT) {
    // Back on the menus (a scene with nothing to play yet): they are shown and answer.
    EXPECT_FALSE(mw::Main::instance->busy);
    EXPECT_TRUE(shown("Main/LevelSelect"));
    EXPECT_FALSE(shown("Main/Game/HUD")) << "no level HUD over the menus";
    return;
  }
  h->back();
  h->seconds(1);
  if (Where(*this) != before) return;
  // The back key does nothing here (a cut scene): one of the scene's own buttons must lead on.
  std::vector<eng::Object*> buttons;
  eng::Scene* scene = h->world().activeScene();
  for (size_t i = 0; scene && i < scene->rootCount(); ++i)
    for (auto* b : scene->root(i)->getComponentsInChildren<eng::HudButton>())
      if (b->interactable) buttons.push_back(&b->object());
  for (eng::Object* b : buttons) {
    if (!b->activeInHierarchy()) continue;
    h->tapObject(b->path());
    h->seconds(2);
    if (Where(*this) != before) return;
  }
  ADD_FAILURE() << "neither the back key nor any of " << buttons.size() << " buttons leads anywhere";
}

INSTANTIATE_TEST_SUITE_P(Levels0To16, EveryScene, ::testing::Range(0, 17));

TEST_F(WayOutTest, ALevelThatCannotBeLoadedEndsOnTheStartScreenNotInTheDark) {
  StartIn(99);  // no such scene
  EXPECT_TRUE(h->logged("Level99: cannot be loaded; back to the start screen"));
  h->seconds(2);
  EXPECT_FALSE(mw::Main::instance->busy);
  EXPECT_EQ(location(), Location::NONE);
  EXPECT_EQ(mw::Main::instance->alpha(), 0) << "the fade has lifted";
  EXPECT_TRUE(shown("Main/LevelSelect/LevelSelectHud/StartMenu/LowerHolder/PlayButton"));
  h->back();
  h->seconds(1);
  EXPECT_TRUE(shown("Main/LevelSelect/LevelSelectHud/ExitPopup")) << "and the back key answers";
}

}  // namespace
}  // namespace mwtest
