// The wooden blocks in the trailer (a puzzle): eight blocks on a board of 4 × 4 tiles slide along rows and
// columns into free tiles; the box opens once the big square block reaches the top-left corner.
#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "game/scene/puzzle.h"

namespace mw {

class WoodenBlockView;

// Tiles are (column 0..3 from the left, row 0..3 from the top).
using BlockTile = std::array<int, 2>;

class WoodenBlock : public eng::Component, public IPuzzlePart {
 public:
  WoodenBlockView* main = nullptr;
  BlockTile tile{};
  // The shape, an index into the board's itemTiles.
  int type = 0;
  eng::Vec3 offset{};
  // Where the block is heading, in the board view's space.
  eng::Vec3 position{};
  bool dragging = false;
  bool updatePosition = true;
  bool isEnabled = true;
  eng::Vec3 velocity{};
  float smoothing = 0.1f;
  // Leftmost x, topmost y, rightmost x, lowest y the block may reach, in the board view's space.
  std::array<float, 4> limits{};
  // -1 undecided, 0 horizontal, 1 vertical.
  int direction = -1;
  bool canMove = true;

  // A finger must move this far before the block picks its axis.
  static constexpr float AXIS_THRESHOLD = 0.1f;
  static constexpr float FINGER_DEPTH = 10;

  static void describe(eng::Fields& f);
  void SetOnTile(BlockTile t, eng::Vec3 tilePosition, bool instant);
  // Where the block's object is now, in the board view's space.
  eng::Vec3 CurrentPosition() const;
  void SetCurrentPosition(eng::Vec3 p);

  void onTouchDown() override;
  void onTouchUp() override;
  void update() override;

 private:
  eng::Vec3 Finger() const;
};

class WoodenBlockView : public Puzzle {
 public:
  static constexpr int SIZE = 4;
  static constexpr BlockTile targetTile{0, 0};
  static constexpr int TARGET_BLOCK = 2;
  // The cells of each block shape, as offsets from the block's tile: one tile, one wide and two tall, 2 × 2.
  static constexpr std::array<std::array<BlockTile, 4>, 3> itemTiles{{
      {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {{{0, 0}, {0, 1}, {0, 1}, {0, 1}}},
      {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
  }};
  static constexpr std::array<BlockTile, 8> START_TILES{
      {{1, 0}, {3, 0}, {2, 2}, {2, 0}, {1, 1}, {2, 1}, {0, 2}, {1, 2}}};
  static constexpr std::array<BlockTile, 8> SKIP_TILES{
      {{1, 2}, {3, 0}, {0, 0}, {2, 3}, {1, 3}, {2, 2}, {2, 0}, {3, 2}}};

  // 1 where a block covers the tile, indexed [x][y].
  std::array<std::array<int, SIZE>, SIZE> grid{};
  // The top-left tile's centre, in the view's space, and a tile's width and height.
  eng::Vec2 gridStart{-4.35f, 2.62f};
  eng::Vec2 gridSize{2.4735f, 1.4453f};
  std::vector<WoodenBlock*> blocks;
  bool initedPuzzle = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void OnUpdate(IPuzzlePart* part) override;
  void SkipPuzzle() override;

  eng::Vec3 GetTilePosition(BlockTile t) const;
  // The tile nearest a position in the view's space, halves to the even tile.
  BlockTile TileAt(eng::Vec3 p) const;
  void PutBlockOnTile(WoodenBlock* block, BlockTile t, bool instant);
  bool IsFree(int x, int y) const;

 private:
  void SetBlockTileState(WoodenBlock* block, BlockTile t, int flag);
  void UpdateBlockLimits(WoodenBlock* block);
};

}  // namespace mw
