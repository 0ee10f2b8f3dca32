/*
 * Shows one menu window at a time over a dimmed background and remembers where the player was
 * before. ShowWindow either opens a window directly or, when one is already up, records the next
 * as the target and closes the current one; the end of the closing animation then opens the target
 * or hides the manager. GoBack, CloseAllWindows, ToMainMenu and SelectLevel choose the target
 * first and then use that same closing path. Init must run before the rest, since it publishes the
 * instance the windows connect to.
 */
#include "game/ui/window_manager.h"

#include "engine/core/log.h"
#include "engine/hud/graphics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/app/game.h"
#include "game/scene/event_manager.h"
#include "game/ui/level_select.h"
#include "game/ui/ui_sound.h"
#include "game/ui/ui_tween.h"

namespace mw {

WindowManager* WindowManager::instance = nullptr;

void BaseWindow::describe(eng::Fields& f) {
  f.field("backButton", &BaseWindow::backButton).field("targetPosition", &BaseWindow::targetPosition);
}

void BaseWindow::Init() {
  manager = WindowManager::instance;
  if (backButton) {
    // Init may run again; removing the earlier listener keeps one tap from going back twice.
    if (backListener_) backButton->removeListener(backListener_);
    backListener_ = backButton->addListener([this] { GoBack(); });
  }
}

void BaseWindow::GoBack() {
  if (manager) manager->GoBack();
}

void WindowManager::describe(eng::Fields& f) {
  f.field("background", &WindowManager::background)
      .field("options", &WindowManager::options)
      .field("moreGames", &WindowManager::moreGames)
      .field("helpWindow", &WindowManager::helpWindow)
      .field("creditsWindow", &WindowManager::creditsWindow)
      .field("hintsWindow", &WindowManager::hintsWindow)
      .field("mapWindow", &WindowManager::mapWindow)
      .field("messageWindow", &WindowManager::messageWindow);
}

void WindowManager::onDestroy() {
  // Cleared only by the manager it points to, so destroying an older one does not unset its
  // successor.
  if (instance == this) instance = nullptr;
}

void WindowManager::Init() {
  // Set before the loop below, because each window's Init copies this pointer for its back button.
  instance = this;
  oldWindowType = currentWindowType = targetWindowType = WindowType::NONE;
  for (BaseWindow* w : {options, moreGames, helpWindow, creditsWindow, hintsWindow, mapWindow, messageWindow}) {
    if (!w) continue;
    w->Init();
    w->object().setActive(false);
  }
  isOpen = false;
  busy = false;
  object().setActive(false);
}

BaseWindow* WindowManager::WindowOf(WindowType type) const {
  switch (type) {
    case WindowType::OPTIONS:
      return options;
    case WindowType::MORE:
      return moreGames;
    case WindowType::HELP:
      return helpWindow;
    case WindowType::CREDITS:
      return creditsWindow;
    case WindowType::HINTS:
      return hintsWindow;
    case WindowType::MAP:
      return mapWindow;
    case WindowType::MESSAGE:
      return messageWindow;
    case WindowType::NONE:
      return nullptr;
  }
  return nullptr;
}

void WindowManager::ShowWindow(WindowType type, bool inGame) {
  if (busy) return;
  Main* main = Main::instance;
  // A message (the whole map is needed) may come while a level change is under way; nothing else may.
  if (main && main->busy && type != WindowType::MESSAGE) return;
  if (!WindowOf(type)) {
    // Without this check the manager would wait for an animation that never runs and stay busy.
    eng::log("WindowManager: no window for " + std::string(eng::enumName(type)));
    return;
  }
  fromGame = inGame;
  // With OPTIONS open and HELP asked for, the target becomes HELP and the old type OPTIONS, while
  // the current type stays OPTIONS until its closing animation ends.
  if (isOpen) {
    targetWindowType = type;
    oldWindowType = currentWindowType;
    CloseWindow();
  } else {
    oldWindowType = WindowType::NONE;
    currentWindowType = type;
    targetWindowType = WindowType::NONE;
    FadeIn();
    OpenWindow();
  }
  if (main) {
    // Switching from one window to another must not save WINDOW as the place to return to, or
    // closing the last window would leave the game in that state.
    if (main->location != Main::Location::WINDOW) oldLocation = main->location;
    main->location = Main::Location::WINDOW;
  }
  isOpen = true;
  // Set after the calls above, since CloseWindow does nothing while busy. The completion of the
  // animation clears it.
  busy = true;
  object().setActive(true);
}

void WindowManager::ShowWindowWhenFree(WindowType type, bool inGame) {
  // Only the latest request waits: a new one replaces the pending retry. If a level change begins
  // meanwhile, the next line drops a waiting request unless it is a message.
  world().scheduler().cancel(this, "ShowWindowWhenFree");
  Main* main = Main::instance;
  if (main && main->busy && type != WindowType::MESSAGE) return;
  if (!busy) return ShowWindow(type, inGame);
  // Asked again each frame until the animation on screen has ended.
  world().scheduler().invoke(this, "ShowWindowWhenFree", 0, [this, type, inGame] { ShowWindowWhenFree(type, inGame); });
}

void WindowManager::OpenWindow() {
  currentWindow = WindowOf(currentWindowType);
  if (!currentWindow) {
    busy = false;
    return;
  }
  eng::Object& w = currentWindow->object();
  world().tweens().kill(windowTween_);
  closing_ = false;
  w.setLocalPosition({0, currentWindow->targetPosition, 0});
  // The window becomes active at scale 0, so it grows from nothing instead of flashing at full
  // size first.
  ui::SetScale(w, 0);
  w.setActive(true);
  windowTween_ = ui::ScaleTo(w, 1, OPEN_SECONDS, eng::Ease::OutBack).onComplete([this] { busy = false; });
  currentWindow->Open();
}

// Callers set targetWindowType beforehand, because the completion reads it to decide what follows:
// NONE deactivates the whole manager, any other type becomes current and opens.
void WindowManager::CloseWindow() {
  if (busy || !currentWindow || !isOpen) return;
  busy = true;
  eng::Object& w = currentWindow->object();
  world().tweens().kill(windowTween_);
  // Held by the completion, so it hides the very window that was shrunk, whatever currentWindow
  // points to by then.
  BaseWindow* closing = currentWindow;
  closing_ = true;
  windowTween_ = ui::ScaleTo(w, 0, CLOSE_SECONDS, eng::Ease::InBack).onComplete([this, closing] {
    busy = false;
    closing_ = false;
    closing->object().setActive(false);
    if (targetWindowType == WindowType::NONE) {
      isOpen = false;
      object().setActive(false);
    } else {
      currentWindowType = targetWindowType;
      targetWindowType = WindowType::NONE;
      OpenWindow();
    }
  });
}

void WindowManager::FadeIn() {
  if (!background) return;
  ui::KillTweens(background->object());
  ui::Fade(*background, 0, DIMMER_ALPHA, DIMMER_SECONDS, eng::Ease::InCubic);
}

void WindowManager::FadeOut() {
  // Fading out means no window follows, so the way back is forgotten too.
  oldWindowType = WindowType::NONE;
  if (!background) return;
  ui::KillTweens(background->object());
  ui::Fade(*background, DIMMER_ALPHA, 0, DIMMER_SECONDS, eng::Ease::OutCubic);
}

void WindowManager::RestoreLocation() {
  if (Main::instance) Main::instance->location = oldLocation;
}

// Prepares a full close but animates no window; the caller still has to call CloseWindow.
void WindowManager::CloseAll() {
  targetWindowType = WindowType::NONE;
  FadeOut();
  RestoreLocation();
}

void WindowManager::GoBack() {
  // With nothing open there is nothing to go back from; acting anyway would restore a stale location.
  if (busy || !isOpen) return;
  const WindowType current = currentWindowType;
  switch (current) {
    case WindowType::MORE:
    case WindowType::CREDITS:
      // Credits opened from the options return there, but opened on their own they close
      // everything. Help returns to the options in either case.
      if (oldWindowType == WindowType::OPTIONS) {
        targetWindowType = WindowType::OPTIONS;
      } else {
        CloseAll();
      }
      break;
    case WindowType::HELP:
      targetWindowType = WindowType::OPTIONS;
      break;
    default:
      CloseAll();
      break;
  }
  // Forgotten after one step back, so once OPTIONS is showing again, going back from it closes
  // everything.
  oldWindowType = WindowType::NONE;
  if (current == WindowType::MAP) {
    EventManager::FireMapPieceEvent(EventManager::MapPieceEventType::WindowClosed, 0);
  }
  PlayClick();
  CloseWindow();
}

void WindowManager::CloseAllWindows() {
  // Nothing open, or the last window is already on its way out (its close has been reported).
  if (!isOpen || !currentWindow || (closing_ && targetWindowType == WindowType::NONE)) return;
  const WindowType closing = currentWindowType;
  // Clearing the target also cancels a switch under way: if OPTIONS is shrinking to make room for
  // HELP, its animation is restarted below and HELP does not open.
  CloseAll();
  oldWindowType = WindowType::NONE;
  // An opening or switching animation gives way to the close.
  busy = false;
  if (closing == WindowType::MAP) EventManager::FireMapPieceEvent(EventManager::MapPieceEventType::WindowClosed, 0);
  CloseWindow();
}

void WindowManager::ToMainMenu() {
  if (busy || !isOpen) return;
  // From the start screen the options only close; from a level the game takes the player out of it
  // and sets the location itself.
  RestoreLocation();
  if (fromGame && Game::instance) Game::instance->FromGameToMainMenu();
  targetWindowType = WindowType::NONE;
  FadeOut();
  CloseWindow();
}

void WindowManager::SelectLevel() {
  if (busy || !isOpen) return;
  // Restored before the handover, so a location set by the calls below is not overwritten.
  RestoreLocation();
  if (fromGame) {
    if (Game::instance) Game::instance->FromGameToLevelSelect(false);
  } else if (LevelSelect::instance) {
    LevelSelect::instance->MenuToLevels();
  }
  targetWindowType = WindowType::NONE;
  FadeOut();
  CloseWindow();
}

}  // namespace mw
