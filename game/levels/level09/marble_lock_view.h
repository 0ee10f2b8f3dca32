// The marble lock on the gate: four turntables of three cups each, eleven marbles in twelve cups. A
// tap turns a turntable one place; a marble rolls along a groove into the empty cup across. The blue
// and green turntables are missing until their disks are put in. The lock opens when every turntable
// holds its own colour.
#pragma once
#include <array>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class Marble;
class MarbleSlot;
class Touchable;

class MarbleLockView : public Puzzle {
 public:
  static constexpr int TURNTABLES = 4;
  static constexpr int CUPS = 3;
  static constexpr const char* BLUE_TARGET = "blueTarget";
  static constexpr const char* GREEN_TARGET = "greenTarget";
  static constexpr const char* BLUE_DISK = "Disk19";
  static constexpr const char* GREEN_DISK = "Disk29";
  static constexpr float TURN_TIME = 0.25f;
  static constexpr float TURN_ANGLE = -120;
  static constexpr float FRONT_DEPTH = -10;

  eng::Object* greenRotator = nullptr;
  eng::Object* blueRotator = nullptr;
  std::vector<MarbleSlot*> slots;
  std::vector<Marble*> marbles;
  // The turntables: 0 pink, 1 blue, 2 orange, 3 green.
  std::vector<Touchable*> rotators;
  Touchable* blueTarget = nullptr;
  Touchable* greenTarget = nullptr;
  bool greenRotatorPut = false;
  bool blueRotatorPut = false;
  bool puzzleReady = false;
  // The marbles each turntable must hold, in any order; -1 is the empty cup.
  std::array<std::array<int, CUPS>, TURNTABLES> solution{{{9, 10, -1}, {6, 7, 8}, {3, 4, 5}, {0, 1, 2}}};

  static void describe(eng::Fields& f);

  void Init() override;
  void OnUpdate(IPuzzlePart* part) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void SkipPuzzle() override;

  void EnableMarbles(bool flag, bool doUpdate);
  void EnableRotators(bool flag);
  // The test of step 7: completes the lock when every turntable holds its set.
  void CheckSolution();
  bool IsSolved() const;
  void Turn(int rotator);
  eng::Vec3 SlotPosition(int slot) const;

 private:
  void StartDrag(Marble* marble);
  void Release(Marble* marble);
  void DiskPut(bool blue);
  eng::Weak<Touchable> blueTarget_;
  eng::Weak<Touchable> greenTarget_;
};

}  // namespace mw
