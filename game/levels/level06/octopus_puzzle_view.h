// The octopus's tile puzzle: a picture of the octopus cut into 4 rows of 7 tiles, shuffled. Tapping two
// tiles swaps them; a tile that lands on its own place locks (it turns from the sea-green tint to its true
// colours, gets a frame and can no longer be touched). Two tiles start on their places.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace eng {
class Sprite;
}

namespace mw {

class OctupusPuzzleView;

// A grid cell: (row, column).
struct GridPos {
  int row = 0;
  int column = 0;
  bool operator==(const GridPos&) const = default;
};

class SwappingBlock : public eng::Component, public IPuzzlePart {
 public:
  OctupusPuzzleView* main = nullptr;
  GridPos gridPos;
  GridPos correctPos;
  // The frame shown once the tile is on its place.
  eng::Weak<eng::Object> readySprite;
  eng::Sprite* spriteRenderer = nullptr;
  bool selected = false;
  bool isEnabled = true;

  static constexpr eng::Color TINT{0.67f, 1, 1, 1};
  static constexpr float SELECTED_SCALE = 1.2f;
  static constexpr float PULSE_SCALE = 1.1f;
  static constexpr float GROW_TIME = 0.2f;
  static constexpr float PULSE_TIME = 1;
  static constexpr float SHRINK_TIME = 0.1f;
  static constexpr float MOVE_TIME = 0.2f;
  static constexpr int SELECTED_ORDER = 100;
  static constexpr int NORMAL_ORDER = 10;
  static constexpr int LOCKED_ORDER = 50;

  static void describe(eng::Fields& f) { f.field("readySprite", &SwappingBlock::readySprite); }
  void Init(OctupusPuzzleView* puzzle, GridPos cell);
  bool OnPlace() const { return gridPos == correctPos; }
  void Enable(bool flag);
  void Select();
  void Deselect();
  void onTouchDown() override;

 private:
  void Pulse(bool down);
};

class OctupusPuzzleView : public Puzzle {
 public:
  static constexpr int ROWS = 4;
  static constexpr int COLUMNS = 7;
  // The tiles that start on their places.
  static constexpr int FIXED_BLOCK_A = 5;
  static constexpr int FIXED_BLOCK_B = 13;

  std::vector<SwappingBlock*> blocks;
  std::vector<GridPos> availablePositions;
  // (y of the first row, x of the first column) and (row step in y, column step in x).
  eng::Vec2 gridStart{2.46f, -2.68f};
  eng::Vec2 gridSize{-1.355f, 1.35f};
  SwappingBlock* selectedBlock = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void Open(int source = 0) override;
  void OnUpdate(IPuzzlePart* puzzlePart) override;
  void SkipPuzzle() override;

  // Local position of a grid cell.
  eng::Vec3 CellPosition(GridPos cell) const;
  // Puts the block on a cell, at once or with a short glide; it locks when the cell is its own.
  void Place(SwappingBlock* block, GridPos cell, bool instant);
  void Shuffle();
  bool IsSolved() const;
  // The block on a cell, or null.
  SwappingBlock* BlockAt(GridPos cell) const;

 private:
  void CheckSolved();
};

}  // namespace mw
