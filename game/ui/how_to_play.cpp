/*
 * Fills the help window's labels from the language tables when the window is initialised. The
 * strings are copied into the labels, so a later language change shows only after another Init.
 */
#include "game/ui/how_to_play.h"

#include "engine/hud/graphics.h"
#include "game/text/language.h"
#include "game/ui/text_case.h"

namespace mw {
namespace {

// Lets a scene leave out any label without a check at each call.
void setText(eng::HudText* t, const std::string& text) {
  if (t) t->text = text;
}

}  // namespace

void HowToPlay::describe(eng::Fields& f) {
  BaseWindow::describe(f);
  f.field("headerText1", &HowToPlay::headerText1)
      .field("headerText2", &HowToPlay::headerText2)
      .field("bubble1Text", &HowToPlay::bubble1Text)
      .field("bubble2Text", &HowToPlay::bubble2Text)
      .field("bubble3Text", &HowToPlay::bubble3Text)
      .field("rectangleText", &HowToPlay::rectangleText);
}

void HowToPlay::Init() {
  BaseWindow::Init();
  setText(rectangleText, Language::GetText("howToPlayListen1"));
  // Only the two headers are put in capitals; the bubbles and the rectangle keep the case of the
  // table.
  setText(headerText1, ToUpper(Language::GetText("howToPlayHeader1")));
  setText(headerText2, ToUpper(Language::GetText("howToPlayHeader2")));
  setText(bubble1Text, Language::GetText("howToPlayText1"));
  setText(bubble2Text, Language::GetText("howToPlayText2"));
  setText(bubble3Text, Language::GetText("howToPlayText3"));
}

}  // namespace mw
