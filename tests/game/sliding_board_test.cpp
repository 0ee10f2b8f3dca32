// The sliding-block board: which tiles a block covers, how far it may slide and along which axis, the
// nearest tile of a drop, one step of a drag, and a block dragged by a finger on a small puzzle.
#include "game/scene/sliding_board.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"

namespace {

using mw::BoardTile;

// One tile; one wide and two tall; 2 × 2.
constexpr std::array<mw::BlockShape, 3> kShapes{{
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0, 0}, {0, 1}, {0, 1}, {0, 1}}},
    {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
}};

// A block that belongs to no puzzle: Board returns null, so it serves for the board's arithmetic
// but not for dragging.
struct Piece : mw::SlidingBlock {
  explicit Piece(int shape, BoardTile at) {
    type = shape;
    tile = at;
  }

 protected:
  mw::Puzzle* Board() const override { return nullptr; }
};

using Board = mw::SlidingBoard<4, 3>;

// Tiles two units wide and one high, the top-left one centred on the origin.
Board MakeBoard() { return Board(kShapes, {0, 0}, {2, 1}); }

TEST(SlidingBoardTest, BlocksCoverTheirShapesCellsOnTheBoardOnly) {
  Board b = MakeBoard();
  // A 2 × 2 block at column 3, row 2 would cover columns 3 and 4 and rows 2 and 3. The board has
  // columns 0 to 3 and rows 0 to 2, so one cell of the four is left to mark. The grid is indexed
  // by column first.
  b.MarkBlock(Piece(2, {3, 2}), {3, 2}, 1);
  EXPECT_EQ(b.grid[3][2], 1);
  EXPECT_TRUE(b.IsFree(2, 2) && b.IsFree(3, 1)) << "a square's cells past the edge are not on the board";
  EXPECT_FALSE(b.IsFree(4, 0)) << "off the board is never free";
  // kShapes has three entries, so type 7 must be caught before it is used as an index.
  b.MarkBlock(Piece(7, {0, 0}), {0, 0}, 1);
  EXPECT_TRUE(b.IsFree(0, 0)) << "a block of no known shape covers nothing";
  // The tall shape fills its four entries by repeating the cell {0, 1}; marking a cell again
  // changes nothing, so two cells are taken.
  b.MarkBlock(Piece(1, {0, 0}), {0, 0}, 1);
  EXPECT_FALSE(b.IsFree(0, 0) || b.IsFree(0, 1));
  b.ClearGrid();
  EXPECT_TRUE(b.IsFree(3, 2) && b.IsFree(0, 1));
}

TEST(SlidingBoardTest, APickedUpBlockReachesOnlyTheFreeTilesInLineWithEveryCell) {
  struct Case {
    const char* what;
    int shape;
    BoardTile at;
    std::vector<std::pair<int, BoardTile>> others;
    mw::SlideLimits limits;
    // -1 means that no axis is chosen yet, 0 sideways and 1 up or down.
    int direction;
  };
  // Limits are leftmost x, topmost y, rightmost x, lowest y; a tile is 2 wide and 1 high.
  const Case cases[] = {
      {"a square stopped by a block beside one of its cells", 2, {0, 0}, {{0, {3, 1}}}, {0, 0, 2, -1}, -1},
      {"a tall block between a square and the edge slides only up", 1, {3, 1}, {{2, {1, 1}}}, {6, 0, 6, -1}, 1},
      {"a single tile in a row left free only sideways",
       0,
       {1, 1},
       {{0, {1, 0}}, {0, {1, 2}}, {0, {3, 1}}},
       {0, -1, 4, -1},
       0},
      {"a single tile boxed in", 0, {0, 2}, {{0, {0, 1}}, {0, {1, 2}}}, {0, -2, 0, -2}, -1},
  };
  // Limits are centre positions of the block's own tile: column * 2 and minus the row. In the
  // first case the square covers columns 0 and 1, and the tile at column 3, row 1 leaves it one
  // step right, so the rightmost x is 2; it can also go down one row, to y = -1. Both axes are
  // open, so the direction stays -1. The boxed-in tile also keeps -1, with each pair of limits
  // equal.
  for (const Case& c : cases) {
    Board b = MakeBoard();
    for (auto& [shape, at] : c.others) b.MarkBlock(Piece(shape, at), at, 1);
    Piece p(c.shape, c.at);
    // The block itself is not marked on the grid, the same state that TestBoardView::OnUpdate
    // makes by clearing its cells before it calls Confine.
    b.Confine(p);
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(p.limits[i], c.limits[i]) << c.what << ", limit " << i;
    EXPECT_EQ(p.direction, c.direction) << c.what;
  }
}

