// The lift's cable box (a puzzle): four wires, each tied to some of the others. Tapping a wire flips it and
// the wires tied to it; the lift has power once every wire is live. The box reports its wires each time
// the player leaves it, so the lift shows the same cables.
#pragma once
#include <vector>

#include "game/scene/puzzle.h"

namespace mw {

class Wire;

class LiftCablesView : public Puzzle {
 public:
  std::vector<Wire*> wires;

  static void describe(eng::Fields& f);

  void Init() override;
  void OnUpdate(IPuzzlePart* puzzlePart) override;
  void SkipPuzzle() override;
  void Close() override;

  bool AllToggled() const;
  // The wires' flags in array order.
  std::vector<bool> ToggledFlags() const;

 private:
  Wire* FindWire(const std::string& id) const;
};

}  // namespace mw
