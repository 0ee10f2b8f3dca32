// The keypad of the corridor's exit door (a puzzle), with the tower lift's keys: four digits, then enter.
// A digit stays down once pressed; a wrong code buzzes and leaves the keys down until the reset key clears
// them. The code is written on the ward's mirror under the mist; the lock cannot be skipped before the
// mirror has been wiped.
#pragma once
#include <array>
#include <vector>

#include "game/scene/puzzle.h"

namespace mw {

class KeypadNumber;

class DoorLockView : public Puzzle {
 public:
  static constexpr int CODE_LENGTH = 4;
  // The code on the mirror (tools/artgen/level04/gen.py writes it there).
  static constexpr std::array<int, CODE_LENGTH> correctCombination{6, 2, 9, 4};

  std::vector<KeypadNumber*> keys;
  std::array<int, CODE_LENGTH> currentCombination{};
  int currentKeyIndex = 0;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void OnUpdate(IPuzzlePart* puzzlePart) override;
  void SkipPuzzle() override;

  void Check();
  void Reset();
};

}  // namespace mw
