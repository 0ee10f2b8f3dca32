// The bridge system on the control screen by the volcano (a puzzle): nine picture tiles lie shuffled on
// a tray; the player drags them onto a 3 x 3 board until the picture of the ramp is whole. A dropped tile
// goes to the nearest free place, on the board or back on the tray.
#pragma once
#include <array>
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

class BridgeSystemView;
class Blinkable;

// A place on the board or the tray: (row, column); columns 0..2 are the board, 3..5 the tray.
struct TileSlot {
  int row = 0;
  int column = 0;
  bool operator==(const TileSlot&) const = default;
};

class Tile : public eng::Component, public IPuzzlePart {
 public:
  BridgeSystemView* main = nullptr;
  TileSlot slot;
  eng::Vec3 targetPosition{};
  bool dragging = false;
  bool doUpdate = true;
  bool isEnabled = true;
  eng::Vec3 offset{};
  eng::Vec3 velocity{};
  float smoothing = 0.1f;
  eng::Sprite* renderer = nullptr;

  static constexpr int DRAG_ORDER = 100;
  static constexpr int REST_ORDER = 5;
  static constexpr float SETTLED_DISTANCE = 0.1f;
  static constexpr float FINGER_DEPTH = 10;

  static void describe(eng::Fields&) {}
  // Finds the tile's picture.
  void Init();
  void SetSpriteOrder(int order);
  void SetPosition(eng::Vec3 position, bool instant);
  void Enable(bool flag, bool keepUpdating);
  void update() override;
  void onTouchDown() override;
  void onTouchUp() override;
  void onDisable() override { dragging = false; }
};

class BridgeSystemView : public Puzzle {
 public:
  static constexpr int ROWS = 3;
  static constexpr int COLUMNS = 6;
  static constexpr int BOARD_COLUMNS = 3;
  // Slot (0, 0)'s place in the board's space, the step between slots, and the gap before the tray.
  static constexpr eng::Vec2 boardStart{-2.95f, 1.73f};
  static constexpr eng::Vec2 tileSize{1.63f, 1.63f};
  static constexpr float xOffSet = 0.7f;

  std::vector<Tile*> tiles;
  // The object the slots are laid out on (the view itself when not given).
  eng::Weak<eng::Object> board;
  // The blinking title over the screen.
  eng::Weak<Blinkable> title;
  static constexpr float TITLE_BLINK_RATE = 0.45f;
  static constexpr int TITLE_BLINKS = 6;

  std::array<std::array<int, COLUMNS>, ROWS> grid{};
  std::vector<TileSlot> initialGridPositions;

  static void describe(eng::Fields& f);
  void Init() override;
  void OnUpdate(IPuzzlePart* part) override;
  void SkipPuzzle() override;

  // World position of a slot.
  eng::Vec3 SlotPosition(TileSlot s) const;
  // Puts the tile into the slot (marking it taken) and completes the puzzle when every tile is home.
  void PutTile(Tile* tile, TileSlot s, bool instant);
  // The free slot nearest to a world point; ties go to the first in row, then column order.
  TileSlot NearestFreeSlot(eng::Vec3 p) const;
  static TileSlot TargetOf(int k) { return {k / BOARD_COLUMNS, k % BOARD_COLUMNS}; }
  void CheckComplete();
};

}  // namespace mw
