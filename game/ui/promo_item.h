// One entry of the more-games list: the game's picture and name, and two buttons (the picture itself and
// "play now") that open its store page. The entries are copies of a template object from the scene.
#pragma once
#include <functional>
#include <vector>

#include "engine/hud/graphics.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "game/ui/promo.h"

namespace mw {

class PromoItem : public eng::Component {
 public:
  eng::HudText* header = nullptr;
  eng::HudImage* image = nullptr;
  eng::HudButton* playNow = nullptr;
  eng::HudButton* imageButton = nullptr;

  PromoItem() = default;
  // Copies (entries made from the template) take the scene fields only: the copy has no game yet and its
  // buttons are armed for the copy itself.
  PromoItem(const PromoItem& other)
      : Component(other), header(other.header), image(other.image), playNow(other.playNow),
        imageButton(other.imageButton) {}

  static void describe(eng::Fields& f) {
    f.field("header", &PromoItem::header)
        .field("image", &PromoItem::image)
        .field("playNow", &PromoItem::playNow)
        .field("imageButton", &PromoItem::imageButton);
  }

  // What the two buttons do with this entry's game; unset, its store page is opened (OpenPromo). The
  // more-games window sets it to its own handler, which also plays the click.
  std::function<void(const PromoGame&)> onOpen;

  // Keeps the game, shows its name and picture and arms the buttons (once, however often it is called).
  void SetData(const PromoGame& game);
  const PromoGame& data() const { return data_; }

  // Opens the game's store page in the system browser. The address comes from downloaded text, so only
  // http and https addresses are opened; anything else is refused with a log line. Returns whether it
  // was opened.
  static bool OpenPromo(const PromoGame& game);

  // Fills `grid` with one copy of `prefab` per game, in order, top to bottom: each entry sits `spacing`
  // canvas units below the previous one. The prefab must carry a PromoItem. Returns the new entries.
  static std::vector<PromoItem*> BuildList(const std::vector<PromoGame>& games, const eng::Object& prefab,
                                           eng::Object& grid, float spacing,
                                           const std::function<void(const PromoGame&)>& onOpen = {});

 private:
  void Open() const;

  PromoGame data_;
  bool armed_ = false;
};

}  // namespace mw
