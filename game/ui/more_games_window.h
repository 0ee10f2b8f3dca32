// The more-games window: one entry per promoted game (picture, name, store link), filled once the
// promotion list is ready.
#pragma once
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "game/ui/window_manager.h"

namespace eng {
class HudText;
class HudImage;
struct Image;
}  // namespace eng

namespace mw {

// One entry of the list. It keeps what it shows and the store address its buttons open.
class PromoItem : public eng::Component {
 public:
  eng::HudText* header = nullptr;
  eng::HudImage* image = nullptr;
  eng::HudButton* playNow = nullptr;
  eng::HudButton* imageButton = nullptr;
  std::string gameName;
  std::string storeUrl;

  static void describe(eng::Fields& f);
  void SetData(const std::string& name, const std::shared_ptr<const eng::Image>& picture, const std::string& url);
  void SetData(const std::string& name, const std::string& picture, const std::string& url);

 private:
  void Fill(const std::string& name, const std::string& url);
  bool bound_ = false;
};

class MoreGamesWindow : public BaseWindow {
 public:
  eng::HudText* headerText = nullptr;
  eng::Object* gamePrefab = nullptr;
  eng::Object* grid = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void Open() override;

  // One entry per game, in order. A game is anything with `name`, `sprite` (a run-time image or a
  // picture name) and `googlePlayUrl`, as the promotion loader hands them over.
  template <class PromoGames>
  void BuildList(const PromoGames& promoGames) {
    for (const auto& game : promoGames) {
      if (PromoItem* item = AddEntry()) item->SetData(game.name, game.sprite, game.googlePlayUrl);
    }
  }
  PromoItem* AddEntry();

  // Opens a promoted game's store page. The address came from the promotion server, so only plain
  // https addresses are handed on.
  static void OpenPromo(const std::string& storeUrl);
};

}  // namespace mw
