// The tile lock behind the tree door: four blocks slide on a board of 5 × 3 tiles, and a turntable in the
// lower middle, with one open arm, carries the blocks standing on it from one arm to another. A block on
// its target tile pushes its rod out; with all four rods out the lock opens.
#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/sliding_board.h"

namespace mw {

class Rotator;
class TileLockView;

// Tiles are (column 0..4 from the left, row 0..2 from the top).
using Tile = BoardTile;

class CabinetBlock : public SlidingBlock {
 public:
  TileLockView* main = nullptr;
  // The rod it pushes out; its child "unlockedPos" marks where the rod stands out.
  eng::Weak<eng::Object> connectedRod;
  // The target tile, as [column, row].
  eng::Vec2 correctPos{};
  bool isUnlocked = false;
  eng::Vec3 connectedRodPosCache{};
  // Where the rod stands out, in its parent's space.
  eng::Vec3 rodUnlockedPos{};
  bool isInRotator = false;

  static constexpr const char* UNLOCKED_POS = "unlockedPos";
  static constexpr float ROD_TIME = 0.65f;

  static void describe(eng::Fields& f);

  // Records where the block and its rod start.
  void Record();
  Tile CorrectTile() const { return {static_cast<int>(correctPos.x), static_cast<int>(correctPos.y)}; }
  void UpdateTilePosition();
  void Disable();
  void Lock(bool unlocked);

  void onTouchDown() override;

 protected:
  Puzzle* Board() const override;
  bool Carried() const override { return isInRotator; }
};

class TileLockView : public Puzzle, public SlidingBoard<5, 3> {
 public:
  static constexpr float TILE_DEPTH = -0.057f;
  static constexpr float TILE_SIZE = 1.23f;
  static constexpr Tile CENTER{2, 2};
  // The turntable's open arm for each of its snap indices: up, left, right.
  static constexpr std::array<Tile, 3> ARMS{{{2, 1}, {1, 2}, {3, 2}}};
  // The walls for each snap index, column-major (index x·3 + y); 1 is a wall.
  static constexpr std::array<std::array<int, COLUMNS * ROWS>, 3> WALLS{{
      {1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1},
      {1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1},
      {1, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0},
  }};
  // The cells of each block shape, as offsets from the block's tile.
  static constexpr std::array<BlockShape, 6> itemTiles{{
      {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {{{0, 0}, {0, 1}, {0, 1}, {0, 1}}},
      {{{0, 0}, {0, 1}, {0, 2}, {0, 2}}},
      {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {{{0, 0}, {1, 0}, {1, 0}, {1, 0}}},
      {{{0, 0}, {1, 0}, {2, 0}, {2, 0}}},
  }};
  static constexpr std::array<Tile, 4> START_TILES{{{4, 2}, {0, 2}, {1, 0}, {3, 0}}};

  eng::Weak<eng::Object> centerRotator;
  eng::Weak<eng::Object> gridStartCoords;
  eng::Weak<eng::Object> greenLight;
  eng::Weak<Rotator> rotComponent;
  bool rotatorHasStopped = true;
  std::vector<CabinetBlock*> blocks;

  TileLockView() : SlidingBoard(itemTiles, {}, {TILE_SIZE, TILE_SIZE}) {}

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void OnUpdate(IPuzzlePart* part) override;
  void SkipPuzzle() override;

  eng::Vec3 GetTilePosition(Tile t) const;
  void PutBlockOnTile(CabinetBlock* block, Tile t, bool instant);
  void SetBlockTileState(CabinetBlock* block, Tile t, int flag) {
    if (block) MarkBlock(*block, t, flag);
  }
  void SnapBlock(CabinetBlock* block);
  void PickUpBlock(CabinetBlock* block);
  void UpdateGrid(int snapIndex);
  // The tile a block riding the turntable stands on once it stops: the centre stays, an arm becomes the
  // open arm of the turntable's position.
  Tile RideTile(Tile t) const;
  static bool IsTurntableTile(Tile t);
  // The tile nearest a position in the lock's space, halves to the even tile.
  Tile TileAt(eng::Vec3 p) const { return NearestTile(p.xy()); }
  int SnapIndex() const;

 private:
  void ScoopUp();
  void Drop();
  void CheckComplete();
};

}  // namespace mw
