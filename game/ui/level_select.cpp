/*
 * Runs the level list: it keeps the current level, moves the pointer, picture strip and camera to
 * it, and leads on to the game or back to the main menu. Init must come first, as it binds the
 * buttons and registers the camera step. ScrollToLevel is the usual way to change level: it
 * refreshes title and buttons, then animates. The flags scrolling, zooming, busy and autoPlaying
 * hold back Play or GoBack, and are dropped by tween completions, scheduled calls or the next mode
 * change.
 */
#include "game/ui/level_select.h"

#include <algorithm>

#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/media/utf8.h"
#include "engine/render/camera.h"
#include "engine/scene/weak.h"
#include "engine/scene/world.h"
#include "game/app/camera_manager.h"
#include "game/app/game.h"
#include "game/app/main_root.h"
#include "game/app/scale_manager.h"
#include "game/progress/model.h"
#include "game/text/language.h"
#include "game/ui/custom_button.h"
#include "game/ui/exit_popup.h"
#include "game/ui/level_menu.h"
#include "game/ui/main_menu.h"
#include "game/ui/map_window.h"
#include "game/ui/text_case.h"
#include "game/ui/ui_sound.h"
#include "game/ui/ui_tween.h"
#include "game/ui/window_manager.h"

namespace mw {

LevelSelect* LevelSelect::instance = nullptr;

namespace {

void setActive(eng::Object* o, bool flag) {
  if (o) o->setActive(flag);
}

void setButton(eng::HudButton* b, bool shown, bool enabled) {
  if (!b) return;
  b->object().setActive(shown);
  b->interactable = enabled;
}

void bind(eng::HudButton* b, std::function<void()> fn) {
  if (b) b->addListener(std::move(fn));
}

}  // namespace

void LevelSelect::describe(eng::Fields& f) {
  f.field("mode", &LevelSelect::mode)
      .field("world", &LevelSelect::worldObject)
      .field("smallDuvadu", &LevelSelect::smallDuvadu)
      .field("pointer", &LevelSelect::pointer)
      .field("train", &LevelSelect::train)
      .field("levelMenu", &LevelSelect::levelMenu)
      .field("mainMenu", &LevelSelect::mainMenu)
      .field("credits", &LevelSelect::credits)
      .field("discord", &LevelSelect::discord)
      .field("mapPieces", &LevelSelect::mapPieces)
      .field("mapOnLevel", &LevelSelect::mapOnLevel)
      .field("mapPiecesText", &LevelSelect::mapPiecesText)
      .field("levelName", &LevelSelect::levelName)
      .field("playButtonText", &LevelSelect::playButtonText)
      .field("playButton", &LevelSelect::playButton)
      .field("frameButton", &LevelSelect::frameButton)
      .field("previousLevelButton", &LevelSelect::previousLevelButton)
      .field("nextLevelButton", &LevelSelect::nextLevelButton)
      .field("backButton", &LevelSelect::backButton)
      .field("mapButton", &LevelSelect::mapButton)
      .field("currentLevel", &LevelSelect::currentLevel)
      .field("maxLevels", &LevelSelect::maxLevels)
      .field("scrollSpeed", &LevelSelect::scrollSpeed)
      .field("picScrollSpeed", &LevelSelect::picScrollSpeed)
      .field("boxTargetX", &LevelSelect::boxTargetX)
      .field("showSpeed", &LevelSelect::showSpeed)
      .field("cameraLevelPositions", &LevelSelect::cameraLevelPositions)
      .field("levelLocations", &LevelSelect::levelLocations)
      .field("scrollCamera", &LevelSelect::scrollCamera)
      .field("textSpeed", &LevelSelect::textSpeed)
      .field("lockedImages", &LevelSelect::lockedImages)
      .field("playButtonEnabled", &LevelSelect::playButtonEnabled)
      .field("playButtonDisabled", &LevelSelect::playButtonDisabled)
      .field("exitPopup", &LevelSelect::exitPopup)
      .field("cameraXLimit", &LevelSelect::cameraXLimit)
      .field("cameraYLimit", &LevelSelect::cameraYLimit)
      .field("cameraOffset", &LevelSelect::cameraOffset);
}

void LevelSelect::onDestroy() {
  // Only the registered object clears the pointer, so destroying a second one leaves the first
  // reachable.
  if (instance == this) instance = nullptr;
}

bool LevelSelect::MainBusy() const { return Main::instance && Main::instance->busy; }

// Gives 2 for an open level and 0 for a locked one. With lastCompleteLevel 3, level 4 is open and
// level 5 is locked.
int LevelSelect::GetLevelState(int level) { return Model::lastCompleteLevel + 1 < level ? 0 : 2; }

bool LevelSelect::AllPiecesFound() {
  return std::all_of(Model::unlockedPieces.begin(), Model::unlockedPieces.end(), [](bool b) { return b; });
}

std::string LevelSelect::LevelTitle(int level) {
  std::string number = std::to_string(level);
  // Only the shown number is padded: level 7 reads "07" and then the text stored under
  // "levelName7".
  if (level >= 0 && level < 10) number = "0" + number;
  return number + " " + Language::GetText("levelName" + std::to_string(level));
}

void LevelSelect::Init() {
  // The first object to initialise wins; a repeated call returns here, so listeners and the late
  // step are not added twice.
  if (instance) return;
  instance = this;

  if (levelName) {
    levelName->font = Language::font2;
    if (!Language::isDefaultFont) {
      levelName->lineSpacing = 1;
      levelName->bestFit = true;
      levelName->minSize = 18;
      levelName->maxSize = 30;
    }
  }
  bind(playButton, [this] { Play(); });
  bind(frameButton, [this] { Play(); });
  bind(backButton, [this] { GoBack(); });
  bind(mapButton, [this] { OpenMap(); });
  bind(previousLevelButton, [this] { PreviousLevel(); });
  bind(nextLevelButton, [this] { NextLevel(); });

  // Starts on the first level not yet completed, or stays on the last one when all are done.
  currentLevel = std::min(Model::lastCompleteLevel + 1, Model::NUMBER_OF_LEVELS);
  UpdateLockedImages();
  UpdateItems();
  SetStripX(currentLevel);
  if (pointer) SwingPointer(POINTER_SWING);
  if (exitPopup) exitPopup->Init();
  HandleScale();
  UpdateMapPiecesCount();

  // After the frame's updates, like the rest of the camera work, but before tweens move things on.
  eng::Weak<LevelSelect> self(this);
  // The step may outlast this object, so it holds a weak reference and checks it on each run
  // instead of capturing this.
  world().addLateStep([self](float) {
    if (LevelSelect* ls = self.get(); ls && ls->isLive()) ls->FollowCamera();
  });
}

// Each finished swing starts the opposite one, so the pointer rocks between angle and -angle for
// as long as the tweens complete.
void LevelSelect::SwingPointer(float angle) {
  eng::Object* p = pointer;
  ui::RotateTo(*p, angle, POINTER_SWING_SECONDS, eng::Ease::InOutCubic).onComplete([this, angle] {
    if (pointer) SwingPointer(-angle);
  });
}

// Adjusts the layout to the screen shape. It may replace the scene's boxTargetX, so it has to run
// before ShowLevelMenu reads that value as the box's destination.
void LevelSelect::HandleScale() {
  switch (ScaleManager::screenType) {
    case ScaleManager::RatioType::Narrow:
    case ScaleManager::RatioType::AndroidTablet:
      if (mainMenu) {
        mainMenu->object().setLocalPosition({550, 0, 0});
        ui::SetScale(mainMenu->object(), 0.8f);
      }
      if (levelMenu) ui::SetScale(*levelMenu, 0.8f);
      boxTargetX = -300;
      break;
    case ScaleManager::RatioType::Wide:
      if (mainMenu) mainMenu->object().setLocalPosition({720, 0, 0});
      if (smallDuvadu) smallDuvadu->setLocalPosition({-10.52f, -2, 0});
      break;
    case ScaleManager::RatioType::HD:
      break;
  }
}

void LevelSelect::UpdateLockedImages() {
  for (std::size_t i = 0; i < lockedImages.size(); ++i) {
    // Image i covers level i + 1. With lastCompleteLevel 2, images 0 to 2 are hidden and image 3
    // stays, which matches GetLevelState: levels 1 to 3 are open.
    setActive(lockedImages[i], Model::lastCompleteLevel < static_cast<int>(i));
  }
}

void LevelSelect::UpdateItems() {
  levelState = GetLevelState(currentLevel);
  const bool playable = levelState == 2;
  if (playButton) {
    if (auto* custom = playButton->object().getComponent<CustomButton>()) {
      // A CustomButton also keeps its own flag and tint, so the change goes through it; setting
      // interactable alone would leave those behind.
      custom->Enable(playable);
    } else {
      playButton->interactable = playable;
    }
    if (auto* face = playButton->object().getComponent<eng::HudImage>()) {
      face->picture = playable ? playButtonEnabled : playButtonDisabled;
    }
  }
  if (playButtonText) playButtonText->text = ToUpper(Language::GetText("playButton"));
  if (frameButton) frameButton->interactable = playable;
  if (mapOnLevel) {
    // The order table is consulted only for levels from 1 up to the one before the last; for any
    // other level the map picture is simply shown.
    bool found = true;
    if (currentLevel >= 1 && currentLevel < Model::NUMBER_OF_LEVELS) {
      found = Model::unlockedPieces[static_cast<std::size_t>(Model::piecesOrder[currentLevel])];
    }
    mapOnLevel->setActive(found);
  }
}

void LevelSelect::UpdateMapPiecesCount() {
  if (mapPiecesText) mapPiecesText->text = Map::CountLine();
}

void LevelSelect::UpdateLevelInfo() {
  // Stops the title still being typed, so its remaining letters do not land in the new one.
  world().scheduler().cancel(this, "PlayText");
  PlayText(LevelTitle(currentLevel));
}

void LevelSelect::PlayText(const std::string& text) {
  if (!levelName) return;
  levelName->text.clear();
  // Typing goes by decoded characters, because adding single bytes would show broken letters in
  // non-Latin titles.
  typing_ = eng::utf8::decode(text);
  typed_ = 0;
  world().scheduler().invokeRepeating(this, "PlayText", textSpeed, textSpeed, [this] {
    // Also ends the timer for an empty title, which has nothing to append on the first tick.
    if (!levelName || typed_ >= typing_.size()) {
      world().scheduler().cancel(this, "PlayText");
      return;
    }
    eng::utf8::append(levelName->text, typing_[typed_++]);
    if (typed_ >= typing_.size()) world().scheduler().cancel(this, "PlayText");
  });
}

void LevelSelect::PreviousLevel() {
  if (MainBusy() || mode == ScreenMode::MENU) return;
  int level = currentLevel - 1;
  // The list wraps round: going back from level 1 leads to maxLevels, and NextLevel does the
  // reverse.
  if (level < 1) level = maxLevels;
  ScrollToLevel(level);
  PlayClick();
}

void LevelSelect::NextLevel() {
  if (MainBusy() || mode == ScreenMode::MENU) return;
  int level = currentLevel + 1;
  if (level > maxLevels) level = 1;
  ScrollToLevel(level);
  PlayClick();
}

void LevelSelect::SetStripX(int level) {
  if (!train) return;
  ui::KillTweens(*train);
  // The strip moves left by one step per level: level 1 sits at 0 and level 3 at minus two steps.
  ui::SetLocalX(*train, PICTURE_STEP - PICTURE_STEP * static_cast<float>(level));
  ShowStripPictures(level);
}

// Child i holds the picture of level i + 1. Only the chosen level's picture and the one given as
// from stay active, so a slide can show both ends.
void LevelSelect::ShowStripPictures(int level, int from) {
  if (!train) return;
  for (std::size_t i = 0; i < train->childCount(); ++i) {
    const int pictureLevel = static_cast<int>(i) + 1;
    train->child(i)->setActive(pictureLevel == level || pictureLevel == from);
  }
}

// Makes a level current and moves everything to it, at once or by tweens. Title and buttons change
// immediately in both cases; scrolling stays set until the pointer arrives, and Play refuses to
// start meanwhile.
void LevelSelect::ScrollToLevel(int level, bool instant) {
  // Saved before currentLevel is overwritten, since the strip has to keep the picture being left
  // in view during the slide.
  const int previous = currentLevel;
  currentLevel = level;
  UpdateLevelInfo();
  UpdateItems();
  scrolling = true;
  ShowPointer();
  eng::Object* place =
      level >= 1 && level <= static_cast<int>(levelLocations.size()) ? levelLocations[level - 1] : nullptr;
  if (instant) {
    if (pointer && place) pointer->setPosition(place->position());
    SetStripX(level);
    // Nothing moves, so nothing will report the end of the scroll.
    scrolling = false;
    return;
  }
  if (pointer) {
    ui::KillTweens(*pointer);
    if (place) {
      ui::Move(*pointer, place->position(), POINTER_MOVE_SECONDS, eng::Ease::InOutCubic).onComplete([this] {
        ScrollComplete();
      });
    } else {
      // Without a known place no tween will report an end, and scrolling would stay set and block
      // Play.
      ScrollComplete();
    }
    // The kill above also stopped the pointer's pop-in; start it again.
    ShowPointer();
  } else {
    ScrollComplete();
  }
  if (train) {
    ui::KillTweens(*train);
    ShowStripPictures(level, previous);
    // On arrival the picture of the level just left is switched off.
    ui::MoveLocalX(*train, PICTURE_STEP - PICTURE_STEP * static_cast<float>(level), picScrollSpeed, eng::Ease::InCubic)
        .onComplete([this, level] { ShowStripPictures(level); });
  }
}

// Puts the camera at the level's stored position without a tween. The pointer is shown but not
// moved, and scrolling is left as it was; MenuToLevels calls ScrollToLevel afterwards to place the
// pointer.
void LevelSelect::JumpToLevel(int level) {
  currentLevel = level;
  UpdateLevelInfo();
  if (scrollCamera && level >= 1 && level <= static_cast<int>(cameraLevelPositions.size())) {
    eng::Vec2 p = cameraLevelPositions[level - 1];
    scrollCamera->object().setLocalPosition({p.x, p.y, -100});
  }
  ShowPointer();
  UpdateItems();
  SetStripX(level);
}

void LevelSelect::ShowPointer() {
  if (!pointer) return;
  pointer->setActive(true);
  // A pointer already at full size needs no pop-in; one shrunk by HidePointer grows back.
  if (pointer->localScale().x != 1) {
    ui::ScaleTo(*pointer, 1, showSpeed * 0.5f, eng::Ease::OutBack, 1);
  }
}

void LevelSelect::HidePointer() {
  if (pointer) ui::ScaleTo(*pointer, 0, 0.4f, eng::Ease::InBack, 0.2f);
}

// Follows the pointer, or the origin without one, kept inside the limits. In each limit x is the
// minimum and y the maximum, so x must not exceed y: limits of -5 and 5 turn a target of 8 into 5.
eng::Vec2 LevelSelect::CameraTarget() const {
  eng::Vec3 p = pointer ? pointer->position() : eng::Vec3{};
  return {std::clamp(p.x + cameraOffset.x, cameraXLimit.x, cameraXLimit.y),
          std::clamp(p.y + cameraOffset.y, cameraYLimit.x, cameraYLimit.y)};
}

void LevelSelect::FollowCamera() {
  // During a zoom the tween from ScrollToPosition moves the camera; following the pointer as well
  // would override it every frame.
  if (mode != ScreenMode::LEVELS || zooming || !scrollCamera) return;
  eng::Vec2 t = CameraTarget();
  scrollCamera->object().setLocalPosition({t.x, t.y, -100});
}

void LevelSelect::ScrollToPosition(eng::Vec2 target) {
  scrolling = true;
  // With no camera there is no tween to finish, so the scroll is ended on the spot.
  if (!scrollCamera) return ScrollComplete();
  ui::MoveLocal(scrollCamera->object(), {target.x, target.y, -100}, scrollSpeed, eng::Ease::InOutCubic)
      .onComplete([this] { ScrollComplete(); });
}

void LevelSelect::ScrollComplete() { scrolling = false; }

// The time argument is ignored: both the tween and the timer that ends zooming last scrollSpeed.
void LevelSelect::ZoomCamera(float size, float /*time*/, bool instant) {
  world().tweens().kill(cameraSizeTween_);
  // A timer left from an earlier zoom would clear zooming while the new one is still under way.
  world().scheduler().cancel(this, "ZoomComplete");
  if (!scrollCamera) return;
  if (instant) {
    UpdateOrthographicCameraSize(size);
    zooming = false;
    return;
  }
  zooming = true;
  world().scheduler().invoke(this, "ZoomComplete", scrollSpeed, [this] { ZoomComplete(); });
  cameraSizeTween_ = ui::Zoom(*scrollCamera, size, scrollSpeed, eng::Ease::InOutCubic);
}

void LevelSelect::ZoomComplete() { zooming = false; }

void LevelSelect::UpdateOrthographicCameraSize(float size) {
  if (scrollCamera) scrollCamera->orthographicSize = size;
}

void LevelSelect::ShowBackControls(bool show) {
  setButton(backButton, show, show);
  if (mapPieces) mapPieces->object().setActive(show);
  setButton(mapButton, show, show);
}

// Enters the level list. instantJumpToLevel skips the pointer, strip and zoom animation;
// scrollToNext lets the list move on by itself to the next level and, if allowed, start it.
void LevelSelect::MenuToLevels(bool instantJumpToLevel, bool scrollToNext) {
  if (mainMenu) mainMenu->Hide();
  if (Main::instance) Main::instance->location = Main::Location::LEVEL_SELECT;
  scrolling = false;
  mode = ScreenMode::LEVELS;

  if (instantJumpToLevel || scrollToNext) {
    JumpToLevel(currentLevel);
  } else {
    ScrollToLevel(currentLevel);
  }
  ZoomCamera(CameraManager::levelCameraSize, scrollSpeed, instantJumpToLevel);
  UpdateItems();
  UpdateLockedImages();

  const bool playable = GetLevelState(currentLevel) == 2;
  if (levelMenu) {
    // The buttons are hidden only when the list is about to move on by itself from an open level.
    if (auto* box = levelMenu->getComponent<LevelMenu>()) box->ShowButtons(!(scrollToNext && playable));
  }

  auto& scheduler = world().scheduler();
  const int next = GetLevelState(currentLevel + 1);
  bool showBack = true;
  if (!scrollToNext) {
    showBack = true;
  } else if (currentLevel + 1 > Model::NUMBER_OF_LEVELS) {
    showBack = next != 2;
  } else {
    // Runs after a delay, so the completed level is seen before the list moves on.
    scheduler.invoke(this, "ScrollToNextLevel", SCROLL_ON_DELAY, [this] { ScrollToNextLevel(); });
    if (!playable) {
      showBack = next != 2;
    } else if (currentLevel + 1 == Model::NUMBER_OF_LEVELS && !AllPiecesFound()) {
      scheduler.invoke(this, "ShowMessage", showSpeed + 0.5f, [this] { ShowMessage(); });
      showBack = true;
    } else {
      scheduler.invoke(this, "AutoPlay", AUTO_PLAY_DELAY, [this] { AutoPlay(); });
      // Keeps GoBack from leaving the list until AutoPlay or Play clears it.
      autoPlaying = true;
      showBack = next != 2;
    }
  }
  ShowLevelMenu(0.5f, showBack);
  ScrollToLevel(currentLevel, instantJumpToLevel);
  // Raises scrolling again, which an instant ScrollToLevel has just cleared, so Play and GoBack
  // wait for the camera. It comes last because the target depends on where the pointer now stands.
  ScrollToPosition(CameraTarget());
}

void LevelSelect::ScrollToNextLevel() {
  if (currentLevel + 1 <= Model::NUMBER_OF_LEVELS) ScrollToLevel(currentLevel + 1);
}

void LevelSelect::AutoPlay() {
  // Cleared before the checks, so GoBack is released even when no level gets started.
  autoPlaying = false;
  if (GetLevelState(currentLevel) != 2) return;
  if (currentLevel == Model::NUMBER_OF_LEVELS && !AllPiecesFound()) return;
  if (WindowManager::instance) WindowManager::instance->GoBack();
  if (playButton) {
    // Play returns at once if the button is not interactable, so it is enabled first.
    if (auto* custom = playButton->object().getComponent<CustomButton>()) custom->Enable(true);
    playButton->interactable = true;
  }
  Play();
}

void LevelSelect::ShowMessage() {
  if (levelMenu) {
    if (auto* box = levelMenu->getComponent<LevelMenu>()) box->ShowButtons(true);
  }
  if (WindowManager::instance) WindowManager::instance->ShowWindow(WindowType::MESSAGE, false);
}

void LevelSelect::Play() {
  if (scrolling || busy) return;
  // The thumbnail also leads here, so the play button's state guards both.
  if (playButton && !playButton->interactable) return;
  if (currentLevel == Model::NUMBER_OF_LEVELS && !AllPiecesFound()) {
    if (WindowManager::instance) WindowManager::instance->ShowWindow(WindowType::MESSAGE, false);
    PlayClick();
    return;
  }
  if (Main::instance) Main::instance->GotoGame(currentLevel);
  autoPlaying = false;
  // Stays set after the game is launched, so a second click cannot launch it again; MenuToLevels
  // resets it on the way back.
  scrolling = true;
  // A pending automatic start must not follow one made by hand.
  world().scheduler().cancel(this, "AutoPlay");
  HidePointer();
  PlayClick();
}

void LevelSelect::OpenMap() {
  if (WindowManager::instance) WindowManager::instance->ShowWindow(WindowType::MAP, false);
  PlayClick();
}

void LevelSelect::GoBack() {
  if (scrolling || MainBusy() || zooming || autoPlaying) return;
  // The way back leads to the running game only if the list was opened from it and its level is
  // not done; otherwise it leads to the menu.
  if (!fromGame || Game::levelDone) {
    LevelsToMenu();
  } else if (Main::instance) {
    Main::instance->BackToGame();
  }
  PlayClick();
}

void LevelSelect::LevelsToMenu() {
  busy = true;
  fromGame = false;
  // Set before the camera moves, because FollowCamera works only in LEVELS mode and would pull the
  // camera back to the pointer.
  mode = ScreenMode::MENU;
  if (mainMenu) {
    mainMenu->object().setActive(true);
    mainMenu->UpdateLayout();
    mainMenu->Show(0.6f);
  }
  HideLevelMenu();
  if (scrollCamera) {
    ui::KillTweens(scrollCamera->object());
    // busy is held until the camera arrives, which keeps Play from starting a level during the
    // move.
    ui::MoveLocal(scrollCamera->object(), CameraManager::mainMenuCameraPosition, scrollSpeed, eng::Ease::InOutCubic)
        .onComplete([this] { busy = false; });
  } else {
    busy = false;
  }
  ZoomCamera(CameraManager::menuCameraSize, scrollSpeed);
  if (Main::instance) Main::instance->location = Main::Location::NONE;
}

void LevelSelect::ShowLevelMenu(float delay, bool showBackButton) {
  if (!levelMenu) return;
  levelMenu->setActive(true);
  ShowBackControls(showBackButton);
  ui::KillTweens(*levelMenu);
  // Resets y as well, since an instant HideLevelMenu parks the box at BOX_HIDDEN_Y.
  levelMenu->setLocalPosition({BOX_HIDDEN_X, 0, 0});
  ui::MoveLocal(*levelMenu, {boxTargetX, 0, 0}, showSpeed, eng::Ease::InOutBack, delay);
  // ShowBackControls has already switched these controls off, so there is nothing to animate.
  if (!showBackButton) return;
  if (backButton) {
    ui::KillTweens(backButton->object());
    ui::SetScale(backButton->object(), 0.01f);
    ui::ScaleTo(backButton->object(), 1, 0.8f, eng::Ease::OutBack, delay);
  }
  if (mapButton) {
    ui::KillTweens(mapButton->object());
    ui::SetScale(mapButton->object(), 0.01f);
    ui::ScaleTo(mapButton->object(), 1, 0.8f, eng::Ease::OutBack, delay);
  }
  if (mapPieces) {
    ui::KillTweens(mapPieces->object());
    mapPieces->object().setActive(true);
    mapPieces->sizeDelta.x = 0;
    // The bar opens a little after the buttons begin to grow: a delay of 0.5 gives 0.7.
    ui::Width(*mapPieces, PIECES_BAR_WIDTH, 0.3f, eng::Ease::OutCirc, delay + 0.2f);
  }
}

void LevelSelect::HideLevelMenu(bool instant) {
  HidePointer();
  // Disabled at once, so it takes no clicks while it shrinks away.
  if (backButton) backButton->interactable = false;
  if (instant) {
    if (levelMenu) {
      ui::KillTweens(*levelMenu);
      ui::SetLocalY(*levelMenu, BOX_HIDDEN_Y);
    }
    for (eng::HudButton* b : {backButton, mapButton}) {
      if (!b) continue;
      ui::KillTweens(b->object());
      ui::SetScale(b->object(), 0.01f);
    }
    if (mapPieces) {
      ui::KillTweens(mapPieces->object());
      mapPieces->sizeDelta.x = 0;
      // The count text is not clipped by its bar: a collapsed bar must not leave it on screen.
      mapPieces->object().setActive(false);
    }
    return;
  }
  if (levelMenu) {
    ui::KillTweens(*levelMenu);
    ui::MoveLocalX(*levelMenu, BOX_HIDDEN_X, 0.8f, eng::Ease::InBack);
  }
  for (eng::HudButton* b : {backButton, mapButton}) {
    if (!b) continue;
    ui::KillTweens(b->object());
    ui::ScaleTo(b->object(), 0.01f, 0.8f, eng::Ease::InBack);
  }
  if (mapPieces) {
    ui::KillTweens(mapPieces->object());
    eng::Object* bar = &mapPieces->object();
    // The bar is switched off only after it has closed, so the closing stays visible.
    ui::Width(*mapPieces, 0, 0.3f, eng::Ease::OutCirc).onComplete([bar] { bar->setActive(false); });
  }
}

// Sets up the list's objects without animation and puts the world object back to normal scale and
// position.
void LevelSelect::SetLevelSelectMode() {
  mode = ScreenMode::LEVELS;
  if (mainMenu) {
    mainMenu->object().setActive(false);
    setActive(mainMenu->promo, false);
  }
  setActive(credits, false);
  setActive(discord, false);
  setActive(levelMenu, true);
  if (backButton) backButton->object().setActive(true);
  if (worldObject) {
    worldObject->setLocalScale({1, 1, 1});
    worldObject->setLocalPosition({0, 0, 0});
  }
}

void LevelSelect::SetStartScreenMode() {
  // Stops FollowCamera before CameraManager sets the menu state.
  mode = ScreenMode::MENU;
  setActive(levelMenu, false);
  if (backButton) backButton->object().setActive(false);
  if (mainMenu) mainMenu->UpdateLayout();
  HideLevelMenu(true);
  CameraManager::SetMenuState();
}

void LevelSelect::ToggleExitPopup() {
  if (!exitPopup) return;
  if (!exitPopup->shown) {
    exitPopup->Show();
  } else if (!exitPopup->busy) {
    exitPopup->Hide();
  }
}

}  // namespace mw
