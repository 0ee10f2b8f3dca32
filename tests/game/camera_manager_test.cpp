/*
 * Runs the static CameraManager against a real world holding one camera. InitFor picks a screen
 * class and lets Init load that class's positions and sizes, the Set...State calls then place the
 * camera at once or start the outro zoom, and Advance steps the world so the zoom can progress.
 * Manager and ScaleManager state outlives each test, which is why TearDown resets it.
 */
#include "game/app/camera_manager.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/app/scale_manager.h"
#include "tests/game/test_support.h"

namespace {
using mw::CameraManager;
using mw::ScaleManager;
using RatioType = mw::ScaleManager::RatioType;

void ExpectVec(eng::Vec3 actual, eng::Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

class CameraManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    holder = world.createObject("Main Camera");
    cam = holder->addComponent<eng::Camera>();
    // A position and size that no state uses, so a check can tell whether a call moved the camera
    // or left it alone.
    holder->setLocalPosition({9, 9, -100});
    cam->orthographicSize = 7;
  }
  void TearDown() override {
    // The callback goes first: the outro cut on the next line calls it, and one test installs a
    // lambda that refers to a local variable of its finished body.
    CameraManager::cancelCameraTweens = nullptr;
    CameraManager::SetOutroState(false);  // no zoom left running into the next test
    CameraManager::camera.reset();
    ScaleManager::screenType = RatioType::Narrow;
  }
  void InitFor(RatioType type) {
    // The class has to be set before Init, which chooses its values by it.
    ScaleManager::screenType = type;
    CameraManager::Init(cam);
  }
  void Advance(float seconds, float dt = 1.0f / 60) {
    // Stopping half a frame short keeps rounding in t from adding or losing a step: 1 second at
    // 1/60 gives 60 steps, the last starting at t = 59/60.
    for (float t = 0; t < seconds - dt / 2; t += dt) world.step(dt);
  }
  eng::Vec3 Position() const { return holder->localPosition(); }

  // The world owns the object and the camera; the two raw pointers below are valid only until that
  // object is destroyed.
  eng::World world;
  eng::Object* holder = nullptr;
  eng::Camera* cam = nullptr;
};

TEST_F(CameraManagerTest, EveryScreenClassGetsItsOwnValues) {
  struct Expected {
    RatioType type;
    eng::Vec3 game;
    float gameSize, menuSize;
    eng::Vec3 mainMenu;
    float levelSize, introSize;
    eng::Vec3 intro;
    float outroSize;
    eng::Vec3 outro;
  };
  // Narrow and AndroidTablet expect the same values. HD and Wide share the game, menu and level
  // values and the intro position, and differ in the main menu position, the intro size and the
  // outro.
  const Expected table[] = {
      {RatioType::Narrow,
       {1.55f, -0.75f, -100},
       4.5f,
       6,
       {1.75f, 0, -100},
       3.71f,
       4.69f,
       {1.5f, 0, -100},
       4.69f,
       {1.5f, 0, -100}},
      {RatioType::AndroidTablet,
       {1.55f, -0.75f, -100},
       4.5f,
       6,
       {1.75f, 0, -100},
       3.71f,
       4.69f,
       {1.5f, 0, -100},
       4.69f,
       {1.5f, 0, -100}},
      {RatioType::HD,
       {2.15f, 0, -100},
       3.74f,
       5,
       {1.3f, 0, -100},
       2.71f,
       3.75f,
       {1.5f, 0, -100},
       4.2f,
       {1.5f, 0.48f, -100}},
      {RatioType::Wide,
       {2.15f, 0, -100},
       3.74f,
       5,
       {0, 0, -100},
       2.71f,
       3.35f,
       {1.5f, 0, -100},
       3.45f,
       {1.5f, 0, -100}},
  };
  // Narrow first, then back to Wide: a class must not keep values from the one before.
  for (const Expected& e : table) {
    InitFor(e.type);
    const std::string name(ScaleManager::NameOf(e.type));
    ExpectVec(CameraManager::cameraGamePosition, e.game, name + " game");
    EXPECT_FLOAT_EQ(CameraManager::gameCameraSize, e.gameSize) << name;
    EXPECT_FLOAT_EQ(CameraManager::menuCameraSize, e.menuSize) << name;
    ExpectVec(CameraManager::mainMenuCameraPosition, e.mainMenu, name + " menu");
    EXPECT_FLOAT_EQ(CameraManager::levelCameraSize, e.levelSize) << name;
    // Zero for each class, so it has no column in the table.
    EXPECT_FLOAT_EQ(CameraManager::levelCameraX, 0) << name;
    EXPECT_FLOAT_EQ(CameraManager::introCameraSize, e.introSize) << name;
    ExpectVec(CameraManager::introTargetPosition, e.intro, name + " intro");
    EXPECT_FLOAT_EQ(CameraManager::outroCameraSize, e.outroSize) << name;
    ExpectVec(CameraManager::outroTargetPosition, e.outro, name + " outro");
  }
  EXPECT_EQ(CameraManager::camera.get(), cam);
  // Still the place SetUp chose; only a state call moves the camera.
  ExpectVec(Position(), {9, 9, -100}, "Init only remembers the camera");
}

TEST_F(CameraManagerTest, StartScreenSitsAtZeroOnWideAndFurtherRightOnNarrow) {
  InitFor(RatioType::Wide);
  CameraManager::SetMenuState();
  ExpectVec(Position(), {0, 0, -100}, "wide menu");
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5);

  InitFor(RatioType::Narrow);
  CameraManager::SetMenuState();
  ExpectVec(Position(), {1.75f, 0, -100}, "narrow menu");
  EXPECT_FLOAT_EQ(cam->orthographicSize, 6);
}

