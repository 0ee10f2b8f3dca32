// The keypad lock of the lift door (a puzzle): four digits, then enter. A wrong code buzzes and leaves the
// keys pressed until the player resets the keypad. The old man upstairs knows the code; until he is cured
// the lock cannot be skipped.
#pragma once
#include <array>
#include <vector>

#include "game/scene/puzzle.h"

namespace mw {

class KeypadNumber;

class LiftLockView : public Puzzle {
 public:
  static constexpr int CODE_LENGTH = 4;
  // The code the old man tells; four different digits.
  static constexpr std::array<int, CODE_LENGTH> correctCombination{7, 3, 9, 5};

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
