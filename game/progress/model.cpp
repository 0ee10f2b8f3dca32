/*
 * Keeps the player's progress in memory: Init fills it from the loaded save, if there is one, and
 * the other methods advance it from there.
 */
#include "game/progress/model.h"

#include <string>

#include "engine/core/log.h"
#include "game/progress/save_load.h"

namespace mw {

void Model::Init() {
  lastCompleteLevel = 0;
  unlockedPieces = {};
  firstRun = true;
  if (SaveLoad::data) {
    lastCompleteLevel = SaveLoad::data->lastCompleteLevel;
    unlockedPieces = SaveLoad::data->unlockedPieces;
    firstRun = false;
  }
  // The first slot is open whatever the save says.
  unlockedPieces[0] = true;
}

bool Model::LevelComplete(int level) {
  // Replaying an earlier level returns false and keeps the higher number.
  if (lastCompleteLevel >= level) return false;
  lastCompleteLevel = level;
  return true;
}

void Model::OnMapPieceEvent(int type, int id) {
  if (type == MAP_PIECE_COLLECT) {
    if (id >= 0 && id < int(piecesOrder.size())) {
      unlockedPieces[std::size_t(piecesOrder[std::size_t(id)])] = true;
    } else {
      eng::log("Model: map piece id " + std::to_string(id) + " does not exist");
    }
  }
  SaveLoad::Save();
}

}  // namespace mw
