// The ships game against the captain: two 5 x 5 boards, three ships a side covering five squares. The
// player fires by tapping a glowing square of the captain's board, the captain answers at a random square
// of the player's board that he has not fired at. The first side to hit all five of the other's ship
// squares wins; a lost game waits for the reset button.
#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace eng {
class ParticleEmitter;
}

namespace mw {

class GlowEffect;
class ShipsGameView;

class ShipSquare : public eng::Component, public IPuzzlePart {
 public:
  eng::Weak<GlowEffect> redOverlay;
  eng::Weak<eng::Object> grayOverlay;
  eng::Weak<eng::Object> cross;
  eng::Weak<eng::Object> shipmask;
  eng::Vec2 boardPos{};
  ShipsGameView* main = nullptr;
  bool hasShip = false;
  bool active = false;
  bool isHit = false;

  static void describe(eng::Fields& f);
  void onTouchDown() override;

  void Activate(bool flag);
  // Showing the square hides its mask: what lies under it can be seen.
  void Show(bool flag);
  void UpdateVisuals();
  void Reset();
  void Hit() { isHit = true; }
};

class ShipsGameView : public Puzzle {
 public:
  static constexpr int COLUMNS = 10;
  static constexpr int ROWS = 5;
  static constexpr int SIDE = 5;  // columns of one board
  static constexpr int SHIP_SQUARES = 5;
  static constexpr float SQUARE = 1.016f;
  static constexpr float BOARD_GAP = 0.6f;
  static constexpr float SHIP_OFFSET = 0.634f;
  static constexpr const char* RESET_BUTTON = "resetButton";

  eng::Vec2 boardStart{-3.03f, 3.186f};
  eng::Vec2 squareSize{1.016f, -1.016f};
  eng::Weak<eng::Object> boardSquare;
  // The ship pictures: one square (type 0), two squares (type 1).
  std::vector<eng::Weak<eng::Object>> shipTemplates;
  eng::Weak<eng::Object> cannonBall;
  eng::Weak<eng::Object> enemyCannon;
  eng::Weak<eng::Object> detectiveCannon;
  eng::Weak<eng::ParticleEmitter> splashEffect;
  eng::Weak<eng::ParticleEmitter> explosionEffect;
  eng::Weak<eng::ParticleEmitter> shipExplosion;
  float enemyDelay = 1.3f;

  std::array<std::array<ShipSquare*, ROWS>, COLUMNS> board{};
  std::vector<eng::Weak<eng::Object>> ships;
  eng::Vec3 lastHit{};
  bool isEnemyTurn = false;
  bool gameOver = false;
  bool ballHit = false;
  int shipsHit = 0;
  int enemyShipsHit = 0;

  static void describe(eng::Fields& f);

  void Init() override;
  void OnUpdate(IPuzzlePart* part) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;

  void ResetBoard();
  void ActivateSquares(bool flag);
  // The second square's offset of a two-square ship for rotation 0..3.
  static eng::Vec2 Offset(int rotation);
  // Places a ship on the player's board (columns 0..4) or the captain's (5..9); false when nothing fits.
  bool PlaceShip(int type, int rotation, bool captains);
  void Fire(ShipSquare& square, bool byPlayer);
  void EnemyShot();
  void UpdateBoard();
  ShipSquare* At(int column, int row) const;

 private:
  // What the squares, ships and ball are placed in: the square template's parent (the board as drawn).
  eng::Object* Board();
  void CreateSquares();
  void Squash(eng::Object* cannon);
};

}  // namespace mw
