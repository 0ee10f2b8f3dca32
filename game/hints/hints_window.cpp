/*
 * Connects the two buttons of the hints window to the static Hints lists and keeps their enabled
 * state in step with them. Opening the window reads those lists but does not gather them, so
 * Hints::UpdateHintsList has to run beforehand.
 */
#include "game/hints/hints_window.h"

#include "engine/hud/graphics.h"
#include "game/hints/hints.h"
#include "game/text/language.h"
#include "game/ui/custom_button.h"

namespace mw {

HintsWindow* HintsWindow::instance = nullptr;

void HintsWindow::describe(eng::Fields& f) {
  BaseWindow::describe(f);
  f.field("hintCountText", &HintsWindow::hintCountText)
      .field("stuckText", &HintsWindow::stuckText)
      .field("wisdomText", &HintsWindow::wisdomText)
      .field("hintButton", &HintsWindow::hintButton)
      .field("skipButton", &HintsWindow::skipButton)
      .field("lowerHolder", &HintsWindow::lowerHolder);
}

void HintsWindow::Init() {
  BaseWindow::Init();
  instance = this;
  if (stuckText) stuckText->text = Language::GetText("stuck");
  if (wisdomText) wisdomText->text = Language::GetText("freshWisdom");
  // Guards against a repeated Init: a second pair of listeners would make one press act and call
  // GoBack twice.
  if (!bound_) {
    bound_ = true;
    if (hintButton && hintButton->Button()) hintButton->Button()->addListener([this] { ShowHint(); });
    if (skipButton && skipButton->Button()) skipButton->Button()->addListener([this] { SkipPuzzle(); });
  }
}

void HintsWindow::onDestroy() {
  // A newer window may have taken over the pointer; it must keep it.
  if (instance == this) instance = nullptr;
}

void HintsWindow::Open() { UpdateControls(); }

void HintsWindow::UpdateControls() {
  if (hintCountText) hintCountText->text = "\u221E " + Language::GetText("hintsLeft");
  // Skippable puzzles count too, because Hints::ShowHint opens the first of them when no hint is
  // available.
  if (hintButton) hintButton->Enable(!Hints::availableHints.empty() || !Hints::skippablePuzzles.empty());
  if (skipButton) skipButton->Enable(Hints::canSkipPuzzle);
  if (lowerHolder) lowerHolder->setActive(false);
}

void HintsWindow::ShowHint() {
  Hints::ShowHint();
  GoBack();
}

void HintsWindow::SkipPuzzle() {
  Hints::SkipPuzzle();
  GoBack();
}

}  // namespace mw
