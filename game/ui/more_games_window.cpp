#include "game/ui/more_games_window.h"

#include "engine/core/log.h"
#include "engine/hud/graphics.h"
#include "engine/platform/open_url.h"
#include "game/app/config.h"
#include "game/text/language.h"
#include "game/ui/text_case.h"
#include "game/ui/ui_sound.h"

namespace mw {

void PromoItem::describe(eng::Fields& f) {
  f.field("header", &PromoItem::header)
      .field("image", &PromoItem::image)
      .field("playNow", &PromoItem::playNow)
      .field("imageButton", &PromoItem::imageButton);
}

void PromoItem::Fill(const std::string& name, const std::string& url) {
  gameName = name;
  storeUrl = url;
  if (header) header->text = name;
  if (!bound_) {
    bound_ = true;
    for (eng::HudButton* b : {playNow, imageButton}) {
      if (b) b->addListener([this] { MoreGamesWindow::OpenPromo(storeUrl); });
    }
  }
}

void PromoItem::SetData(const std::string& name, const std::shared_ptr<const eng::Image>& picture,
                        const std::string& url) {
  Fill(name, url);
  if (image && picture) image->setImage(picture);
}

void PromoItem::SetData(const std::string& name, const std::string& picture, const std::string& url) {
  Fill(name, url);
  if (image) image->picture = picture;
}

void MoreGamesWindow::describe(eng::Fields& f) {
  BaseWindow::describe(f);
  f.field("headerText", &MoreGamesWindow::headerText)
      .field("gamePrefab", &MoreGamesWindow::gamePrefab)
      .field("grid", &MoreGamesWindow::grid);
}

void MoreGamesWindow::Init() {
  BaseWindow::Init();
  if (gamePrefab) gamePrefab->setActive(false);
  if (!headerText) return;
  headerText->font = Language::font2;
  headerText->text = ToUpper(Language::GetText("continueAdventure"));
  if (!Language::isDefaultFont) headerText->fontSize = 29;
}

void MoreGamesWindow::Open() {
  if (!grid) return;
  auto p = grid->localPosition();
  grid->setLocalPosition({p.x, 0, p.z});
}

PromoItem* MoreGamesWindow::AddEntry() {
  if (!gamePrefab || !grid) return nullptr;
  eng::Object* entry = eng::instantiate(world(), *gamePrefab, grid);
  if (!entry) return nullptr;
  entry->setActive(true);
  return entry->getComponent<PromoItem>();
}

void MoreGamesWindow::OpenPromo(const std::string& storeUrl) {
  if (Config::IsSafeLink(storeUrl)) {
    eng::openUrl(storeUrl);
  } else {
    eng::log("MoreGames: refused a store address that is not a plain https address");
  }
  PlayClick();
}

}  // namespace mw
