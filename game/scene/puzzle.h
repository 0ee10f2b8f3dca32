// A view that holds a mini-game: it can be solved (OnComplete) or skipped by the hint system.
#pragma once
#include <vector>

#include "game/scene/view.h"

namespace eng {
class Collider;
}

namespace mw {

// Marker of the movable parts of puzzles; a part passes itself to Puzzle::OnUpdate when it changes.
class IPuzzlePart {
 public:
  virtual ~IPuzzlePart() = default;
};

class Puzzle : public View {
 public:
  // Colliders of the movable parts; disabled when the puzzle completes. Entries may be empty.
  std::vector<eng::Weak<eng::Collider>> objects;
  bool canSkip = true;
  bool isComplete = false;

  static void describe(eng::Fields& f);

  void Open(int source = 0) override { View::Open(source); }
  void Close() override { View::Close(); }

  // Subclasses check whether the new arrangement solves the puzzle and then call OnComplete.
  virtual void OnUpdate(IPuzzlePart* puzzlePart) {}
  virtual void OnComplete();
  // Subclasses call the base first, then put every part into its solved state and call OnComplete.
  virtual void SkipPuzzle();

  void EnableObjects(bool flag = true);
};

}  // namespace mw
