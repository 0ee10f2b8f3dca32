// The wooden blocks in the trailer (a puzzle): eight blocks on a board of 4 × 4 tiles slide along rows and
// columns into free tiles; the box opens once the big square block reaches the top-left corner.
#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "game/scene/sliding_board.h"

namespace mw {

class WoodenBlockView;

// Tiles are (column 0..3 from the left, row 0..3 from the top).
using BlockTile = BoardTile;

class WoodenBlock : public SlidingBlock {
 public:
  WoodenBlockView* main = nullptr;
  bool isEnabled = true;

  static void describe(eng::Fields& f);

  void onTouchDown() override;

 protected:
  Puzzle* Board() const override;
};

class WoodenBlockView : public Puzzle, public SlidingBoard<4, 4> {
 public:
  static constexpr BlockTile targetTile{0, 0};
  static constexpr int TARGET_BLOCK = 2;
  // The cells of each block shape, as offsets from the block's tile: one tile, one wide and two tall, 2 × 2.
  static constexpr std::array<BlockShape, 3> itemTiles{{
      {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {{{0, 0}, {0, 1}, {0, 1}, {0, 1}}},
      {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
  }};
  static constexpr std::array<BlockTile, 8> START_TILES{
      {{1, 0}, {3, 0}, {2, 2}, {2, 0}, {1, 1}, {2, 1}, {0, 2}, {1, 2}}};
  static constexpr std::array<BlockTile, 8> SKIP_TILES{
      {{1, 2}, {3, 0}, {0, 0}, {2, 3}, {1, 3}, {2, 2}, {2, 0}, {3, 2}}};

  std::vector<WoodenBlock*> blocks;
  bool initedPuzzle = false;

  WoodenBlockView() : SlidingBoard(itemTiles, {-4.35f, 2.62f}, {2.4735f, 1.4453f}) {}

  static void describe(eng::Fields& f);
  void Init() override;
  void OnUpdate(IPuzzlePart* part) override;
  void SkipPuzzle() override;

  eng::Vec3 GetTilePosition(BlockTile t) const;
  // The tile nearest a position in the view's space, halves to the even tile; on the board.
  BlockTile TileAt(eng::Vec3 p) const;
  void PutBlockOnTile(WoodenBlock* block, BlockTile t, bool instant);

 private:
  void SetBlockTileState(WoodenBlock* block, BlockTile t, int flag) {
    if (block) MarkBlock(*block, t, flag);
  }
};

}  // namespace mw
