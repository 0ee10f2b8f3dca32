// The metal box's gauge lock (a puzzle): three rings, each turning to one of its rest places and driving
// the needle of the gauge above it. The box opens when all three rest at the places the note in the bottle
// draws. It cannot be skipped before the note has been found.
#pragma once
#include <array>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class Rotator;
class PressureArrow;

class GaugeLockView : public Puzzle {
 public:
  static constexpr const char* HINT_ITEM = "Hint5";
  static constexpr const char* ARROW1 = "ringPivot1";
  static constexpr const char* ARROW2 = "ringPivot2";
  static constexpr const char* ARROW3 = "ringPivot3";
  static constexpr int RINGS = 3;
  static constexpr float RING_CLICK_VOLUME = 0.4f;
  // The rest place of each ring (1-based) that opens the box; the note draws them
  // (tools/artgen/level05/gen.py, CODE).
  static constexpr std::array<int, RINGS> correctCombination{4, 2, 5};

  // In the order red, yellow, blue, with their gauges.
  std::vector<eng::Weak<Rotator>> rings;
  std::vector<eng::Weak<PressureArrow>> gagues;

  static void describe(eng::Fields& f);
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;

  // Completes the lock when every ring rests at its place.
  void Check();
  // The ring number (1 to 3) of a ring's component id, or 0.
  static int RingOf(const std::string& componentId);
};

}  // namespace mw
