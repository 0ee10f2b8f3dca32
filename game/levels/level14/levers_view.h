// The lever panel behind the big monkey: four levers of three positions each. Moving a lever moves the
// levers linked to it too, each one step in its own direction (0, 1, 2, 1, 0, ...). The panel only works
// once the cave has power: then, with the levers at 0, 1, 0, 2 (the marks on the wall), it opens.
#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class LeversView;

class ColorHandle : public eng::Component, public IPuzzlePart {
 public:
  static constexpr float MOVE_TIME = 0.2f;
  static constexpr float CLICK_VOLUME = 0.5f;

  // Local positions of the handle at state 0 and at state 2.
  eng::Vec3 startState{};
  eng::Vec3 endState{};
  std::vector<eng::Weak<ColorHandle>> connectedHandles;
  int state = 0;
  LeversView* main = nullptr;
  int direction = 1;
  bool busy = false;

  static void describe(eng::Fields& f);
  void onTouchDown() override;
  // One step in the lever's own direction, then the glide there.
  void Step();
  // Glides to the position of `state`; the direction turns at the ends.
  void Move();
  eng::Vec3 PositionOf(int s) const;
};

class LeversView : public Puzzle {
 public:
  static constexpr const char* HANDLE = "handle";
  static constexpr std::array<int, 4> correctStates{0, 1, 0, 2};

  std::vector<eng::Weak<ColorHandle>> handles;
  bool batteryUsed = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void OnUpdate(IPuzzlePart* puzzlePart) override;
  void Close() override;
  void SkipPuzzle() override;

  std::vector<int> States() const;

 private:
  void Test();
  void FireHandles();
};

}  // namespace mw