TEST_F(CameraManagerTest, StatesPlaceTheCameraAtOnce) {
  // On HD the three states differ in size, and no two share a position, so a mix-up between them
  // would show. Game and intro sizes are close, 3.74 and 3.75.
  InitFor(RatioType::HD);
  CameraManager::SetGameState();
  ExpectVec(Position(), {2.15f, 0, -100}, "game");
  EXPECT_FLOAT_EQ(cam->orthographicSize, 3.74f);
  CameraManager::SetIntroState();
  ExpectVec(Position(), {1.5f, 0, -100}, "intro");
  EXPECT_FLOAT_EQ(cam->orthographicSize, 3.75f);
  CameraManager::SetOutroState(false);
  ExpectVec(Position(), {1.5f, 0.48f, -100}, "outro");
  EXPECT_FLOAT_EQ(cam->orthographicSize, 4.2f);
}

TEST_F(CameraManagerTest, OutroZoomEasesFromWhereTheCameraIsOntoItsTargetInTwoSeconds) {
  InitFor(RatioType::Wide);
  CameraManager::SetMenuState();  // as the outro level starts: (0, 0), size 5
  // The zoom heads for its own end point, (0.86, 2.2) at size 3, and not for the outro values Init
  // loaded, which on Wide are (1.5, 0) at 3.45.
  CameraManager::SetOutroState(true);
  EXPECT_TRUE(CameraManager::IsZooming());
  ExpectVec(Position(), {0, 0, -100}, "nothing moves before a frame");

  Advance(1.0f);
  // Half the time, three quarters of the way: quick start, gentle landing.
  ExpectVec(Position(), {0.86f * 0.75f, 2.2f * 0.75f, -100}, "after 1 s");
  // A quadratic ease-out at half time gives 1 - 0.5 * 0.5 = 0.75, so the size is 5 - 2 * 0.75 =
  // 3.5.
  EXPECT_NEAR(cam->orthographicSize, 5 + (3 - 5) * 0.75f, 1e-4f);
  EXPECT_TRUE(CameraManager::IsZooming());

  Advance(1.0f);
  world.step(1.0f / 60);  // whatever the frame sums round to, it has landed by now
  EXPECT_FALSE(CameraManager::IsZooming());
  // Exact comparison on purpose: the zoom has to end on the target values themselves, not merely
  // close to them.
  EXPECT_EQ(Position().x, 0.86f);
  EXPECT_EQ(Position().y, 2.2f);
  EXPECT_EQ(cam->orthographicSize, 3.0f);

  Advance(1.0f);
  EXPECT_EQ(Position().x, 0.86f) << "a finished zoom leaves the camera alone";
}

TEST_F(CameraManagerTest, TheOutroCutStopsTheZoomAndOtherTweens) {
  InitFor(RatioType::HD);
  int cancelled = 0;
  // Stands in for whatever else may be animating the camera; the manager hands over the camera
  // whose tweens should stop.
  CameraManager::cancelCameraTweens = [&](eng::Camera& c) {
    EXPECT_EQ(&c, cam);
    ++cancelled;
  };
  CameraManager::SetMenuState();
  CameraManager::SetOutroState(true);
  Advance(0.5f);
  CameraManager::SetOutroState(false);
  // The count covers all three state calls above, so entering the menu and starting the zoom must
  // not cancel as well.
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(CameraManager::IsZooming());
  // Only 1.5 seconds of the zoom were left, so one still running would have reached (0.86, 2.2) at
  // size 3 by now.
  Advance(2.0f);
  ExpectVec(Position(), {1.5f, 0.48f, -100}, "the cut holds");
  EXPECT_FLOAT_EQ(cam->orthographicSize, 4.2f);
}

TEST_F(CameraManagerTest, ASetStateDuringTheZoomIsNotDraggedAway) {
  InitFor(RatioType::Wide);
  CameraManager::SetOutroState(true);
  Advance(0.5f);
  // Placing the camera has to end the zoom too; otherwise the next frame would pull it back
  // towards the outro.
  CameraManager::SetMenuState();  // the player left the outro for the menus
  Advance(2.0f);
  ExpectVec(Position(), {0, 0, -100}, "menu");
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
}

TEST_F(CameraManagerTest, InitAgainDoesNotRunTheZoomTwicePerFrame) {
  InitFor(RatioType::Wide);
  InitFor(RatioType::Wide);
  CameraManager::SetMenuState();
  CameraManager::SetOutroState(true);
  Advance(1.0f);
  // With two per-frame handlers the zoom would use up its two seconds in one and already stand at
  // size 3.
  EXPECT_NEAR(cam->orthographicSize, 3.5f, 1e-4f);
}

TEST_F(CameraManagerTest, AGoneCameraIsSkipped) {
  InitFor(RatioType::Wide);
  CameraManager::SetOutroState(true);
  // Destroys the camera in the middle of a zoom. Destruction is queued, so the flush is what makes
  // the manager's camera reference read null.
  world.queueDestroy(holder);
  world.flushDestroyed();
  EXPECT_EQ(CameraManager::camera.get(), nullptr);
  // The first step meets a zoom whose camera has gone; the calls after it try each state, with and
  // without the zoom.
  world.step(1.0f / 60);
  CameraManager::SetMenuState();
  CameraManager::SetGameState();
  CameraManager::SetIntroState();
  CameraManager::SetOutroState(true);
  CameraManager::SetOutroState(false);
  world.step(1.0f / 60);
  EXPECT_FALSE(CameraManager::IsZooming());

  mwtest::LogRecorder log;
  CameraManager::Init(nullptr);
  CameraManager::SetMenuState();
  // Exactly one line: Init reports the missing camera, and the skipped state call adds nothing.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"CameraManager: no main camera; camera states will be skipped"}));
}

}  // namespace
