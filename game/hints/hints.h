// The hint engine: gathers every action that can be taken now in the running level, ranks them and hands
// the best to the level controller; decides whether the puzzle on screen may be skipped.
#pragma once
#include <memory>
#include <vector>

#include "game/scene/hint.h"

namespace mw {

class Hints {
 public:
  Hints() = delete;

  // Candidates of the last gathering, best first.
  static std::vector<std::shared_ptr<Hint>> availableHints;
  // Ids of unsolved skippable puzzle views other than the current view, in view order.
  static std::vector<int> skippablePuzzles;
  // The view on screen is a puzzle that may be skipped now.
  static bool canSkipPuzzle;

  static void Init();
  static void UpdateHintsList();
  static void ShowHint();
  static void SkipPuzzle();
  static void DumpHints();
};

}  // namespace mw
