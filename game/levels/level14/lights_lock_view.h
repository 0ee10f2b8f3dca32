// The lights lock on the cardboard box: a 5 × 5 board of lights with two holes in its middle column.
// Tapping a light toggles it and the lights beside it (above, below, left, right) that exist; the lock
// opens when every light is on. The reset button switches them all off.
#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class LightsLockView;

class LightSlot : public eng::Component, public IPuzzlePart {
 public:
  LightsLockView* main = nullptr;
  // The lit picture (the child "onLight"), shown while the light is on.
  eng::Object* activeState = nullptr;
  int row = 0;
  int column = 0;
  bool isOn = false;

  static void describe(eng::Fields&) {}
  void onTouchDown() override;
  void Set(bool on);
  void Toggle() { Set(!isOn); }
};

class LightsLockView : public Puzzle {
 public:
  static constexpr int SIZE = 5;
  static constexpr const char* RESET_BUTTON = "resetButton";
  static constexpr float RESET_SCALE = 0.8f;
  static constexpr float RESET_TIME = 0.15f;
  static bool IsHole(int row, int column) { return column == 2 && (row == 1 || row == 3); }

  // The light copied onto every place of the board (hidden itself).
  eng::Weak<eng::Object> slotTemplate;
  eng::Weak<BaseComponent> reset;
  eng::Vec2 slotSize{1.32f, 1.32f};
  eng::Vec2 startPosition{-0.94f, 2.66f};
  // [row][column]; null at the holes.
  std::array<std::array<LightSlot*, SIZE>, SIZE> board{};

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;

  // A tap on the light at (row, column): it and its neighbours toggle, then the test.
  void Press(int row, int column);
  LightSlot* At(int row, int column) const;
  int LightsOn() const;
  void ResetLights();

 private:
  void Test();
};

}  // namespace mw
