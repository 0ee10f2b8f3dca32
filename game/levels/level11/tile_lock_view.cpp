/*
 * Runs a sliding-block lock whose board changes with a turntable. Dragged blocks clear their cells
 * and are confined by the grid; released ones go through PutBlockOnTile, which snaps them, sets
 * their rods and checks for the end. The rotator's events come in order: Start hangs the blocks on
 * the turntable, Snap loads the walls of the new position, Finish puts the blocks back on the
 * board. The grid combines walls and block marks, so a block's old cells must be cleared before it
 * is marked elsewhere.
 */
#include "game/levels/level11/tile_lock_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/rotator.h"
#include "game/scene/scene_ref.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;

// --- a block ---

void CabinetBlock::describe(eng::Fields& f) {
  SlidingBlock::describe(f);
  f.required("connectedRod", &CabinetBlock::connectedRod).field("correctPos", &CabinetBlock::correctPos);
}

void CabinetBlock::Record() {
  position = CurrentPosition();
  eng::Object* rod = connectedRod.get();
  if (!rod) return;
  // Both positions begin equal, so a rod without a mark simply stays where it is.
  connectedRodPosCache = rodUnlockedPos = rod->localPosition();
  // The mark is the rod's child and would travel with it: where it stands now is where the rod goes.
  if (eng::Object* out = rod->find(UNLOCKED_POS)) {
    eng::Vec2 w = out->position().xy();
    eng::Vec2 local = rod->parent() ? rod->parent()->inverseTransformPoint(w) : w;
    rodUnlockedPos = {local.x, local.y, rod->localPosition().z};
  }
}

void CabinetBlock::UpdateTilePosition() {
  if (main) tile = main->TileAt(position);
}

void CabinetBlock::Disable() {
  dragging = false;
  if (auto* c = object().getComponent<eng::Collider>()) c->setEnabled(false);
}

void CabinetBlock::Lock(bool unlocked) {
  // Reacting to a change alone keeps the sound and the rod's move from repeating at each snap on
  // the same tile.
  if (unlocked == isUnlocked) return;
  isUnlocked = unlocked;
  Sounds::Play(unlocked ? "blockedRotation" : "keyLocking", 0.5f, true);
  Utils::MoveLocalXY(connectedRod.get(), (unlocked ? rodUnlockedPos : connectedRodPosCache).xy(), ROD_TIME,
                     eng::Ease::OutQuad);
}

Puzzle* CabinetBlock::Board() const { return main; }

void CabinetBlock::onTouchDown() {
  if (!CanGrab() || !main->rotatorHasStopped) return;
  Sounds::Play("UIClick", 1, true);
  if (isInRotator) {
    // The stored tile is still the one from before the ride; this turns it into the tile the block
    // has been carried to.
    tile = main->RideTile(tile);
    isInRotator = false;
  }
  StartDrag();
}

// --- the lock ---

void TileLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("centerRotator", &TileLockView::centerRotator)
      .required("gridStartCoords", &TileLockView::gridStartCoords)
      .field("greenLight", &TileLockView::greenLight)
      .required("rotComponent", &TileLockView::rotComponent)
      .field("rotatorHasStopped", &TileLockView::rotatorHasStopped)
      .required("blocks", &TileLockView::blocks);
}

void TileLockView::Init() {
  Puzzle::Init();
  if (eng::Object* g = gridStartCoords.get()) gridStart = object().inverseTransformPoint(g->position().xy());
  for (CabinetBlock* b : blocks)
    if (b) {
      // Record has to run before any block is placed, because Lock moves the rod away from the
      // rest position noted here.
      b->main = this;
      b->Record();
    }
  UpdateGrid(0);
  for (size_t i = 0; i < blocks.size() && i < START_TILES.size(); ++i)
    if (blocks[i]) PutBlockOnTile(blocks[i], START_TILES[i], true);
  if (eng::Object* light = greenLight.get()) Utils::SetAlpha(*light, 0);
}

eng::Vec3 TileLockView::GetTilePosition(Tile t) const {
  eng::Vec2 c = TileCentre(t);
  return {c.x, c.y, TILE_DEPTH};
}

bool TileLockView::IsTurntableTile(Tile t) {
  return t == CENTER || std::find(ARMS.begin(), ARMS.end(), t) != ARMS.end();
}

int TileLockView::SnapIndex() const {
  Rotator* r = rotComponent.get();
  // The clamp keeps the result usable as an index into the three arms; without a rotator the first
  // position counts.
  return r ? std::clamp(r->snapIndex, 0, 2) : 0;
}

// With snap index 2, a block that started on the upper arm {2, 1} ends on {3, 2}, while one on {2,
// 2} stays there.
Tile TileLockView::RideTile(Tile t) const { return t == CENTER ? CENTER : ARMS[static_cast<size_t>(SnapIndex())]; }

