// The player's progress for the whole run: the highest level completed and the map pieces found.
#pragma once
#include <array>

#include "game/progress/game_data.h"

namespace mw {

class Model {
 public:
  static constexpr int NUMBER_OF_LEVELS = 15;

  static inline int lastCompleteLevel = 0;
  // Found map pieces, indexed by position on the map.
  static inline std::array<bool, GameData::NUMBER_OF_PIECES> unlockedPieces{};
  // Map position of each map piece id (the piece of level n has id n).
  static constexpr std::array<int, GameData::NUMBER_OF_PIECES> piecesOrder{0, 5, 14, 10, 4, 2,  8, 11,
                                                                           9, 6, 13, 1,  7, 12, 3};
  static inline bool firstRun = true;

  // Values of EventManager::MapPieceEventType.
  static constexpr int MAP_PIECE_COLLECT = 0;
  static constexpr int MAP_PIECE_COLLECTION_COMPLETE = 1;
  static constexpr int MAP_PIECE_WINDOW_CLOSED = 2;

  // Builds the progress from SaveLoad::data (after SaveLoad::Load); without a record, a first run.
  // Map position 0 is always uncovered.
  static void Init();

  // True when `level` is a new highest level; the caller saves then. Progress never goes down.
  static bool LevelComplete(int level);

  // Handler for the map-piece channel: marks the piece on Collect, saves on every event.
  static void OnMapPieceEvent(int type, int id);
};

}  // namespace mw
