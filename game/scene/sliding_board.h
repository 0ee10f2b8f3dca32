// The sliding-block puzzles: blocks of a few shapes lie on a board of tiles and slide along its rows and
// columns into free tiles. SlidingBoard keeps which tiles are covered, where each tile stands and how far
// a block may slide; SlidingBlock is the block the player drags. A level's puzzle view derives from Puzzle
// and SlidingBoard, its block class from SlidingBlock, and adds its own rule of when the puzzle is solved.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/scene/puzzle.h"

namespace mw {

// A tile: (column from the left, row from the top).
using BoardTile = std::array<int, 2>;
// The cells a block covers, as offsets from its tile; a shape of fewer than four cells repeats one.
using BlockShape = std::array<BoardTile, 4>;
// How far a block may go: leftmost x, topmost y, rightmost x, lowest y, in the board view's space.
using SlideLimits = std::array<float, 4>;

class SlidingBlock : public eng::Component, public IPuzzlePart {
 public:
  BoardTile tile{};
  // The shape, an index into the board's table of shapes.
  int type = 0;
  // From the finger to the block, kept through a drag.
  eng::Vec3 offset{};
  // Where the block is heading, in the board view's space.
  eng::Vec3 position{};
  bool dragging = false;
  // Whether the block eases towards `position` by itself.
  bool updatePosition = true;
  eng::Vec3 velocity{};
  float smoothing = 0.1f;
  SlideLimits limits{};
  // -1 undecided, 0 horizontal, 1 vertical.
  int direction = -1;
  bool canMove = true;

  // A finger must move this far before the block picks its axis.
  static constexpr float AXIS_THRESHOLD = 0.1f;
  static constexpr float FINGER_DEPTH = 10;

  static void describe(eng::Fields& f);

  // One step of a drag: towards `wish` along one axis, picked once the wish is AXIS_THRESHOLD away from
  // `position` on either axis, and never past the limits. `direction` keeps the axis between steps.
  static eng::Vec3 Slide(eng::Vec3 position, eng::Vec3 wish, int& direction, const SlideLimits& limits);

  void SetOnTile(BoardTile t, eng::Vec3 tilePosition, bool instant);
  // Where the block's object is now, in the board view's space.
  eng::Vec3 CurrentPosition() const;
  void SetCurrentPosition(eng::Vec3 p);

  void onTouchUp() override;
  void update() override;

 protected:
  // The puzzle view the block lies on: its space is the board's, and it hears the block's drags.
  virtual Puzzle* Board() const = 0;
  // Whether something else carries the block now (a turntable): then neither the finger nor its own
  // easing moves it.
  virtual bool Carried() const { return false; }
  // Whether a touch may pick the block up: on a board whose puzzle is open, not through the HUD.
  bool CanGrab() const;
  // Picks the block up under the finger and tells the board.
  void StartDrag();

 private:
  eng::Vec3 Finger() const;
};

template <int COLUMNS_, int ROWS_>
class SlidingBoard {
 public:
  static constexpr int COLUMNS = COLUMNS_;
  static constexpr int ROWS = ROWS_;

  // Non-zero where a block (or a wall) covers the tile, indexed [column][row].
  std::array<std::array<int, ROWS>, COLUMNS> grid{};
  // The top-left tile's centre, in the board view's space, and a tile's width and height.
  eng::Vec2 gridStart{};
  eng::Vec2 gridSize{1, 1};
  // The shapes a block's type picks from.
  std::span<const BlockShape> shapes;

  SlidingBoard(std::span<const BlockShape> shapes, eng::Vec2 start, eng::Vec2 size)
      : gridStart(start), gridSize(size), shapes(shapes) {}

  bool IsFree(int x, int y) const { return OnBoard(x, y) && Cell(x, y) == 0; }
  static bool OnBoard(int x, int y) { return x >= 0 && x < COLUMNS && y >= 0 && y < ROWS; }
  void ClearGrid() {
    for (auto& column : grid) column.fill(0);
  }
  // Sets the cells of `shape` standing on `at` to `flag`, those on the board.
  void MarkShape(const BlockShape& shape, BoardTile at, int flag) {
    for (const BoardTile& o : shape)
      if (OnBoard(at[0] + o[0], at[1] + o[1])) Cell(at[0] + o[0], at[1] + o[1]) = flag;
  }
  // The same for a block's shape; a block of no known shape covers nothing.
  void MarkBlock(const SlidingBlock& block, BoardTile at, int flag) {
    if (block.type >= 0 && block.type < static_cast<int>(shapes.size())) MarkShape(ShapeOf(block), at, flag);
  }
  // A block's shape; a type out of range counts as the nearest one.
  const BlockShape& ShapeOf(const SlidingBlock& block) const {
    return shapes[static_cast<size_t>(std::clamp(block.type, 0, static_cast<int>(shapes.size()) - 1))];
  }

  eng::Vec2 TileCentre(BoardTile t) const {
    return {gridStart.x + gridSize.x * static_cast<float>(t[0]), gridStart.y - gridSize.y * static_cast<float>(t[1])};
  }
  // The tile nearest a point, which may lie off the board; a point halfway between two tiles goes to the
  // even one (rounded to a ten-thousandth of a tile first, so a block dropped halfway is exactly halfway).
  BoardTile NearestTile(eng::Vec2 p) const {
    auto units = [](float d, float size) {
      double t = std::round(static_cast<double>(d) / size * 1e4) / 1e4;
      return static_cast<int>(std::nearbyint(t));
    };
    return {units(p.x - gridStart.x, gridSize.x), units(gridStart.y - p.y, gridSize.y)};
  }

  // Confines a block picked up from its tile (its cells freed) to the free tiles in line with every cell of
  // its shape, and to the one axis it can move along, if only one.
  void Confine(SlidingBlock& block) const {
    int left = COLUMNS - 1, right = COLUMNS - 1, up = ROWS - 1, down = ROWS - 1;
    for (const BoardTile& o : ShapeOf(block)) {
      int cx = block.tile[0] + o[0], cy = block.tile[1] + o[1];
      auto run = [&](int sx, int sy, int most) {
        int n = 0;
        while (n < most && IsFree(cx + sx * (n + 1), cy + sy * (n + 1))) ++n;
        return n;
      };
      left = std::min(left, run(-1, 0, COLUMNS - 1));
      right = std::min(right, run(1, 0, COLUMNS - 1));
      up = std::min(up, run(0, -1, ROWS - 1));
      down = std::min(down, run(0, 1, ROWS - 1));
    }
    eng::Vec2 at = TileCentre(block.tile);
    block.limits = {at.x - gridSize.x * static_cast<float>(left), at.y + gridSize.y * static_cast<float>(up),
                    at.x + gridSize.x * static_cast<float>(right), at.y - gridSize.y * static_cast<float>(down)};
    bool horizontal = left + right > 0, vertical = up + down > 0;
    if (!horizontal && vertical) block.direction = 1;
    if (horizontal && !vertical) block.direction = 0;
  }

 private:
  int& Cell(int x, int y) { return grid[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
  int Cell(int x, int y) const { return grid[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
};

}  // namespace mw
