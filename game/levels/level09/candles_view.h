// The candles puzzle in the car's engine: the broken plug comes out with the wrench, the new one goes
// in, then pairs of plugs joined by a lead swap places until every plug stands in the socket of its
// colour.
#pragma once
#include <array>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class Candle;

class CandlesView : public Puzzle {
 public:
  static constexpr int SLOTS = 5;
  static constexpr const char* WRENCH_TARGET = "wrenchTarget";
  static constexpr const char* CANDLE_TARGET = "candleTarget";
  static constexpr float SWAP_DELAY = 0.5f;
  static constexpr float SWAP_TIME = 0.6f;
  static constexpr float ARC_HEIGHT = 3.1f;
  static constexpr float LOW_ARC_HEIGHT = 2.1f;  // when the middle socket takes part
  static constexpr int LOW_ARC_SLOT = 2;

  std::vector<Candle*> candles;
  eng::Weak<eng::Object> brokenCandle;
  eng::Weak<eng::Object> wrench;
  std::vector<eng::Object*> colors;
  eng::Weak<BaseComponent> candleTarget;
  Candle* candle1 = nullptr;
  Candle* candle2 = nullptr;
  // The slot each candle belongs in.
  std::array<int, SLOTS> correctSlots{4, 2, 0, 1, 3};
  // Where each slot stands (candle i starts on slot i).
  std::vector<eng::Vec3> correctPositions;
  // The slots each slot can swap with.
  std::array<std::vector<int>, SLOTS> connections{{{2, 3}, {4}, {0, 4}, {0}, {1, 2}}};

  static void describe(eng::Fields& f);

  void Init() override;
  void OnUpdate(IPuzzlePart* part) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;

  bool IsConnected(int slotA, int slotB) const;
  bool IsSolved() const;
  void EnableCandles(bool flag);

 private:
  void RemoveBrokenCandle();
  void StartSwap();
};

}  // namespace mw
