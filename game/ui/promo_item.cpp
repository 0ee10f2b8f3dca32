/*
 * Turns the downloaded game list into rows on screen and sends a tap on a row to its store page.
 * BuildList copies the template once per game and gives each copy its handler and then its game
 * through SetData. From then on both buttons lead to Open, which prefers the handler and falls
 * back to OpenPromo.
 */
#include "game/ui/promo_item.h"

#include "engine/core/log.h"
#include "engine/platform/open_url.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace mw {

void PromoItem::SetData(const PromoGame& game) {
  data_ = game;
  if (header) header->text = game.name;
  if (image) image->setImage(game.sprite);
  // The buttons are hooked up once, or one tap would call Open several times. The listeners read
  // data_ when tapped, so a later game needs no new ones.
  if (armed_) return;
  armed_ = true;
  for (eng::HudButton* button : {playNow, imageButton})
    if (button) button->addListener([this] { Open(); });
}

void PromoItem::Open() const {
  if (onOpen) onOpen(data_);
  else OpenPromo(data_);
}

bool PromoItem::OpenPromo(const PromoGame& game) {
  if (!eng::isOpenableUrl(game.googlePlayUrl)) {
    eng::log("Promo: not opening the store address of " + game.name + ", it is not an http or https address");
    return false;
  }
  return eng::openUrl(game.googlePlayUrl);
}

std::vector<PromoItem*> PromoItem::BuildList(const std::vector<PromoGame>& games, const eng::Object& prefab,
                                             eng::Object& grid, float spacing,
                                             const std::function<void(const PromoGame&)>& onOpen) {
  std::vector<PromoItem*> items;
  if (!prefab.getComponent<PromoItem>()) {
    eng::log("Promo: the entry template " + prefab.name() + " has no PromoItem");
    return items;
  }
  eng::World& world = grid.world();
  for (size_t i = 0; i < games.size(); ++i) {
    eng::Object* entry = eng::instantiate(world, prefab, &grid);
    entry->setName(prefab.name() + std::to_string(i));
    eng::Vec3 at = prefab.localPosition();
    // Counted from the template's own place: with spacing 120 and the template at y = 0, entries
    // 0, 1 and 2 sit at 0, -120 and -240.
    at.y -= spacing * static_cast<float>(i);
    entry->setLocalPosition(at);
    entry->setActive(true);
    auto* item = entry->getComponent<PromoItem>();
    item->onOpen = onOpen;
    item->SetData(games[i]);
    items.push_back(item);
  }
  return items;
}

}  // namespace mw
