#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/app/camera_manager.h"
#include "game/ui/custom_button.h"
#include "game/ui/exit_popup.h"
#include "tests/game/menus/menus_fixture.h"

namespace mwtest {
namespace {

constexpr const char* kBox = "LevelSelect/LevelSelectHud/LevelBox";
const std::string kPlay = std::string(kBox) + "/PlayButton";

std::string lockPath(int level) { return std::string(kBox) + "/Strip/Picture" + std::to_string(level) + "/Lock"; }

struct LevelSelectTest : MenusTest {
  mw::CustomButton* play() const { return get<mw::CustomButton>(kPlay); }
  // Play holds the list still until the level has loaded; checked once every scroll has ended.
  bool played() const { return ls->scrolling && !ls->autoPlaying; }
};

TEST_F(LevelSelectTest, FreshSaveOffersOnlyTheFirstLevel) {
  Start();
  EXPECT_EQ(ls->currentLevel, 1);
  EXPECT_FALSE(find(lockPath(1))->activeSelf());
  for (int level = 2; level <= 15; ++level) EXPECT_TRUE(find(lockPath(level))->activeSelf()) << level;
  // Only the chosen level's picture is shown: nothing clips the strip to the box.
  EXPECT_TRUE(shown(std::string(kBox) + "/Strip/Picture1"));
  EXPECT_FALSE(shown(std::string(kBox) + "/Strip/Picture2"));
  EXPECT_TRUE(play()->isEnabled);

  ls->MenuToLevels();
  h->seconds(1.5f);
  ls->NextLevel();
  EXPECT_EQ(ls->currentLevel, 2);
  EXPECT_EQ(ls->levelState, 0);
  EXPECT_FALSE(play()->isEnabled);
  EXPECT_FALSE(get<eng::HudButton>(kPlay)->interactable);
  EXPECT_EQ(get<eng::HudImage>(kPlay)->picture, "LevelSelect/playDisabled");
  EXPECT_EQ(get<eng::HudImage>(kPlay)->color, mw::CustomButton::disabledColor);
  EXPECT_EQ(text(kPlay + "/Label"), "PLAY");

  h->seconds(1);
  ls->Play();  // a locked level is shown, never started
  EXPECT_FALSE(ls->scrolling);
  EXPECT_FALSE(played());
}

TEST_F(LevelSelectTest, SteppingWrapsBetweenTheFirstAndTheLastLevel) {
  lastCompleteLevel = 3;
  Start();
  EXPECT_EQ(ls->currentLevel, 4);
  ls->NextLevel();  // still on the start menu: ignored
  EXPECT_EQ(ls->currentLevel, 4);

  ls->MenuToLevels();
  h->seconds(1.5f);
  ls->JumpToLevel(1);
  ls->PreviousLevel();
  EXPECT_EQ(ls->currentLevel, 15);
  ls->NextLevel();
  EXPECT_EQ(ls->currentLevel, 1);

  // The pointer travels to the chosen place and the picture strip shows its picture.
  ls->NextLevel();
  h->seconds(1);
  EXPECT_NEAR(ls->pointer->position().x, find("LevelSelect/World/Places/Level2")->position().x, 1e-4);
  EXPECT_NEAR(ls->train->localPosition().x, 353 - 353 * 2, 1e-3);

  mw::Main main;
  mw::Main::instance = &main;
  main.busy = true;
  ls->NextLevel();
  EXPECT_EQ(ls->currentLevel, 2);
}

TEST_F(LevelSelectTest, LevelNamesHaveTwoDigitNumbersAndAreTypedOut) {
  lastCompleteLevel = 10;
  Start();
  EXPECT_EQ(mw::LevelSelect::LevelTitle(9), "09 Canyon Road");
  EXPECT_EQ(mw::LevelSelect::LevelTitle(10), "10 The Mansion");

  const std::string name = std::string(kBox) + "/LevelName";
  ls->MenuToLevels();
  ls->ScrollToLevel(9, true);
  EXPECT_EQ(text(name), "");
  h->seconds(0.1f);  // five letters at 0.02 s each
  EXPECT_EQ(text(name), "09 Ca");
  h->seconds(0.5f);
  EXPECT_EQ(text(name), "09 Canyon Road");

  // A new level stops the typing of the old name.
  ls->ScrollToLevel(10, true);
  h->seconds(0.5f);
  EXPECT_EQ(text(name), "10 The Mansion");
}

TEST_F(LevelSelectTest, CameraFollowsThePointerWithinItsLimits) {
  Start();
  ls->MenuToLevels();
  h->seconds(2);
  EXPECT_FLOAT_EQ(ls->scrollCamera->orthographicSize, mw::CameraManager::levelCameraSize);
  // Level 1 lies at (-9, -3): the offset takes x to -11, y is held at its lower limit.
  eng::Vec3 cam = ls->scrollCamera->object().localPosition();
  EXPECT_NEAR(cam.x, -11, 1e-4);
  EXPECT_NEAR(cam.y, -2, 1e-4);
  EXPECT_FLOAT_EQ(cam.z, -100);

  ls->ScrollToLevel(9, true);  // (6.5, -0.5): x is held at its upper limit
  h->frames(2);
  cam = ls->scrollCamera->object().localPosition();
  EXPECT_NEAR(cam.x, 4.5f, 1e-4);
  EXPECT_NEAR(cam.y, -0.5f, 1e-4);
}

TEST_F(LevelSelectTest, PlayOnTheStartMenuOpensTheListAndBackReturnsOnceTheCameraIsStill) {
  lastCompleteLevel = 2;
  Start();
  mw::Main main;
  mw::Main::instance = &main;
  ASSERT_TRUE(h->tapObject("LevelSelect/LevelSelectHud/StartMenu/LowerHolder/PlayButton"));
  EXPECT_EQ(ls->mode, mw::LevelSelect::ScreenMode::LEVELS);
  EXPECT_EQ(main.location, mw::Main::Location::LEVEL_SELECT);
  ls->GoBack();  // still scrolling and zooming in: ignored
  EXPECT_EQ(ls->mode, mw::LevelSelect::ScreenMode::LEVELS);
  h->seconds(1.5f);
  ls->GoBack();
  EXPECT_EQ(ls->mode, mw::LevelSelect::ScreenMode::MENU);
  EXPECT_EQ(main.location, mw::Main::Location::NONE);
  EXPECT_TRUE(ls->busy);
  h->seconds(1.5f);
  EXPECT_FALSE(ls->busy);
  EXPECT_FLOAT_EQ(ls->scrollCamera->orthographicSize, mw::CameraManager::menuCameraSize);
}

TEST_F(LevelSelectTest, TheStartScreenShowsTheSameButtonsAfterTheListWasOpenedFromALevel) {
  lastCompleteLevel = 2;
  Start();
  mw::Main main;
  mw::Main::instance = &main;
  const std::string menu = "LevelSelect/LevelSelectHud/StartMenu/";
  for (const char* b : {"CreditsButton", "DiscordButton"}) EXPECT_TRUE(shown(menu + b)) << b;
  // What the game does on its way to the list from a level, then the list's back arrow.
  ls->fromGame = true;
  ls->SetLevelSelectMode();
  ls->MenuToLevels(true, false);
  h->seconds(1.5f);
  for (const char* b : {"CreditsButton", "DiscordButton"}) EXPECT_FALSE(shown(menu + b)) << b;
  ls->LevelsToMenu();
  h->seconds(1.5f);
  for (const char* b : {"CreditsButton", "DiscordButton", "LowerHolder/PlayButton", "LowerHolder/SettingsButton"}) {
    EXPECT_TRUE(shown(menu + b)) << b;
    EXPECT_FLOAT_EQ(find(menu + b)->localScale().x, 1) << b;
  }
}

// The return after a completed level: the list opens on it, scrolls on after 1 s and plays the next
// level 4 s after opening, unless the next one is the last level and the map is not whole.
TEST_F(LevelSelectTest, AfterLevel14WithAPieceMissingTheMessageOpensInsteadOfLevel15) {
  lastCompleteLevel = 14;
  foundPieceIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};  // 14 is missing
  Start();
  ls->currentLevel = 14;
  ls->MenuToLevels(true, true);
  EXPECT_FALSE(ls->autoPlaying);
  EXPECT_TRUE(shown("LevelSelect/LevelSelectHud/BackButton"));
  h->seconds(1.05f);
  EXPECT_EQ(ls->currentLevel, 15);
  EXPECT_FALSE(wm->isOpen);
  h->seconds(0.3f);
  EXPECT_TRUE(wm->isOpen);
  EXPECT_EQ(wm->currentWindowType, mw::WindowType::MESSAGE);
  EXPECT_TRUE(shown(kPlay));  // the box buttons come back with the message
  h->seconds(4);
  EXPECT_FALSE(played());