TEST(SlidingBoardTest, ADropGoesToTheNearestTileAndHalfwayToTheEvenOne) {
  Board b = MakeBoard();
  struct Case {
    eng::Vec2 p;
    BoardTile tile;
  };
  // Divide x by 2 and minus y by 1, then round. x = 1 gives 0.5, which goes to 0, and x = 3 gives
  // 1.5, which goes to 2. x = 2.99999 gives 1.499995 and still counts as a half, so a tiny float
  // error does not change the tile. The last case gives column -1 and row -2: the result is not
  // clamped to the board.
  for (Case c : {Case{{1.0f, 0}, {0, 0}}, Case{{3.0f, -0.5f}, {2, 0}}, Case{{2.99999f, -1.4f}, {2, 1}},
                 Case{{5.2f, -2.2f}, {3, 2}}, Case{{-2.2f, 1.6f}, {-1, -2}}}) {
    EXPECT_EQ(b.NearestTile(c.p), c.tile) << c.p.x << "," << c.p.y << " (off the board stays off it)";
  }
}

TEST(SlidingBoardTest, ADragStepKeepsToOneAxisPickedPastTheThresholdAndToTheLimits) {
  const mw::SlideLimits limits{-1, 1, 2, -3};
  struct Case {
    int direction;
    eng::Vec3 wish, expected;
    int directionAfter;
  };
  // A wish of (0.05, -0.08) is too small to choose an axis, so nothing moves. With (0.5, 0.2) the
  // larger x wins, y is dropped and the direction becomes 0. Once an axis is set, the threshold no
  // longer applies: a step of 0.01 passes. A wish of 9 or -9 stops at the limits, here x = 2 and y
  // = -3.
  for (Case c : {Case{-1, {0.05f, -0.08f, 0}, {0, 0, 0}, -1}, Case{-1, {0.5f, 0.2f, 0}, {0.5f, 0, 0}, 0},
                 Case{-1, {0.2f, -0.5f, 0}, {0, -0.5f, 0}, 1}, Case{0, {9, -9, 0}, {2, 0, 0}, 0},
                 Case{1, {9, -9, 0}, {0, -3, 0}, 1}, Case{1, {0.01f, 0.01f, 0}, {0, 0.01f, 0}, 1}}) {
    // Slide both reads and changes the direction, so it gets a variable of its own, and the case
    // keeps the starting value for the messages.
    int d = c.direction;
    eng::Vec3 got = mw::SlidingBlock::Slide({0, 0, 0}, c.wish, d, limits);
    EXPECT_NEAR(got.x, c.expected.x, 1e-6) << c.wish.x << "," << c.wish.y << " from direction " << c.direction;
    EXPECT_NEAR(got.y, c.expected.y, 1e-6) << c.wish.x << "," << c.wish.y << " from direction " << c.direction;
    EXPECT_EQ(d, c.directionAfter);
  }
}

// --- a finger on a small puzzle: four tiles by three, a single block and a tall one ---

class TestBoardView;

// The least a draggable block needs: a touch starts the drag if CanGrab allows it, and Board leads
// to the puzzle that is told about pick-up and drop.
class TestBlock : public mw::SlidingBlock {
 public:
  // Not owned, and null until TestBoardView::Init fills it in.
  TestBoardView* main = nullptr;
  void onTouchDown() override {
    if (CanGrab()) StartDrag();
  }

 protected:
  mw::Puzzle* Board() const override;
};

// A puzzle that is also its own board. A block reports through OnUpdate when it is picked up and
// again when it is dropped; between the two its cells are unmarked and its limits are fixed.
class TestBoardView : public mw::Puzzle, public mw::SlidingBoard<4, 3> {
 public:
  std::vector<TestBlock*> blocks;
  int drops = 0;

