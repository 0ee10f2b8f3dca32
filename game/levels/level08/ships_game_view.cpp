/*
 * Runs a battleship game in which player and captain shoot in turn at each other's half of one
 * grid; columns from SIDE up are the captain's. A touched square calls OnUpdate, which fires and
 * passes the turn; when the ball lands, UpdateBoard draws the result and either ends the game,
 * schedules the captain's shot or opens his squares again. Hits are counted on firing but shown on
 * landing. The squares are built once, and ResetBoard then clears them and places new ships.
 */
#include "game/levels/level08/ships_game_view.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/motion_input.h"
#include "game/scene/utils.h"

namespace mw {

namespace {
constexpr float kBallScale = 1.3f;
// The muzzle of the cannons as drawn, below the boards.
constexpr float kFlashY = -1.75f;
constexpr float kBallY = -2.55f;
constexpr float kPlayerBallX = 4.78f;
constexpr float kCaptainBallX = -1.41f;
constexpr float kSquashTime = 0.15f;
constexpr float kFlightDelay = 0.15f;
constexpr float kFlightTime = 0.5f;
// Flight and shrinking end together: 0.15 + 0.5 = 0.35 + 0.3 = 0.65 s. The board is updated when
// the shrinking ends, so changing one pair alone would show the result before or after the ball
// lands.
constexpr float kShrinkDelay = 0.35f;
constexpr float kShrinkTime = 0.3f;
constexpr float kMarkFade = 0.2f;
constexpr float kCrossAlpha = 0.5f;
constexpr float kSplashAbove = 0.7f;
constexpr const char* kEnemyShot = "EnemyShot";
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// ShipSquare

void ShipSquare::describe(eng::Fields& f) {
  f.field("redOverlay", &ShipSquare::redOverlay)
      .field("grayOverlay", &ShipSquare::grayOverlay)
      .field("cross", &ShipSquare::cross)
      .field("shipmask", &ShipSquare::shipmask);
}

// A square takes a shot once, while it is active, and not through the HUD drawn over it. The
// player's own squares are never activated by the view, so touching them does nothing.
void ShipSquare::onTouchDown() {
  if (isHit || !active || LevelPointerOverHud(world())) return;
  if (main) main->OnUpdate(this);
}

void ShipSquare::Activate(bool flag) {
  // Set before the glow is looked up, so a square without a glow can still be played.
  active = flag;
  GlowEffect* glow = redOverlay.get();
  if (!glow) return;
  if (flag)
    glow->Play();
  else
    glow->Stop(false, true);
}

// The mask covers the ship, so showing the square means switching its mask off.
void ShipSquare::Show(bool flag) {
  if (eng::Object* m = shipmask.get()) m->setActive(!flag);
}

// Runs for the whole board after each shot. The alpha tests keep marks that are already fully
// drawn from fading in again, and unhit squares are left alone.
void ShipSquare::UpdateVisuals() {
  if (!isHit) return;
  GlowEffect* glow = redOverlay.get();
  if (hasShip) {
    if (eng::Object* c = cross.get(); c && Utils::Alpha(*c) < kCrossAlpha) Utils::FadeShown(c, kCrossAlpha, kMarkFade);
    if (glow) glow->Stop(true, false);
    Show(true);
  } else {
    if (eng::Object* g = grayOverlay.get(); g && Utils::Alpha(*g) < 1) Utils::FadeShown(g, 1, kMarkFade);
    if (glow) glow->Stop(false, true);
  }
}

void ShipSquare::Reset() {
  for (eng::Object* o : {cross.get(), grayOverlay.get()}) {
    if (!o) continue;
    // A fade still running would bring the mark back after its alpha is set to 0, so it is killed
    // first.
    world().tweens().killTarget(o);
    Utils::SetAlpha(*o, 0);
  }
  isHit = hasShip = false;
  Activate(false);
}

// ---------------------------------------------------------------------------------------------------------
// ShipsGameView

void ShipsGameView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("boardSquare", &ShipsGameView::boardSquare)
      .required("shipTemplates", &ShipsGameView::shipTemplates)
      .required("cannonBall", &ShipsGameView::cannonBall)
      .field("enemyCannon", &ShipsGameView::enemyCannon)
      .field("detectiveCannon", &ShipsGameView::detectiveCannon)
      .field("splashEffect", &ShipsGameView::splashEffect)
      .field("explosionEffect", &ShipsGameView::explosionEffect)
      .field("shipExplosion", &ShipsGameView::shipExplosion)
      .field("enemyDelay", &ShipsGameView::enemyDelay);
}

void ShipsGameView::Init() {
  Puzzle::Init();
  // The squares must exist before the reset, which clears them and places ships on them.
  CreateSquares();
  ResetBoard();
}

// Copies go under the template's own parent, so boardStart and the ship positions are in the same
// local space as the template.
eng::Object* ShipsGameView::Board() {
  eng::Object* tpl = boardSquare.get();
  return tpl && tpl->parent() ? tpl->parent() : &object();
}

void ShipsGameView::CreateSquares() {
  eng::Object* tpl = boardSquare.get();
  if (!tpl) return;
  tpl->setActive(false);
  for (int i = 0; i < COLUMNS; ++i)
    for (int j = 0; j < ROWS; ++j) {
      eng::Object* o = eng::instantiate(world(), *tpl, Board());
      o->setName("Square" + std::to_string(i) + std::to_string(j));
      bool captains = i >= SIDE;
      // The gap is taken off the player's columns and added to the captain's, which parts the
      // boards by twice BOARD_GAP.
      float x = boardStart.x + squareSize.x * i + (captains ? BOARD_GAP : -BOARD_GAP);
      o->setLocalPosition({x, boardStart.y + squareSize.y * j, 0});
      o->setActive(true);
      auto* s = o->getComponent<ShipSquare>();
      if (!s) continue;
      s->main = this;
      s->boardPos = {static_cast<float>(i), static_cast<float>(j)};
      s->Show(!captains);
      board[i][j] = s;
    }
}

// Returns null off the grid, which lets PlaceShip test a ship's second square without checking
// bounds itself.
ShipSquare* ShipsGameView::At(int column, int row) const {
  if (column < 0 || column >= COLUMNS || row < 0 || row >= ROWS) return nullptr;
  return board[column][row];
}

// The step in columns and rows from a ship's first square to its second. The mask folds any
// rotation into 0..3, so 5 acts as 1.
eng::Vec2 ShipsGameView::Offset(int rotation) {
  switch (rotation & 3) {
    case 0:
      return {1, 0};
    case 1:
      return {0, -1};
    case 2:
      return {-1, 0};
    default:
      return {0, 1};
  }
}

// Starts a new game on the existing squares. Old ships go first, and hits, turn and counters are
// cleared before new ships are placed, since placement skips squares that still hold a ship.
void ShipsGameView::ResetBoard() {
  for (auto& ship : ships)
    if (eng::Object* o = ship.get()) o->destroy();
  ships.clear();
  for (int i = 0; i < COLUMNS; ++i)
    for (ShipSquare* s : board[i]) {
      if (!s) continue;
      s->Reset();
      // Covers the captain's squares again, as those hit in the last game were uncovered.
      if (i >= SIDE) s->Show(false);
    }
  isEnemyTurn = gameOver = false;
  shipsHit = enemyShipsHit = 0;
  if (eng::Object* ball = cannonBall.get()) {
    world().tweens().killTarget(ball);
    ball->setActive(false);
  }
  // Each pass gives both sides a two-square ship of the same rotation at independent places. With
  // the single ship added below, that makes 2 * 2 + 1 = 5 squares a side.
  for (int n = 0; n < 2; ++n) {
    int r = eng::random().range(0, 4);
    PlaceShip(1, r, false);
    PlaceShip(1, r, true);
  }
  PlaceShip(0, 0, false);
  PlaceShip(0, 0, true);
  ActivateSquares(true);
}

// Lists the first squares from which the ship fits, then picks one at random, so no retries are
// needed. Returns false if none fits. For a single-square ship the step is 0 and both squares are
// the same.
bool ShipsGameView::PlaceShip(int type, int rotation, bool captains) {
  eng::Vec2 off = type == 1 ? Offset(rotation) : eng::Vec2{0, 0};
  int dx = static_cast<int>(off.x), dy = static_cast<int>(off.y);
  int first = captains ? SIDE : 0;
  std::vector<ShipSquare*> candidates;
  for (int i = first; i < first + SIDE; ++i)
    for (int j = 0; j < ROWS; ++j) {
      ShipSquare* a = At(i, j);
      ShipSquare* b = At(i + dx, j + dy);
      if (!a || !b || a->hasShip || b->hasShip) continue;
      if ((i + dx >= SIDE) != captains) continue;  // the second square stays on the same board
      candidates.push_back(a);
    }
  if (candidates.empty()) return false;
  ShipSquare* a = candidates[eng::random().range(0, static_cast<int>(candidates.size()))];
  int i = static_cast<int>(a->boardPos.x), j = static_cast<int>(a->boardPos.y);
  a->hasShip = true;
  // Cannot be null, since a candidate is listed only when both its squares exist.
  At(i + dx, j + dy)->hasShip = true;
  eng::Object* tpl = type < static_cast<int>(shipTemplates.size()) ? shipTemplates[type].get() : nullptr;
  // Without a template the ship has no picture but can still be hit.
  if (!tpl) return true;
  eng::Object* ship = eng::instantiate(world(), *tpl, Board());
  float x = boardStart.x + squareSize.x * i + (captains ? SHIP_OFFSET : -SHIP_OFFSET);
  ship->setLocalPosition({x, boardStart.y + squareSize.y * j, 0});
  ship->setLocalRotation(90.0f * (type == 1 ? rotation : 0));
  ship->setActive(true);
  ships.emplace_back(ship);
  return true;
}

// Opens or closes the captain's unhit squares. Those already hit are skipped, and UpdateVisuals
// stops their glow.
void ShipsGameView::ActivateSquares(bool flag) {
  for (int i = SIDE; i < COLUMNS; ++i)
    for (ShipSquare* s : board[i])
      if (s && !s->isHit) s->Activate(flag);
}

// The player's shot. The turn passes while the ball is still in the air, so that its landing
// schedules the captain's reply, and the squares close so that no second shot can be fired.
void ShipsGameView::OnUpdate(IPuzzlePart* part) {
  auto* square = dynamic_cast<ShipSquare*>(part);
  if (!square || isComplete || gameOver || isEnemyTurn) return;
  Fire(*square, true);
  isEnemyTurn = true;
  ActivateSquares(false);
}

void ShipsGameView::Squash(eng::Object* cannon) {
  if (!cannon) return;
  Utils::ScaleTo(cannon, {1.2f, 0.8f, 0.8f}, kSquashTime, eng::Ease::OutQuad);
  // The return to normal size waits out the first 0.15 s, so the whole recoil takes 0.3 s.
  Utils::ScaleTo(cannon, {1, 1, 0.8f}, kSquashTime, eng::Ease::OutQuad, kSquashTime);
}

void ShipsGameView::Fire(ShipSquare& square, bool byPlayer) {
  Sounds::Play("shoot", 0.6f, true);
  if (auto* e = shipExplosion.get()) e->stop();
  if (auto* e = splashEffect.get()) e->stop();
  // Kept for UpdateBoard, which places the splash or explosion here once the ball lands.
  lastHit = square.object().localPosition();
  square.Hit();
  if (square.hasShip) {
    ballHit = true;
    // The column tells whose ship was struck: from SIDE up it is the captain's.
    if (square.boardPos.x >= SIDE)
      ++enemyShipsHit;
    else
      ++shipsHit;
  }
  eng::Object* ball = cannonBall.get();
  float ballX = byPlayer ? kPlayerBallX : kCaptainBallX;
  if (auto* flash = explosionEffect.get()) {
    flash->object().setLocalPosition({ballX, kFlashY, 0});
    flash->burst(1);
  }
  Squash((byPlayer ? detectiveCannon : enemyCannon).get());
  if (!ball) {
    UpdateBoard();
    return;
  }
  // Any earlier motion of the shared ball is ended before it goes back to the muzzle.
  world().tweens().killTarget(ball);
  ball->setActive(true);
  ball->setLocalPosition({ballX, kBallY, 0});
  ball->setLocalScale({kBallScale, kBallScale, 1});
  Utils::MoveLocal(ball, {lastHit.x, lastHit.y, 0}, kFlightTime, eng::Ease::OutQuad, kFlightDelay);
  // The tween outlasts this call, so it holds a weak reference and does nothing if the view has
  // gone by then.
  eng::Weak<ShipsGameView> self(this);
  Utils::ScaleTo(ball, {0, 0, 1}, kShrinkTime, eng::Ease::OutQuad, kShrinkDelay).onComplete([self] {
    if (ShipsGameView* v = self.get()) v->UpdateBoard();
  });
}

void ShipsGameView::UpdateBoard() {
  if (auto* e = splashEffect.get()) e->object().setLocalPosition(lastHit + eng::Vec3{0, kSplashAbove, 0});
  if (auto* e = shipExplosion.get()) e->object().setLocalPosition(lastHit);
  if (ballHit) {
    Sounds::Play("woodBreaking", 1, true);
    if (auto* e = shipExplosion.get()) e->burst(5);
  } else {
    Sounds::Play("bigSplash2", 0.6f, true);
    if (auto* e = splashEffect.get()) e->burst(1);
  }
  // Cleared once used, or the next miss would sound and look like a hit.
  ballHit = false;
  for (auto& column : board)
    for (ShipSquare* s : column)
      if (s) s->UpdateVisuals();
  // The player's win is tested before the loss. A loss sets gameOver, which blocks further shots
  // until ResetBoard clears it.
  if (enemyShipsHit >= SHIP_SQUARES && !isComplete) {
    OnComplete();
  } else if (shipsHit >= SHIP_SQUARES) {
    if (!gameOver) Sounds::Play("wrong", 0.5f, true);
    gameOver = true;
  }
  if (isComplete || gameOver) return;
  // The turn already belongs to the next shooter: the captain answers after enemyDelay, or the
  // player's targets open.
  if (isEnemyTurn)
    world().scheduler().invoke(this, kEnemyShot, enemyDelay, [this] { EnemyShot(); });
  else
    ActivateSquares(true);
}

// Picks evenly among the player's unhit squares, without regard to earlier hits, so the captain
// does not shoot at the same square twice.
void ShipsGameView::EnemyShot() {
  std::vector<ShipSquare*> open;
  for (int i = 0; i < SIDE; ++i)
    for (ShipSquare* s : board[i])
      if (s && !s->isHit) open.push_back(s);
  if (open.empty()) return;
  Fire(*open[eng::random().range(0, static_cast<int>(open.size()))], false);
  // The turn goes back at once, but the captain's squares stay closed until UpdateBoard opens them
  // on landing, so the player cannot fire during the flight.
  isEnemyTurn = false;
}

void ShipsGameView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (component && component->componentId == RESET_BUTTON && evt == BaseComponent::ComponentEventType::ActionComplete)
    ResetBoard();
}

void ShipsGameView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  // A reply still waiting would otherwise fire after the puzzle has been skipped.
  world().scheduler().cancel(this, kEnemyShot);
  ActivateSquares(false);
  OnComplete();
}

}  // namespace mw
