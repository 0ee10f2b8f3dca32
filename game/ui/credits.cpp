/*
 * Routes button messages by exact name to a page opened from Config or to the window manager, and
 * decides at Init whether the credits text is seen.
 */
#include "game/ui/credits.h"

#include "engine/platform/open_url.h"
#include "game/app/config.h"
#include "game/text/language.h"

namespace mw {

void Credits::describe(eng::Fields& f) {
  BaseWindow::describe(f);
  f.field("text", &Credits::text);
}

void Credits::Init() {
  BaseWindow::Init();
  // The text has no entry in the language tables, so it is hidden unless the default language is
  // current.
  if (text) text->setActive(Language::currentLanguage == Language::DEFAULT_LANGUAGE);
}

// Returns true only for a name handled here; an unknown one gives false and does nothing.
bool Credits::onMessage(std::string_view message) {
  if (message == "GotoFacebook")
    GotoFacebook();
  else if (message == "GotoInstagram")
    GotoInstagram();
  else if (message == "GotoTwitter")
    GotoTwitter();
  else if (message == "GotoYoutube")
    GotoYoutube();
  else if (message == "GoToMoreGamesWindow")
    GoToMoreGamesWindow();
  else
    return false;
  return true;
}

void Credits::GotoFacebook() { eng::openUrl(Config::FACEBOOK_URL); }
void Credits::GotoInstagram() { eng::openUrl(Config::INSTAGRAM_URL); }
void Credits::GotoTwitter() { eng::openUrl(Config::TWITTER_URL); }
void Credits::GotoYoutube() { eng::openUrl(Config::YOUTUBE_URL); }

void Credits::GoToMoreGamesWindow() {
  if (manager) manager->ShowWindow(WindowType::MORE, false);
}

}  // namespace mw
