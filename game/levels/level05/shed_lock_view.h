// The shed's gear lock (a puzzle): gears on six fields joined by grooves, one field empty. A gear next to
// the empty field slides into it when touched; the lock opens once every gear is on the field of its own
// colour.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/base_component.h"
#include "game/scene/puzzle.h"

namespace mw {

class ShedLockView;

// One field of the gear lock: which gear sits on it and which fields it is joined to.
class ColorField : public BaseComponent, public IPuzzlePart {
 public:
  // The gear on the field; EMPTY when none.
  int gear = 5;
  // The field's own index in the lock, also the gear that belongs on it.
  int fieldType = 0;
  std::vector<int> Connections;
  ShedLockView* main = nullptr;

  static constexpr int EMPTY = 5;

  static void describe(eng::Fields& f);
  void onTouchDown() override;
};

class ShedLockView : public Puzzle {
 public:
  static constexpr float MOVE_TIME = 0.4f;

  std::vector<eng::Weak<ColorField>> fields;
  // The gear pictures, by gear id.
  std::vector<eng::Weak<eng::Object>> gears;
  // The fields' local positions, taken by Init.
  std::vector<eng::Vec2> positions;
  int freeField = 5;

  static void describe(eng::Fields& f);
  void Init() override;
  void OnUpdate(IPuzzlePart* puzzlePart) override;
  void SkipPuzzle() override;

  void Check();
  bool IsSolved() const;

 private:
  void MoveGear(int gear, int field);
};

}  // namespace mw
