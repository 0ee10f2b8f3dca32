#include "game/levels/level13/wooden_block_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"

namespace mw {

// --- a block ---

void WoodenBlock::describe(eng::Fields& f) {
  f.field("type", &WoodenBlock::type)
      .field("smoothing", &WoodenBlock::smoothing)
      .field("isEnabled", &WoodenBlock::isEnabled);
}

eng::Vec3 WoodenBlock::CurrentPosition() const {
  eng::Vec2 w = object().position().xy();
  if (!main) return {w.x, w.y, 0};
  eng::Vec2 p = main->object().inverseTransformPoint(w);
  return {p.x, p.y, 0};
}

void WoodenBlock::SetCurrentPosition(eng::Vec3 p) {
  eng::Vec2 w = main ? main->object().transformPoint(p.xy()) : p.xy();
  object().setPosition({w.x, w.y, object().position().z});
}

void WoodenBlock::SetOnTile(BlockTile t, eng::Vec3 tilePosition, bool instant) {
  tile = t;
  position = {tilePosition.x, tilePosition.y, 0};
  if (instant) {
    SetCurrentPosition(position);
    velocity = {};
  }
}

eng::Vec3 WoodenBlock::Finger() const {
  eng::Vec3 f = FingerWorld(world(), FINGER_DEPTH);
  if (!main) return {f.x, f.y, 0};
  eng::Vec2 p = main->object().inverseTransformPoint(f.xy());
  return {p.x, p.y, 0};
}

void WoodenBlock::onTouchDown() {
  if (!isEnabled || !main || main->isComplete || LevelPointerOverHud(world())) return;
  dragging = true;
  offset = CurrentPosition() - Finger();
  direction = -1;
  main->OnUpdate(this);
}

void WoodenBlock::onTouchUp() {
  if (!dragging) return;
  dragging = false;
  if (main) main->OnUpdate(this);
}

void WoodenBlock::update() {
  if (dragging && canMove) {
    eng::Vec3 wish = Finger() + offset;
    float dx = wish.x - position.x, dy = wish.y - position.y;
    bool follow = true;
    if (direction == -1) {
      if (std::fabs(dx) < AXIS_THRESHOLD && std::fabs(dy) < AXIS_THRESHOLD)
        follow = false;
      else
        direction = std::fabs(dx) > std::fabs(dy) ? 0 : 1;
    }
    if (follow) {
      if (direction == 0)
        position.x = wish.x;
      else
        position.y = wish.y;
      position.x = std::clamp(position.x, limits[0], limits[2]);
      position.y = std::clamp(position.y, limits[3], limits[1]);
    }
  }
  if (!updatePosition) return;
  eng::Vec3 now = CurrentPosition();
  if ((now - position).length() < 1e-5f && velocity.length() < 1e-5f) return;
  SetCurrentPosition(eng::smoothDamp(now, position, velocity, smoothing, eng::kNoSpeedLimit, world().deltaTime()));
}

// --- the board ---

void WoodenBlockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("blocks", &WoodenBlockView::blocks)
      .field("gridStart", &WoodenBlockView::gridStart)
      .field("gridSize", &WoodenBlockView::gridSize);
}

void WoodenBlockView::Init() {
  Puzzle::Init();
  for (WoodenBlock* b : blocks)
    if (b) b->main = this;
  for (auto& column : grid) column.fill(0);
  initedPuzzle = false;
  for (size_t i = 0; i < blocks.size() && i < START_TILES.size(); ++i)
    if (blocks[i]) PutBlockOnTile(blocks[i], START_TILES[i], true);
  initedPuzzle = true;
}

eng::Vec3 WoodenBlockView::GetTilePosition(BlockTile t) const {
  return {gridStart.x + gridSize.x * static_cast<float>(t[0]), gridStart.y - gridSize.y * static_cast<float>(t[1]), 0};
}

