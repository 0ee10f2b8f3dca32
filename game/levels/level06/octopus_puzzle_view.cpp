/*
 * Deals tiles onto a grid and lets the player swap them in pairs until each stands on its own
 * cell. Init takes a block's home cell from its index in blocks, then Shuffle deals. After that a
 * tap goes from SwappingBlock to the puzzle's OnUpdate, which keeps the first tapped block in
 * selectedBlock and swaps on the second. Moves go through Place, which updates gridPos and locks a
 * block that is home, so the win test only compares cells.
 */
#include "game/levels/level06/octopus_puzzle_view.h"

#include "engine/core/random.h"
#include "engine/input/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/level.h"
#include "game/scene/utils.h"

namespace mw {

// ------------------------------------------------------------------------------------------------- block

void SwappingBlock::Init(OctupusPuzzleView* puzzle, GridPos cell) {
  main = puzzle;
  gridPos = correctPos = cell;
  spriteRenderer = object().getComponent<eng::Sprite>();
  if (spriteRenderer) spriteRenderer->color = TINT;
  if (eng::Object* ready = readySprite.get()) ready->setActive(false);
  object().setSortingOrder(NORMAL_ORDER);
  Enable(true);
}

void SwappingBlock::Enable(bool flag) {
  isEnabled = flag;
  if (auto* c = object().getComponent<eng::Collider>()) c->setEnabled(flag);
}

void SwappingBlock::onTouchDown() {
  if (!isEnabled || !main) return;
  if (Level::instance && (Level::instance->inCutScene || Level::instance->IsPointerOverUIObject())) return;
  Sounds::Play("UIClick", 1, true);
  main->OnUpdate(this);
}

void SwappingBlock::Select() {
  selected = true;
  object().setSortingOrder(SELECTED_ORDER);
  Utils::ScaleTo(&object(), {SELECTED_SCALE, SELECTED_SCALE, 1}, GROW_TIME, eng::Ease::OutCubic).onComplete([this] {
    Pulse(true);
  });
}

void SwappingBlock::Pulse(bool down) {
  if (!selected) return;
  float to = down ? PULSE_SCALE : SELECTED_SCALE;
  Utils::ScaleTo(&object(), {to, to, 1}, PULSE_TIME, eng::Ease::InOutQuad).onComplete([this, down] { Pulse(!down); });
}

void SwappingBlock::Deselect() {
  selected = false;
  // The pulse has to be killed before the shrink starts, or both would drive the same scale.
  world().tweens().killTarget(&object());
  Utils::ScaleTo(&object(), {1, 1, 1}, SHRINK_TIME, eng::Ease::OutCubic);
  object().setSortingOrder(OnPlace() ? LOCKED_ORDER + OctupusPuzzleView::COLUMNS * gridPos.row + gridPos.column
                                     : NORMAL_ORDER);
}

// ------------------------------------------------------------------------------------------------ puzzle

void OctupusPuzzleView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("blocks", &OctupusPuzzleView::blocks)
      .field("gridStart", &OctupusPuzzleView::gridStart)
      .field("gridSize", &OctupusPuzzleView::gridSize);
}

void OctupusPuzzleView::Init() {
  Puzzle::Init();
  for (int k = 0; k < static_cast<int>(blocks.size()); ++k)
    if (SwappingBlock* b = blocks[k]) b->Init(this, {k / COLUMNS, k % COLUMNS});
  Shuffle();
}

