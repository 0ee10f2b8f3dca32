// The treasure-map window: the fifteen piece places, the count of pieces found, and the arrival of a
// newly found piece, after which the window closes itself.
#pragma once
#include <vector>

#include "game/scene/event_manager.h"
#include "game/ui/window_manager.h"

namespace eng {
class HudText;
}

namespace mw {

class Map : public BaseWindow {
 public:
  std::vector<eng::Object*> mapPieces;  // by map position
  eng::HudText* topText = nullptr;
  eng::HudText* piecesFound = nullptr;

  // The arrival, in seconds from the event.
  static constexpr float ARRIVAL_START_SCALE = 1.3f;
  static constexpr float FADE_AT = 0.7f;
  static constexpr float FADE_SECONDS = 0.3f;
  static constexpr float LAND_AT = 1.0f;
  static constexpr float LAND_SECONDS = 0.3f;
  static constexpr float BUMP_AT = 1.15f;
  static constexpr float BUMP_SECONDS = 0.1f;
  static constexpr float BUMP_SCALE = 0.95f;
  static constexpr float CLOSE_AFTER_LANDING = 0.5f;

  static void describe(eng::Fields& f);
  void Init() override;
  void onDestroy() override;
  // A pending self-close dies with the window, so it cannot close whatever opens next.
  void onDisable() override;

  void UpdateCount();
  void HandleMapPieceEvent(EventManager::MapPieceEventType type, int id);

  // "PIECES FOUND 3/15": the shared count line of the map window and the level box.
  static std::string CountLine();

 private:
  void Arrive(int position);
  // The window manager shows this map now (not closing it, not showing another window).
  bool ShownByManager() const;
  bool subscribed_ = false;
};

}  // namespace mw