BlockTile WoodenBlockView::TileAt(eng::Vec3 p) const {
  // Rounded to a ten-thousandth first, so a block dropped halfway counts as exactly halfway.
  auto units = [](float d, float size) {
    double t = std::round(static_cast<double>(d) / size * 1e4) / 1e4;
    return std::clamp(static_cast<int>(std::nearbyint(t)), 0, SIZE - 1);
  };
  return {units(p.x - gridStart.x, gridSize.x), units(std::fabs(p.y - gridStart.y), gridSize.y)};
}

bool WoodenBlockView::IsFree(int x, int y) const {
  return x >= 0 && x < SIZE && y >= 0 && y < SIZE && grid[static_cast<size_t>(x)][static_cast<size_t>(y)] == 0;
}

void WoodenBlockView::SetBlockTileState(WoodenBlock* block, BlockTile t, int flag) {
  if (!block || block->type < 0 || block->type >= static_cast<int>(itemTiles.size())) return;
  for (const BlockTile& o : itemTiles[static_cast<size_t>(block->type)]) {
    int x = t[0] + o[0], y = t[1] + o[1];
    if (x >= 0 && x < SIZE && y >= 0 && y < SIZE) grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = flag;
  }
}

void WoodenBlockView::PutBlockOnTile(WoodenBlock* block, BlockTile t, bool instant) {
  if (!block) return;
  block->SetOnTile(t, GetTilePosition(t), instant);
  SetBlockTileState(block, t, 1);
  bool isTarget = blocks.size() > TARGET_BLOCK && blocks[TARGET_BLOCK] == block;
  if (initedPuzzle && isTarget && t == targetTile && !isComplete) OnComplete();
}

void WoodenBlockView::UpdateBlockLimits(WoodenBlock* block) {
  int left = 3, right = 3, up = 3, down = 3;
  for (const BlockTile& o : itemTiles[static_cast<size_t>(std::clamp(block->type, 0, 2))]) {
    int cx = block->tile[0] + o[0], cy = block->tile[1] + o[1];
    auto count = [&](int sx, int sy) {
      int n = 0;
      while (n < 3 && IsFree(cx + sx * (n + 1), cy + sy * (n + 1))) ++n;
      return n;
    };
    left = std::min(left, count(-1, 0));
    right = std::min(right, count(1, 0));
    up = std::min(up, count(0, -1));
    down = std::min(down, count(0, 1));
  }
  eng::Vec3 at = GetTilePosition(block->tile);
  block->limits = {at.x - gridSize.x * static_cast<float>(left), at.y + gridSize.y * static_cast<float>(up),
                   at.x + gridSize.x * static_cast<float>(right), at.y - gridSize.y * static_cast<float>(down)};
  bool horizontal = left + right > 0, vertical = up + down > 0;
  if (!horizontal && vertical) block->direction = 1;
  if (horizontal && !vertical) block->direction = 0;
}

void WoodenBlockView::OnUpdate(IPuzzlePart* part) {
  auto* block = dynamic_cast<WoodenBlock*>(part);
  if (!block || isComplete) return;
  if (block->dragging) {
    SetBlockTileState(block, block->tile, 0);
    UpdateBlockLimits(block);
  } else {
    Sounds::Play("ButtonClean", 0.5f, true);
    PutBlockOnTile(block, TileAt(block->position), false);
  }
}

void WoodenBlockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  if (isComplete) return;
  for (auto& column : grid) column.fill(0);
  for (WoodenBlock* b : blocks)
    if (b) b->dragging = false;
  // The target block last, so the board is whole when its placement completes the puzzle.
  for (size_t i = 0; i < blocks.size() && i < SKIP_TILES.size(); ++i)
    if (i != TARGET_BLOCK && blocks[i]) PutBlockOnTile(blocks[i], SKIP_TILES[i], true);
  if (blocks.size() > TARGET_BLOCK && blocks[TARGET_BLOCK])
    PutBlockOnTile(blocks[TARGET_BLOCK], SKIP_TILES[TARGET_BLOCK], true);
}

}  // namespace mw