// A cell leaves the list once used, so no two blocks share one. A block dealt its own cell by
// chance locks at once. Place never unlocks, so blocks need a fresh SwappingBlock::Init before
// another shuffle.
void OctupusPuzzleView::Shuffle() {
  availablePositions.clear();
  for (int k = 0; k < static_cast<int>(blocks.size()); ++k)
    if (k != FIXED_BLOCK_A && k != FIXED_BLOCK_B) availablePositions.push_back({k / COLUMNS, k % COLUMNS});
  for (int k = 0; k < static_cast<int>(blocks.size()); ++k) {
    if (k == FIXED_BLOCK_A || k == FIXED_BLOCK_B || !blocks[k] || availablePositions.empty()) continue;
    int i = eng::random().range(0, static_cast<int>(availablePositions.size()));
    Place(blocks[k], availablePositions[static_cast<size_t>(i)], true);
    availablePositions.erase(availablePositions.begin() + i);
  }
  for (int k : {FIXED_BLOCK_A, FIXED_BLOCK_B})
    if (k < static_cast<int>(blocks.size()) && blocks[k]) Place(blocks[k], blocks[k]->correctPos, true);
}

eng::Vec3 OctupusPuzzleView::CellPosition(GridPos cell) const {
  return {gridStart.y + static_cast<float>(cell.column) * gridSize.y,
          gridStart.x + static_cast<float>(cell.row) * gridSize.x, 0};
}

void OctupusPuzzleView::Place(SwappingBlock* block, GridPos cell, bool instant) {
  if (!block) return;
  eng::Vec3 to = CellPosition(cell);
  to.z = block->object().localPosition().z;
  if (instant)
    block->object().setLocalPosition(to);
  else
    Utils::MoveLocal(&block->object(), to, SwappingBlock::MOVE_TIME, eng::Ease::OutCubic);
  // The cell changes at once even while the tile still glides, so the puzzle can count as solved
  // before the last glide ends.
  block->gridPos = cell;
  if (!block->OnPlace()) return;
  block->Enable(false);
  if (block->spriteRenderer) block->spriteRenderer->color = eng::Color::white();
  if (eng::Object* ready = block->readySprite.get()) ready->setActive(true);
  // On the 4 by 7 grid locked tiles take orders 50 to 77, above loose ones at 10 and under the
  // selected one at 100.
  block->object().setSortingOrder(SwappingBlock::LOCKED_ORDER + COLUMNS * cell.row + cell.column);
}

SwappingBlock* OctupusPuzzleView::BlockAt(GridPos cell) const {
  for (SwappingBlock* b : blocks)
    if (b && b->gridPos == cell) return b;
  return nullptr;
}

bool OctupusPuzzleView::IsSolved() const {
  for (SwappingBlock* b : blocks)
    if (b && !b->OnPlace()) return false;
  // Null entries are skipped, but an empty list does not count as solved.
  return !blocks.empty();
}

void OctupusPuzzleView::Open(int source) {
  Puzzle::Open(source);
  parentId = source;
}

void OctupusPuzzleView::OnUpdate(IPuzzlePart* part) {
  Puzzle::OnUpdate(part);
  auto* touched = dynamic_cast<SwappingBlock*>(part);
  if (!touched || isComplete) return;
  if (!selectedBlock) {
    selectedBlock = touched;
    touched->Select();
  } else {
    SwappingBlock* first = selectedBlock;
    selectedBlock = nullptr;
    // Deselect kills the tile's tweens, so it comes before Place starts the glide. Touching the
    // same tile twice just puts it down.
    first->Deselect();
    if (first != touched) {
      // Both cells are copied first, since Place overwrites gridPos.
      GridPos a = first->gridPos, b = touched->gridPos;
      Place(first, b, false);
      Place(touched, a, false);
    }
  }
  CheckSolved();
}

void OctupusPuzzleView::CheckSolved() {
  if (isComplete || !IsSolved()) return;
  Enable(false);
  for (SwappingBlock* b : blocks)
    if (b) b->Enable(false);
  OnComplete();
}

void OctupusPuzzleView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  if (selectedBlock) selectedBlock->Deselect();
  selectedBlock = nullptr;
  for (SwappingBlock* b : blocks)
    if (b) {
      b->selected = false;
      Place(b, b->correctPos, true);
      b->object().setLocalScale({1, 1, 1});
    }
  CheckSolved();
}

}  // namespace mw