  // Tiles are one unit square with the top-left one centred at (-3, 1), and rows go downwards:
  // tile {2, 0} is at (-1, 1) and {1, 2} at (-2, -1).
  TestBoardView() : SlidingBoard(kShapes, {-3, 1}, {1, 1}) {}
  static void describe(eng::Fields& f) {
    // Called first so that the fields of the base class, which the scene data also sets, stay
    // bound.
    Puzzle::describe(f);
    f.field("blocks", &TestBoardView::blocks);
  }
  void Init() override {
    Puzzle::Init();
    for (TestBlock* b : blocks) b->main = this;
  }
  void OnUpdate(mw::IPuzzlePart* part) override {
    auto* b = dynamic_cast<TestBlock*>(part);
    // The same callback serves both ends of a drag, and the dragging flag tells them apart. On
    // pick-up the block's own cells are cleared before Confine runs, since marked cells count as
    // obstacles and the block would otherwise stand in its own way.
    if (b->dragging) {
      MarkBlock(*b, b->tile, 0);
      Confine(*b);
    } else {
      ++drops;
      // The target tile is not tested for being free; that rests on the limits from Confine, which
      // kept the block among free tiles during the drag.
      Place(b, NearestTile(b->position.xy()), false);
    }
  }
  // Marks the new cells but does not clear old ones, so the block must be new to the board or
  // already unmarked by a pick-up.
  void Place(TestBlock* b, BoardTile t, bool instant) {
    eng::Vec2 c = TileCentre(t);
    b->SetOnTile(t, {c.x, c.y, 0}, instant);
    MarkBlock(*b, t, 1);
  }
};

// Defined down here because turning a TestBoardView pointer into a Puzzle pointer needs the
// complete class.
mw::Puzzle* TestBlock::Board() const { return main; }

struct SlidingBlockDragTest : mwtest::FrameworkTest {
  SlidingBlockDragTest() {
    h.engine().registry().add<TestBoardView>("TestBoardView");
    h.engine().registry().add<TestBlock>("TestBlock");
  }
  TestBoardView* board() const { return get<TestBoardView>("Board"); }
  TestBlock* block(const char* name) const { return get<TestBlock>(std::string("Board/") + name); }
  // Drags from the centre of a tile by (dx, dy) world units, then lets the block settle.
  void DragFrom(BoardTile t, eng::Vec2 by) {
    eng::Vec2 from = board()->TileCentre(t);
    h.drag(screenOf(from), screenOf(from + by), 0.5f);
    // A dropped block glides to its tile, since OnUpdate places it with instant false, so its
    // position is right only after this wait.
    h.seconds(1);
  }
  eng::Vec2 At(const char* name) const { return find(std::string("Board/") + name)->position().xy(); }
};

TEST_F(SlidingBlockDragTest, AFingerSlidesABlockAlongOneAxisUpToTheNextBlockAndItSettlesOnATile) {
  ASSERT_TRUE(Load(R"([
    {"name": "Level", "components": [{"class": "Level", "levelId": 9, "views": ["Board"]}]},
    {"name": "Board", "components": [{"class": "TestBoardView", "id": 0, "blocks": ["./One", "./Tall"]}],
     "children": [
      {"name": "One", "components": [{"class": "BoxCollider", "size": [0.9, 0.9]}, {"class": "TestBlock"}]},
      {"name": "Tall", "components": [{"class": "BoxCollider", "size": [0.9, 1.9], "offset": [0, -0.5]},
                                      {"class": "TestBlock", "type": 1}]}]}
  ])"));
  TestBlock* one = block("One");
  TestBlock* tall = block("Tall");
  // Blocks start unplaced, so the test sets them by hand: One at (-3, 1), and Tall at (-1, 1),
  // where it also covers the tile below.
  board()->Place(one, {0, 0}, true);
  board()->Place(tall, {2, 0}, true);

  DragFrom({0, 0}, {3, 0.3f});
  EXPECT_EQ(one->tile, (BoardTile{1, 0})) << "stopped by the tall block at column 2";
  EXPECT_NEAR(At("One").x, -2, 1e-3);
  EXPECT_NEAR(At("One").y, 1, 1e-3) << "the small upward part of the drag moved nothing";
  EXPECT_TRUE(board()->IsFree(0, 0));
  EXPECT_FALSE(board()->IsFree(1, 0));

  // Straight down from y = 1 by 1.6 is -0.6, or 1.6 rows, which rounds to row 2; the sideways 0.6
  // is dropped.
  DragFrom({1, 0}, {0.6f, -1.6f});
  EXPECT_EQ(one->tile, (BoardTile{1, 2})) << "down, the larger part of the drag, and dropped on the nearer tile";
  EXPECT_NEAR(At("One").x, -2, 1e-3);

  board()->isComplete = true;
  DragFrom({1, 2}, {-1, 0});
  EXPECT_EQ(one->tile, (BoardTile{1, 2})) << "a solved puzzle's blocks stay";
  // Still two: the third drag never picked the block up, rather than dropping it back where it
  // was.
  EXPECT_EQ(board()->drops, 2);
}

}  // namespace
