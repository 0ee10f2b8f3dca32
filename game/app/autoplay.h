// Plays the running level the way a player who always presses the hint button would: ask for a hint,
// follow it through real input (tap the thing it points at, select and use the item, combine two items,
// drag a control towards the end it has not reached, turn a dial towards its far limit), skip a puzzle
// through the hints window when that is offered, and dismiss texts and windows on the way. Where the level
// guides the player itself (the tutorial points at one thing and keeps the hints away), it follows that.
#pragma once
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace mw {

class Autoplay {
 public:
  explicit Autoplay(eng::Engine& engine) : engine_(engine) {}

  // Call before every frame. Returns the exit code when finished: 0 once the level is complete, 1 when
  // it made no progress for a while (the reason is logged in one line).
  std::optional<int> beforeFrame();
  int actions() const { return actions_; }

 private:
  bool act();
  void tap(eng::Vec2 screen);
  bool tapObject(const eng::Object* o);
  void drag(eng::Vec2 from, eng::Vec2 to, float seconds);
  bool followHint();
  bool followGuidance();
  bool dragControl(eng::Object& target);
  std::string progressSignature() const;

  eng::Engine& engine_;
  // Input in flight: a tap's release or a drag's path, one step per frame.
  int pendingFrames_ = 0;
  eng::Vec2 dragFrom_{}, dragTo_{};
  int dragFrame_ = 0, dragLength_ = 0;
  bool dragging_ = false;
  bool tapRelease_ = false;
  eng::Vec2 tapAt_{};
  int cooldown_ = 0;
  int actions_ = 0;
  int idleFrames_ = 0;
  int doneFrames_ = -1;
  int sameSignature_ = 0;
  int readBox_ = -1;  // the info box showing already read to its end and tapped
  std::string lastSignature_;
  std::string lastAction_;
};

}  // namespace mw
