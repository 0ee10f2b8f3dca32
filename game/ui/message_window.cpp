/*
 * Fills in the message at each Init, so the text follows the language set at that moment.
 */
#include "game/ui/message_window.h"

#include "engine/hud/graphics.h"
#include "game/text/language.h"

namespace mw {

void MessageWindow::describe(eng::Fields& f) {
  BaseWindow::describe(f);
  f.field("message", &MessageWindow::message);
}

void MessageWindow::Init() {
  BaseWindow::Init();
  if (message) message->text = Language::GetText("level15Message");
}

}  // namespace mw
