/*
 * Deals the tiles at random onto the tray and completes the puzzle once each one lies in its own
 * board slot. A tile follows the finger while dragged; on release it reports to OnUpdate, which
 * frees its old slot and picks the nearest free one. PutTile then records the slot and checks for
 * completion, while the tile's update glides it there. The grid marks taken slots, and each tile's
 * slot must agree with it.
 */
#include "game/levels/level15/bridge_system_view.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "game/audio/sounds.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/level.h"
#include "game/scene/motion_input.h"
#include "game/scene/scene_ref.h"

namespace mw {

// ------------------------------------------------------------------------------------------------- tile

void Tile::Init() { renderer = object().getComponent<eng::Sprite>(); }

void Tile::SetSpriteOrder(int order) { object().setSortingOrder(order); }

// Without instant only the target changes, and update glides the tile there. An instant move also
// clears the velocity, so no earlier motion carries on.
void Tile::SetPosition(eng::Vec3 position, bool instant) {
  targetPosition = position;
  if (!instant) return;
  object().setPosition(position);
  velocity = {};
}

void Tile::Enable(bool flag, bool keepUpdating) {
  isEnabled = flag;
  // A disabled tile can keep updating, which lets it finish its glide after it stops taking
  // touches.
  doUpdate = flag || keepUpdating;
  if (!flag) dragging = false;
}

void Tile::onTouchDown() {
  if (!isEnabled || !main) return;
  if (Level::instance && (Level::instance->inCutScene || Level::instance->IsPointerOverUIObject())) return;
  dragging = true;
  SetSpriteOrder(DRAG_ORDER);
  Sounds::Play("UIClick", 1, true);
  // Keeps the point where the tile was gripped under the finger; without it the tile's origin
  // would move to the finger.
  offset = object().position() - FingerWorld(world(), FINGER_DEPTH);
}

void Tile::onTouchUp() {
  if (!isEnabled || !dragging) return;
  dragging = false;
  Sounds::Play("Woosh", 0.2f, true);
  if (main) main->OnUpdate(this);
}

void Tile::update() {
  if (!doUpdate || !main) return;
  eng::Vec3 here = object().position();
  if (dragging) {
    eng::Vec3 p = FingerWorld(world(), FINGER_DEPTH) + offset;
    targetPosition = {p.x, p.y, here.z};
  } else if (eng::Vec2{targetPosition.x - here.x, targetPosition.y - here.y}.length() < SETTLED_DISTANCE) {
    // The tile drops back to the resting order only near its target, so it stays drawn above the
    // others while it glides.
    SetSpriteOrder(REST_ORDER);
  }
  object().setPosition(
      eng::smoothDamp(here, targetPosition, velocity, smoothing, eng::kNoSpeedLimit, world().deltaTime()));
}

// ----------------------------------------------------------------------------------------------- puzzle

void BridgeSystemView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("tiles", &BridgeSystemView::tiles)
      .field("board", &BridgeSystemView::board)
      .field("title", &BridgeSystemView::title);
}

eng::Vec3 BridgeSystemView::SlotPosition(TileSlot s) const {
  // Column 2 lies at x = -2.95 + 3.26 = 0.31 and column 3 at -2.95 + 4.89 + 0.7 = 2.64, so the
  // tray begins after a wider step.
  eng::Vec2 local{boardStart.x + tileSize.x * s.column + (s.column >= BOARD_COLUMNS ? xOffSet : 0),
                  boardStart.y - tileSize.y * s.row};
  const eng::Object* on = board.get() ? board.get() : &object();
  eng::Vec2 w = on->transformPoint(local);
  return {w.x, w.y, on->position().z};
}

void BridgeSystemView::Init() {
  Puzzle::Init();
  if (Blinkable* t = Live(title, *this, "title")) t->Activate(true, TITLE_BLINK_RATE, TITLE_BLINKS);
  for (auto& row : grid) row.fill(0);
  initialGridPositions.clear();
  for (int r = 0; r < ROWS; ++r)
    for (int c = BOARD_COLUMNS; c < COLUMNS; ++c) initialGridPositions.push_back({r, c});
  for (Tile* tile : tiles) {
    // A tile left over once the nine tray slots are dealt gets no main here, and without one it
    // neither moves nor takes touches.
    if (!tile || initialGridPositions.empty()) continue;
    int i = eng::random().range(0, static_cast<int>(initialGridPositions.size()));
    TileSlot s = initialGridPositions[static_cast<size_t>(i)];
    // Removing the drawn slot keeps two tiles from sharing it.
    initialGridPositions.erase(initialGridPositions.begin() + i);
    tile->main = this;
    tile->Init();
    // PutTile checks for completion each time, but cannot succeed here: a dealt tile sits in
    // columns 3 to 5, while the targets are in columns 0 to 2.
    PutTile(tile, s, true);
    tile->SetSpriteOrder(Tile::REST_ORDER);
  }
}

TileSlot BridgeSystemView::NearestFreeSlot(eng::Vec3 p) const {
  TileSlot best{};
  float bestDistance = std::numeric_limits<float>::max();
  for (int r = 0; r < ROWS; ++r)
    for (int c = 0; c < COLUMNS; ++c) {
      if (grid[r][c]) continue;
      eng::Vec3 s = SlotPosition({r, c});
      float d = eng::Vec2{s.x - p.x, s.y - p.y}.length();
      if (d < bestDistance) {
        bestDistance = d;
        best = {r, c};
      }
    }
  return best;
}

void BridgeSystemView::OnUpdate(IPuzzlePart* part) {
  auto* tile = dynamic_cast<Tile*>(part);
  if (!tile) return;
  // Freed before the search so that the tile may settle back into the slot it came from.
  grid[tile->slot.row][tile->slot.column] = 0;
  PutTile(tile, NearestFreeSlot(tile->object().position()), false);
}

void BridgeSystemView::PutTile(Tile* tile, TileSlot s, bool instant) {
  tile->SetPosition(SlotPosition(s), instant);
  grid[s.row][s.column] = 1;
  // Must be set before CheckComplete, which compares slots and not positions on screen. The puzzle
  // can therefore complete while the last tile is still gliding.
  tile->slot = s;
  CheckComplete();
}

void BridgeSystemView::CheckComplete() {
  if (isComplete) return;
  // The order of the list defines the picture: tile 5 belongs at row 1, column 2. A null entry
  // prevents completion.
  for (size_t k = 0; k < tiles.size(); ++k)
    if (!tiles[k] || !(tiles[k]->slot == TargetOf(static_cast<int>(k)))) return;
  Sounds::Play("beep", 0.3f, false);
  // Stops further dragging but keeps updates on, so the last tile still reaches its slot.
  for (Tile* tile : tiles)
    if (tile) tile->Enable(false, true);
  OnComplete();
}

void BridgeSystemView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  if (isComplete) return;
  // Every tile glides home in order; the last one completes the puzzle.
  for (auto& row : grid) row.fill(0);
  // PutTile does not look at whether a slot is taken, so tiles can go straight to their targets
  // whatever lay there before.
  for (size_t k = 0; k < tiles.size(); ++k)
    if (tiles[k]) PutTile(tiles[k], TargetOf(static_cast<int>(k)), false);
}

}  // namespace mw