void TileLockView::PutBlockOnTile(CabinetBlock* block, Tile t, bool instant) {
  if (!block) return;
  block->SetOnTile(t, GetTilePosition(t), instant);
  Tile target = block->CorrectTile();
  int dx = t[0] - target[0], dy = t[1] - target[1];
  // Only the exact tile gives zero: {1, 2} against a target of {1, 0} gives 4. Lock is called
  // either way, so a block leaving its target draws its rod back in.
  block->Lock(dx * dx + dy * dy == 0);
  SetBlockTileState(block, t, 1);
  CheckComplete();
}

void TileLockView::CheckComplete() {
  if (isComplete || blocks.empty()) return;
  // A missing block also stops here, so the lock opens only with a full list.
  for (CabinetBlock* b : blocks)
    if (!b || !b->isUnlocked) return;
  if (Rotator* r = rotComponent.get()) r->Enable(false);
  for (CabinetBlock* b : blocks) b->Disable();
  if (eng::Object* light = greenLight.get()) Utils::FadeShown(light, 0.9f, 0.5f);
  OnComplete();
}

void TileLockView::UpdateGrid(int snapIndex) {
  // Loading the walls wipes the block marks too, hence the second loop. In the flat list, column 1
  // row 0 is entry 1 * 3 + 0 = 3, which is open in each of the three layouts.
  const auto& walls = WALLS[static_cast<size_t>(std::clamp(snapIndex, 0, 2))];
  for (int x = 0; x < COLUMNS; ++x)
    for (int y = 0; y < ROWS; ++y)
      grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = walls[static_cast<size_t>(x * ROWS + y)];
  // A dragged block stays unmarked, or its own cells would stand in its way.
  for (CabinetBlock* b : blocks)
    if (b && !b->dragging) SetBlockTileState(b, b->tile, 1);
}

void TileLockView::PickUpBlock(CabinetBlock* block) {
  // Runs on each update of a drag; the block's own cells must be free before it is confined.
  SetBlockTileState(block, block->tile, 0);
  Confine(*block);
}

void TileLockView::SnapBlock(CabinetBlock* block) { PutBlockOnTile(block, TileAt(block->position), false); }

void TileLockView::OnUpdate(IPuzzlePart* part) {
  auto* block = dynamic_cast<CabinetBlock*>(part);
  if (!block || isComplete) return;
  if (block->dragging)
    PickUpBlock(block);
  else
    SnapBlock(block);
}

void TileLockView::ScoopUp() {
  eng::Object* table = centerRotator.get();
  for (CabinetBlock* b : blocks) {
    if (!b || b->isInRotator || !IsTurntableTile(b->tile)) continue;
    b->isInRotator = true;
    // The tile is left unchanged during the ride, since Drop needs it to tell the centre from an
    // arm.
    if (table) b->object().setParent(table, true);
  }
  rotatorHasStopped = false;
}

void TileLockView::Drop() {
  for (CabinetBlock* b : blocks) {
    if (!b || !b->isInRotator) continue;
    b->object().setParent(&object(), true);
    b->isInRotator = false;
    b->position = b->CurrentPosition();
    b->velocity = {};
    Tile t = RideTile(b->tile);
    // Clears the cells of the tile the ride began on, before the block is marked on its new one.
    SetBlockTileState(b, b->tile, 0);
    PutBlockOnTile(b, t, false);
  }
  // The board again from the walls, so a block's old cells never linger.
  UpdateGrid(SnapIndex());
  rotatorHasStopped = true;
}

void TileLockView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                         const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  Rotator* r = rotComponent.get();
  if (!r || component != r || isComplete) return;
  if (evt == CE::Start)
    ScoopUp();
  else if (evt == CE::Snap)
    UpdateGrid(r->snapIndex);
  else if (evt == CE::Finish)
    Drop();
}

void TileLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  if (isComplete) return;
  for (CabinetBlock* b : blocks) {
    if (!b) continue;
    if (b->isInRotator) {
      // Blocks caught in mid-ride return to the board first, as tile positions are given in the
      // lock's space.
      b->object().setParent(&object(), true);
      b->isInRotator = false;
    }
    b->dragging = false;
    b->object().setLocalRotation(0);
  }
  rotatorHasStopped = true;
  // Cleared first, so no block's old cells stand in another's way.
  UpdateGrid(SnapIndex());
  for (CabinetBlock* b : blocks)
    if (b) SetBlockTileState(b, b->tile, 0);
  for (CabinetBlock* b : blocks)
    if (b) PutBlockOnTile(b, b->CorrectTile(), true);
}

}  // namespace mw
