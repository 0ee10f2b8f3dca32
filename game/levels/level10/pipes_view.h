// The pipes under the pool's deck: a board of pipe pieces, each turned a sixth of a turn by a tap. The pool
// drains once the nine pieces on the path from its outlet to the drain face the right way; the other
// pieces lead nowhere and do not matter.
#pragma once
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class PipesView;

class Pipe : public eng::Component, public IPuzzlePart {
 public:
  static constexpr int POSITIONS = 6;
  static constexpr float STEP_ANGLE = -60;
  static constexpr float TURN_TIME = 0.2f;

  PipesView* main = nullptr;
  // 0..5: the piece is turned to STEP_ANGLE × state.
  int state = 0;
  bool busy = false;

  static void describe(eng::Fields& f) {}

  void onTouchDown() override;
  // Turns to the angle of the current state after `delay` seconds; a sixth step lands back on 0.
  void Rotate(float delay = 0);
  // A random state from 1 to 4, applied at once.
  void Randomize();
};

class PipesView : public Puzzle {
 public:
  static constexpr int PATH_LENGTH = 9;
  // The pieces on the path, and the states in which each lets the water through (piece 0 is straight:
  // either way round will do).
  static constexpr std::array<int, PATH_LENGTH> correctPipes{10, 20, 11, 19, 18, 23, 22, 17, 0};
  static const std::array<std::vector<int>, PATH_LENGTH> correctStates;

  std::vector<eng::Weak<Pipe>> pipes;

  static void describe(eng::Fields& f);
  void Init() override;
  // The player comes back where the pipes were opened from.
  void Open(int source = 0) override;
  void OnUpdate(IPuzzlePart* puzzlePart) override;
  void SkipPuzzle() override;

  bool IsSolved() const;
};

}  // namespace mw
