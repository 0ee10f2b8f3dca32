/*
 * Moves one block of a sliding puzzle in the board's own space, converting to and from world space
 * when it reads the finger or places the object. StartDrag and onTouchUp mark a drag's ends and
 * tell the board; in between, update lets Slide choose the next position within limits, and
 * smoothDamp brings the object after it.
 */
#include "game/scene/sliding_board.h"

#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "game/scene/motion_input.h"

namespace mw {

void SlidingBlock::describe(eng::Fields& f) {
  f.field("type", &SlidingBlock::type).field("smoothing", &SlidingBlock::smoothing);
}

eng::Vec3 SlidingBlock::Slide(eng::Vec3 position, eng::Vec3 wish, int& direction, const SlideLimits& limits) {
  float dx = wish.x - position.x, dy = wish.y - position.y;
  if (direction == -1) {
    if (std::fabs(dx) < AXIS_THRESHOLD && std::fabs(dy) < AXIS_THRESHOLD) return position;
    // The axis stays chosen for later steps: from (0, 0) a wish of (0.3, 0.2) picks horizontal and
    // y stays put. Equal distances pick vertical.
    direction = std::fabs(dx) > std::fabs(dy) ? 0 : 1;
  }
  if (direction == 0)
    position.x = wish.x;
  else
    position.y = wish.y;
  position.x = std::clamp(position.x, limits[0], limits[2]);
  // y grows upwards here, so the lowest y, limits[3], is the lower bound.
  position.y = std::clamp(position.y, limits[3], limits[1]);
  return position;
}

eng::Vec3 SlidingBlock::CurrentPosition() const {
  eng::Vec2 w = object().position().xy();
  Puzzle* board = Board();
  if (!board) return {w.x, w.y, 0};
  eng::Vec2 p = board->object().inverseTransformPoint(w);
  return {p.x, p.y, 0};
}

void SlidingBlock::SetCurrentPosition(eng::Vec3 p) {
  Puzzle* board = Board();
  eng::Vec2 w = board ? board->object().transformPoint(p.xy()) : p.xy();
  // Keeps the object's own depth, since board positions carry z 0.
  object().setPosition({w.x, w.y, object().position().z});
}

void SlidingBlock::SetOnTile(BoardTile t, eng::Vec3 tilePosition, bool instant) {
  tile = t;
  position = {tilePosition.x, tilePosition.y, 0};
  if (instant) {
    SetCurrentPosition(position);
    velocity = {};
  }
}

eng::Vec3 SlidingBlock::Finger() const {
  eng::Vec3 f = FingerWorld(world(), FINGER_DEPTH);
  Puzzle* board = Board();
  if (!board) return {f.x, f.y, 0};
  eng::Vec2 p = board->object().inverseTransformPoint(f.xy());
  return {p.x, p.y, 0};
}

bool SlidingBlock::CanGrab() const {
  Puzzle* board = Board();
  return board && !board->isComplete && !LevelPointerOverHud(world());
}

void SlidingBlock::StartDrag() {
  dragging = true;
  offset = CurrentPosition() - Finger();
  // Reset before the board is told, so an axis set by Confine during OnUpdate is kept.
  direction = -1;
  if (Puzzle* board = Board()) board->OnUpdate(this);
}

void SlidingBlock::onTouchUp() {
  if (!dragging) return;
  dragging = false;
  if (Puzzle* board = Board()) board->OnUpdate(this);
}

void SlidingBlock::update() {
  if (dragging && canMove && !Carried()) position = Slide(position, Finger() + offset, direction, limits);
  if (!updatePosition || Carried()) return;
  eng::Vec3 now = CurrentPosition();
  // Skips the write once the block has arrived and stopped.
  if ((now - position).length() < 1e-5f && velocity.length() < 1e-5f) return;
  SetCurrentPosition(eng::smoothDamp(now, position, velocity, smoothing, eng::kNoSpeedLimit, world().deltaTime()));
}

}  // namespace mw
