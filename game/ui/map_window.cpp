/*
 * Shows the found pieces of the treasure map and plays the arrival of a new one. Init sets the
 * places from Model and subscribes to the map piece event; a completed collection then leads
 * through HandleMapPieceEvent to Arrive, which starts the tweens, refreshes the count and asks the
 * manager to go back. The tweens can outlast the player's stay in the window, so their callbacks
 * check its state before they make a sound or close anything.
 */
#include "game/ui/map_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/hud/graphics.h"
#include "engine/scene/world.h"
#include "game/progress/model.h"
#include "game/text/language.h"
#include "game/ui/text_case.h"
#include "game/ui/ui_sound.h"
#include "game/ui/ui_tween.h"

namespace mw {

void Map::describe(eng::Fields& f) {
  BaseWindow::describe(f);
  f.field("mapPieces", &Map::mapPieces).field("topText", &Map::topText).field("piecesFound", &Map::piecesFound);
}

std::string Map::CountLine() {
  auto found = std::count(Model::unlockedPieces.begin(), Model::unlockedPieces.end(), true);
  return ToUpper(Language::GetText("piecesFound")) + " " + std::to_string(found) + "/" +
         std::to_string(Model::unlockedPieces.size());
}

void Map::Init() {
  BaseWindow::Init();
  // piecesOrder turns a piece id into a map position, and both mapPieces and unlockedPieces are
  // indexed by that position, not by the id. If piecesOrder[0] is 7, place 7 shows when
  // unlockedPieces[7] is true.
  for (std::size_t id = 0; id < Model::piecesOrder.size(); ++id) {
    const auto position = static_cast<std::size_t>(Model::piecesOrder[id]);
    if (position < mapPieces.size() && mapPieces[position]) {
      mapPieces[position]->setActive(Model::unlockedPieces[position]);
    }
  }
  // Init can run again, and a second subscription would play each arrival twice.
  if (!subscribed_) {
    subscribed_ = true;
    EventManager::OnMapPieceEvent.Subscribe<&Map::HandleMapPieceEvent>(this);
  }
  if (topText) topText->text = ToUpper(Language::GetText("treasureMap"));
  UpdateCount();
}

void Map::onDestroy() {
  if (subscribed_) EventManager::OnMapPieceEvent.Unsubscribe<&Map::HandleMapPieceEvent>(this);
  subscribed_ = false;
}

void Map::onDisable() { world().scheduler().cancel(this, "CloseAfterArrival"); }

bool Map::ShownByManager() const {
  return manager && manager->isOpen && manager->currentWindow == this && object().activeInHierarchy();
}

void Map::UpdateCount() {
  if (piecesFound) piecesFound->text = CountLine();
}

void Map::HandleMapPieceEvent(EventManager::MapPieceEventType type, int id) {
  if (type != EventManager::MapPieceEventType::CollectionComplete) return;
  if (id < 0 || id >= static_cast<int>(Model::piecesOrder.size())) {
    eng::log("Map: no map piece with id " + std::to_string(id));
    return;
  }
  // The event carries a piece id, while Arrive wants a map position.
  Arrive(Model::piecesOrder[static_cast<std::size_t>(id)]);
}

void Map::Arrive(int position) {
  if (position < 0 || position >= static_cast<int>(mapPieces.size()) || !mapPieces[position]) return;
  eng::Object& piece = *mapPieces[position];
  ui::KillTweens(piece);
  if (piece.parent()) piece.setSiblingIndex(piece.parent()->childCount() - 1);
  // The piece waits at 1.3 times its size and transparent. It fades in from 0.7 to 1.0 seconds,
  // shrinks into place from 1.0 to 1.3, and the window bumps from 1.15 to 1.35, so the bump
  // overlaps the landing. The window closes at about 1.8.
  ui::SetScale(piece, ARRIVAL_START_SCALE);
  piece.setActive(true);
  auto* image = piece.getComponent<eng::HudImage>();
  if (image) ui::SetAlpha(*image, 0);

  auto& tweens = world().tweens();
  eng::Object* window = &object();
  if (image) {
    ui::Fade(*image, 0, 1, FADE_SECONDS, eng::Ease::Linear).setDelay(FADE_AT).onStart([window] {
      if (window->activeInHierarchy()) PlayUiSound("Woosh", 0.5f, true);
    });
  }
  ui::ScaleTo(piece, 1, LAND_SECONDS, eng::Ease::OutBack, LAND_AT).onComplete([this, window] {
    if (window->activeInHierarchy()) PlayUiSound("genericDrop", 1, true);
    UpdateCount();
    // Only the map closes itself: a player who backed out while the piece flew may have another window
    // open by now, and that one must stay.
    if (!ShownByManager()) return;
    // The state is checked again when the timer fires, since half a second is enough for another
    // window to open. The name must match the one onDisable cancels.
    world().scheduler().invoke(this, "CloseAfterArrival", CLOSE_AFTER_LANDING, [this] {
      if (ShownByManager()) manager->GoBack();
    });
  });
  // The bump: the whole window gives way a little as the piece lands.
  tweens
      .to<eng::Vec3>(
          window, [window] { return window->localScale(); }, [window](eng::Vec3 v) { window->setLocalScale(v); },
          eng::Vec3{BUMP_SCALE, BUMP_SCALE, BUMP_SCALE}, BUMP_SECONDS)
      .setDelay(BUMP_AT)
      .setLoops(2, eng::LoopType::Yoyo);
}

}  // namespace mw