  // Playing by hand opens the message again rather than the level.
  wm->GoBack();
  h->seconds(0.5f);
  ls->Play();
  EXPECT_FALSE(played());
  EXPECT_TRUE(wm->isOpen);
}

TEST_F(LevelSelectTest, AfterLevel14WithTheWholeMapLevel15StartsByItself) {
  lastCompleteLevel = 14;
  foundPieceIds = AllPieces();
  Start();
  ls->currentLevel = 14;
  ls->MenuToLevels(true, true);
  EXPECT_TRUE(ls->autoPlaying);
  EXPECT_FALSE(shown("LevelSelect/LevelSelectHud/BackButton"));
  EXPECT_FALSE(shown(kPlay));
  h->seconds(2);
  ls->GoBack();  // ignored while the list plays on by itself
  EXPECT_EQ(ls->mode, mw::LevelSelect::ScreenMode::LEVELS);
  EXPECT_EQ(ls->currentLevel, 15);
  h->seconds(1.9f);
  EXPECT_FALSE(played());
  h->seconds(0.2f);
  EXPECT_TRUE(played());
  EXPECT_EQ(ls->currentLevel, 15);
  h->seconds(0.7f);
  EXPECT_LT(ls->pointer->localScale().x, 0.01f);  // the pointer leaves with the list
}

TEST_F(LevelSelectTest, ReplayingAnOldLevelScrollsOnAndPlaysTheNextOne) {
  lastCompleteLevel = 9;
  foundPieceIds = {1, 2};
  Start();
  ls->currentLevel = 4;
  ls->MenuToLevels(true, true);
  EXPECT_TRUE(ls->autoPlaying);
  EXPECT_FALSE(shown("LevelSelect/LevelSelectHud/BackButton"));  // the next level is playable
  h->seconds(4.1f);
  EXPECT_EQ(ls->currentLevel, 5);
  EXPECT_TRUE(played());
}

TEST_F(LevelSelectTest, BackKeyOnTheStartScreenTogglesTheExitConfirmation) {
  Start();
  mw::ExitPopup* popup = ls->exitPopup;
  ls->ToggleExitPopup();
  EXPECT_TRUE(popup->shown);
  h->frames(3);
  ls->ToggleExitPopup();  // during its animation: ignored
  EXPECT_TRUE(popup->shown);
  EXPECT_TRUE(popup->object().activeInHierarchy());
  h->seconds(0.6f);
  ls->ToggleExitPopup();
  EXPECT_FALSE(popup->shown);
  EXPECT_FALSE(popup->object().activeInHierarchy());
  EXPECT_EQ(text("LevelSelect/LevelSelectHud/ExitPopup/Box/Text"), "Do you really want to leave the game?");
}

}  // namespace
}  // namespace mwtest
