// The maze on the nerd's computer: a knob slides along the maze's lines to the exit. Two blockers close
// two of the lines; each is slid away once (it then no longer reacts) and the line it closed opens.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class DragObject;
class Line;
class Slider;

class SliderView : public Puzzle {
 public:
  // The lines the blockers close, and the snap point of the maze's exit (the second end of line 12).
  static constexpr int BLOCKED_LINE1 = 4;
  static constexpr int BLOCKED_LINE2 = 9;
  static constexpr int EXIT_SNAP_POINT = 1201;
  static constexpr int SKIP_INDEX = 2;
  static constexpr float COMPLETE_DELAY = 0.5f;

  eng::Weak<DragObject> dragObject;
  std::vector<Line*> lines;
  eng::Weak<Slider> blocker1Slider;
  eng::Weak<Slider> blocker2Slider;
  // Where the knob stands at the exit (its scene position).
  eng::Vec3 endPosCache{};

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;

 private:
  void Unblock(Slider* blocker, int index);
  void CompleteSoon();
  bool completing_ = false;
};

}  // namespace mw
