// Level 5, the fishing dock: the hero leaves by diving through a hatch in a shed's floor. A fisherman
// trades a fish for a worm, a pelican trades a key for the fish, the note in a drifting bottle sets the
// gauge lock of a metal box holding the pincers for a nailed plank, and the shed's gear lock with the
// mask, the snorkel and the air bottle opens the hatch. The cut scenes and the views the story opens are
// declared in the scene; the level's code takes the note away once the box is open.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level5 : public Level {
 public:
  static constexpr int GAGUE_LOCK_VIEW = 8;
  static constexpr int PELICAN_VIEW = 3;
  static constexpr int SHED_LOCK_VIEW = 7;
  static constexpr int INSIDE_SHED_VIEW = 6;
  static constexpr int FISHER_VIEW = 1;
  static constexpr float OPEN_EXIT_CUT_SCENE = 0.5f;
  static constexpr float OPEN_METAL_BOX_CUT_SCENE = 0.7f;
  static constexpr float FEED_PELICAN_CUT_SCENE = 5;
  static constexpr float PULLING_FISH_CUT_SCENE = 5;
  // Seconds between the gauge lock's completion and the note leaving the bar.
  static constexpr float NOTE_REMOVE_DELAY = 1.5f;
  static constexpr const char* HINT_ITEM = "Hint5";

  static void describe(eng::Fields& f) { Level::describe(f); }
  void InitLevel() override {
    Level::InitLevel();
    levelId = 5;
  }
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
};

}  // namespace mw
