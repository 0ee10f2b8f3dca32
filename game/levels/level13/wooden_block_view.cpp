/*
 * Runs a sliding block board whose grid records which cells are taken. A touched block starts its
 * own drag and reports to OnUpdate, which frees its cells while it moves and marks new ones when
 * it is let go. Every placement goes through PutBlockOnTile, which also detects the win.
 */
#include "game/levels/level13/wooden_block_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "game/audio/sounds.h"

namespace mw {

// --- a block ---

void WoodenBlock::describe(eng::Fields& f) {
  SlidingBlock::describe(f);
  f.field("isEnabled", &WoodenBlock::isEnabled);
}

Puzzle* WoodenBlock::Board() const { return main; }

void WoodenBlock::onTouchDown() {
  if (isEnabled && CanGrab()) StartDrag();
}

// --- the board ---

void WoodenBlockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  // The board's geometry is a member of the board base: named through this class for the binding.
  f.required("blocks", &WoodenBlockView::blocks)
      .field<WoodenBlockView, eng::Vec2>("gridStart", &WoodenBlockView::gridStart)
      .field<WoodenBlockView, eng::Vec2>("gridSize", &WoodenBlockView::gridSize);
}

void WoodenBlockView::Init() {
  Puzzle::Init();
  // Each block needs its board before it can be grabbed, as Board() returns this pointer.
  for (WoodenBlock* b : blocks)
    if (b) b->main = this;
  ClearGrid();
  // While this is false, PutBlockOnTile can't complete the puzzle, so laying out the start tiles
  // never counts as a win.
  initedPuzzle = false;
  for (size_t i = 0; i < blocks.size() && i < START_TILES.size(); ++i)
    if (blocks[i]) PutBlockOnTile(blocks[i], START_TILES[i], true);
  initedPuzzle = true;
}

eng::Vec3 WoodenBlockView::GetTilePosition(BlockTile t) const {
  eng::Vec2 c = TileCentre(t);
  return {c.x, c.y, 0};
}

BlockTile WoodenBlockView::TileAt(eng::Vec3 p) const {
  BlockTile t = NearestTile(p.xy());
  // A block let go outside the board lands on the edge: column 4, row -1 becomes column 3, row 0.
  return {std::clamp(t[0], 0, COLUMNS - 1), std::clamp(t[1], 0, ROWS - 1)};
}

void WoodenBlockView::PutBlockOnTile(WoodenBlock* block, BlockTile t, bool instant) {
  if (!block) return;
  block->SetOnTile(t, GetTilePosition(t), instant);
  SetBlockTileState(block, t, 1);
  bool isTarget = blocks.size() > TARGET_BLOCK && blocks[TARGET_BLOCK] == block;
  if (initedPuzzle && isTarget && t == targetTile && !isComplete) OnComplete();
}

void WoodenBlockView::OnUpdate(IPuzzlePart* part) {
  auto* block = dynamic_cast<WoodenBlock*>(part);
  if (!block || isComplete) return;
  if (block->dragging) {
    // The block's own cells are freed before Confine, so they don't count as taken against it.
    SetBlockTileState(block, block->tile, 0);
    Confine(*block);
  } else {
    Sounds::Play("ButtonClean", 0.5f, true);
    PutBlockOnTile(block, TileAt(block->position), false);
  }
}

void WoodenBlockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  if (isComplete) return;
  // The cells of the old layout must go first, or they would stay marked under the new one.
  ClearGrid();
  for (WoodenBlock* b : blocks)
    if (b) b->dragging = false;
  // The target block last, so the board is whole when its placement completes the puzzle.
  for (size_t i = 0; i < blocks.size() && i < SKIP_TILES.size(); ++i)
    if (i != TARGET_BLOCK && blocks[i]) PutBlockOnTile(blocks[i], SKIP_TILES[i], true);
  // This tile is {0, 0}, the target tile, so the placement itself calls OnComplete.
  if (blocks.size() > TARGET_BLOCK && blocks[TARGET_BLOCK])
    PutBlockOnTile(blocks[TARGET_BLOCK], SKIP_TILES[TARGET_BLOCK], true);
}

}  // namespace mw
