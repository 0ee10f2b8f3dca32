// The tube lock on the grill's cabinet: six coloured pins stand on six places round a socket. Once its
// turntable (a disk with two slots) is put in, a tapped pin moves between its place and the slot facing it,
// and turning the turntable carries the pins inside to face other places. The lock opens when every pin
// stands on the place of its own colour.
#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class Rotator;
class Touchable;
class TubeLockView;

// One pin of the lock.
class ColorTile : public eng::Component, public IPuzzlePart {
 public:
  static constexpr float MOVE_TIME = 0.25f;
  // Local depth of a pin in a turntable slot, in front of the turntable.
  static constexpr float SLOT_DEPTH = -1;

  TubeLockView* main = nullptr;
  // The outer place the pin belongs on.
  int correctPos = 0;
  // The outer place it stands on, or last stood on while it is in the turntable.
  int currentPos = 0;
  // Its turntable slot while inside.
  int rotatorPos = -1;
  bool isInRotator = false;
  bool busy = false;

  static void describe(eng::Fields& f) { f.required("correctPos", &ColorTile::correctPos); }

  void onTouchDown() override;
  // Both take a position in the lock view's space and are ignored while the pin is moving.
  void MoveToRotator(eng::Vec3 position);
  void MoveOutsideOfRotator(eng::Vec3 position);

 private:
  void Move(eng::Vec3 position, bool intoRotator);
};

class TubeLockView : public Puzzle {
 public:
  static constexpr int PLACES = 6;
  static constexpr int SLOTS = 2;
  // A slot faces the nearest outer place within this distance (world units).
  static constexpr float FACING_DISTANCE = 10;
  static constexpr float INSTALL_SCALE = 1.15f;
  static constexpr float INSTALL_TIME = 0.65f;

  eng::Weak<Touchable> rotatorInstallTap;
  eng::Weak<eng::Object> rotatorContainer;
  eng::Weak<eng::Object> emptyDisk;
  eng::Weak<Rotator> middleRotComponent;
  std::vector<eng::Weak<eng::Object>> rotatorSlots;
  std::vector<eng::Weak<ColorTile>> elements;

  // Each pin's start place and angle, in the view's space: outer place j is where pin j starts.
  std::vector<eng::Vec3> outerPositions;
  std::vector<float> outerRotations;
  // For each turntable slot, the outer place it faces (-1: none).
  std::array<int, SLOTS> rotatorSlotsOrientations{-1, -1};
  // Whether each outer place, and each slot, is free.
  std::array<bool, PLACES> freeOuterPositions{};
  std::array<bool, SLOTS> freeRotatorPositions{true, true};
  bool busy = false;
  bool diskInstalled = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;

  void OnElementTap(ColorTile* tile);
  // Completes the lock when every pin stands on its own place; otherwise lets the turntable turn again.
  void CheckComplete();
  bool IsSolved() const;
  void ComputeFacing();

 private:
  void InstallDisk();
  void EnableTurntable(bool flag);
  void AttachInsidePins(eng::Object* parent);
  eng::Vec3 SlotPosition(int slot) const;
};

}  // namespace mw
