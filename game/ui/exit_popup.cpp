/*
 * Shows and hides a confirmation box over a dimmed background. Init binds the buttons and leaves
 * the popup hidden; Show then raises shown and busy, and busy drops once the dimmer has faded in.
 */
#include "game/ui/exit_popup.h"

#include "engine/hud/graphics.h"
#include "game/app/main_root.h"
#include "game/text/language.h"
#include "game/ui/ui_tween.h"

namespace mw {

void ExitPopup::describe(eng::Fields& f) {
  f.field("background", &ExitPopup::background)
      .field("yesButton", &ExitPopup::yesButton)
      .field("noButton", &ExitPopup::noButton)
      .field("box", &ExitPopup::box)
      .field("textBox", &ExitPopup::textBox);
}

void ExitPopup::Init() {
  // Init can run again to refresh the text, but a second listener would make one click act twice.
  if (!bound_) {
    bound_ = true;
    if (yesButton)
      yesButton->addListener([] {
        if (Main::instance) Main::instance->ExitApp();
      });
    if (noButton) noButton->addListener([this] { Hide(); });
  }
  if (textBox) {
    textBox->font = Language::font2;
    textBox->text = Language::GetText("exitGame");
  }
  object().setActive(false);
  shown = busy = false;
}

void ExitPopup::Show() {
  if (shown) return;
  shown = busy = true;
  object().setActive(true);
  if (background) ui::SetAlpha(*background, 0);
  if (box) {
    box->setLocalPosition({0, BOX_START_Y, 0});
    ui::KillTweens(*box);
    ui::MoveLocalY(*box, BOX_SHOWN_Y, 0.6f, eng::Ease::OutBack);
  }
  if (background) {
    ui::KillTweens(background->object());
    // The dimmer, not the box, ends busy: it takes 0.4 s while the box still moves until 0.6 s.
    ui::Fade(*background, 0, DIMMER_ALPHA, 0.4f, eng::Ease::InCubic).onComplete([this] { busy = false; });
  } else {
    busy = false;
  }
}

void ExitPopup::Hide() {
  if (background) {
    // A fade still running would raise the alpha again after it is set to 0.
    ui::KillTweens(background->object());
    ui::SetAlpha(*background, 0);
  }
  object().setActive(false);
  shown = busy = false;
}

}  // namespace mw
