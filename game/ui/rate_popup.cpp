/*
 * Runs the rating prompt from its slide in to its slide out. Show starts the animation and
 * schedules Arm, which attaches the close listeners after the delay; Hide detaches them, tells the
 * game the prompt is closed and slides the box away. The close listener's id doubles as the armed
 * state, with 0 meaning not yet closable.
 */
#include "game/ui/rate_popup.h"

#include "engine/hud/graphics.h"
#include "engine/scene/world.h"
#include "game/app/game.h"
#include "game/app/main_root.h"
#include "game/text/language.h"
#include "game/ui/ui_tween.h"

namespace mw {

void RatePopup::describe(eng::Fields& f) {
  f.field("background", &RatePopup::background)
      .field("rateButton", &RatePopup::rateButton)
      .field("closeButton", &RatePopup::closeButton)
      .field("closeButtonBack", &RatePopup::closeButtonBack)
      .field("box", &RatePopup::box)
      .field("textBox", &RatePopup::textBox);
}

void RatePopup::Init() {
  if (!bound_) {
    bound_ = true;
    if (rateButton)
      rateButton->addListener([] {
        if (Main::instance) Main::instance->RateUs();
      });
  }
  if (textBox) {
    textBox->font = Language::font1;
    textBox->text = Language::GetText("rateUsText");
  }
  object().setActive(false);
}

void RatePopup::Arm() {
  // Dropping the earlier listeners first keeps their ids from being overwritten, after which they
  // could no longer be removed.
  Disarm();
  if (closeButton) closeListener_ = closeButton->addListener([this] { Hide(); });
  if (closeButtonBack) backListener_ = closeButtonBack->addListener([this] { Hide(); });
  // Marks the pop-up armed even when the scene has no close controls, so Hide still works once.
  if (!closeListener_) closeListener_ = -1;
}

void RatePopup::Disarm() {
  // Only ids above 0 belong to real listeners; the -1 marker set by Arm has nothing to remove.
  if (closeButton && closeListener_ > 0) closeButton->removeListener(closeListener_);
  if (closeButtonBack && backListener_ > 0) closeButtonBack->removeListener(backListener_);
  closeListener_ = backListener_ = 0;
}

void RatePopup::Show() {
  // A repeated Show restarts the wait: the pending Arm is cancelled and the old listeners go, so
  // the full ARM_DELAY applies again.
  world().scheduler().cancel(this, "Arm");
  Disarm();
  world().scheduler().invoke(this, "Arm", ARM_DELAY, [this] { Arm(); });
  object().setActive(true);
  // Moves the prompt behind its last sibling, so among five children it takes index 4.
  object().setSiblingIndex(object().parent() ? object().parent()->childCount() - 1 : 0);
  if (background) {
    ui::KillTweens(background->object());
    ui::Fade(*background, 0, DIMMER_ALPHA, 0.4f, eng::Ease::InCubic);
  }
  if (box) {
    ui::KillTweens(*box);
    box->setLocalPosition({0, BOX_START_Y, 0});
    ui::MoveLocalY(*box, BOX_SHOWN_Y, 0.6f, eng::Ease::OutBack);
  }
}

void RatePopup::Hide() {
  // Only an armed pop-up closes, and only once: a second tap must not move the game on twice.
  if (!closeArmed()) return;
  // Disarmed before the game is told, so a Hide called from within that call returns at once.
  Disarm();
  if (Game::instance) Game::instance->RatePopUpClosed();
  if (background) {
    ui::KillTweens(background->object());
    ui::Fade(*background, DIMMER_ALPHA, 0, 0.3f, eng::Ease::OutCubic);
  }
  if (box) {
    ui::KillTweens(*box);
    // The object stays active until the box has slid out; without a box there is no slide to wait
    // for and it is hidden immediately.
    ui::MoveLocalY(*box, BOX_START_Y, 0.4f, eng::Ease::InBack).onComplete([this] { object().setActive(false); });
  } else {
    object().setActive(false);
  }
}

}  // namespace mw
