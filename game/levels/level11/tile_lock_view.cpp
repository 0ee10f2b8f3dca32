#include "game/levels/level11/tile_lock_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"
#include "game/scene/rotator.h"
#include "game/scene/scene_ref.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;

// --- a block ---

void CabinetBlock::describe(eng::Fields& f) {
  f.required("connectedRod", &CabinetBlock::connectedRod)
      .field("correctPos", &CabinetBlock::correctPos)
      .field("type", &CabinetBlock::type)
      .field("smoothing", &CabinetBlock::smoothing);
}

void CabinetBlock::Record() {
  position = CurrentPosition();
  eng::Object* rod = connectedRod.get();
  if (!rod) return;
  connectedRodPosCache = rodUnlockedPos = rod->localPosition();
  // The mark is the rod's child and would travel with it: where it stands now is where the rod goes.
  if (eng::Object* out = rod->find(UNLOCKED_POS)) {
    eng::Vec2 w = out->position().xy();
    eng::Vec2 local = rod->parent() ? rod->parent()->inverseTransformPoint(w) : w;
    rodUnlockedPos = {local.x, local.y, rod->localPosition().z};
  }
}

eng::Vec3 CabinetBlock::CurrentPosition() const {
  eng::Vec2 w = object().position().xy();
  if (!main) return {w.x, w.y, 0};
  eng::Vec2 p = main->object().inverseTransformPoint(w);
  return {p.x, p.y, 0};
}

void CabinetBlock::SetCurrentPosition(eng::Vec3 p) {
  eng::Vec2 w = main ? main->object().transformPoint(p.xy()) : p.xy();
  object().setPosition({w.x, w.y, object().position().z});
}

void CabinetBlock::SetOnTile(Tile t, eng::Vec3 tilePosition, bool instant) {
  tile = t;
  position = {tilePosition.x, tilePosition.y, 0};
  if (instant) {
    SetCurrentPosition(position);
    velocity = {};
  }
}

void CabinetBlock::SetLimits(const std::array<float, 4>& l) { limits = l; }

void CabinetBlock::UpdateTilePosition() {
  if (main) tile = main->TileAt(position);
}

void CabinetBlock::Disable() {
  dragging = false;
  if (auto* c = object().getComponent<eng::Collider>()) c->setEnabled(false);
}

void CabinetBlock::Lock(bool unlocked) {
  if (unlocked == isUnlocked) return;
  isUnlocked = unlocked;
  Sounds::Play(unlocked ? "blockedRotation" : "keyLocking", 0.5f, true);
  Utils::MoveLocalXY(connectedRod.get(), (unlocked ? rodUnlockedPos : connectedRodPosCache).xy(), ROD_TIME,
                     eng::Ease::OutQuad);
}

eng::Vec3 CabinetBlock::Finger() const {
  eng::Vec3 f = FingerWorld(world(), FINGER_DEPTH);
  if (!main) return {f.x, f.y, 0};
  eng::Vec2 p = main->object().inverseTransformPoint(f.xy());
  return {p.x, p.y, 0};
}

void CabinetBlock::onTouchDown() {
  if (!main || !main->rotatorHasStopped || main->isComplete || LevelPointerOverHud(world())) return;
  Sounds::Play("UIClick", 1, true);
  if (isInRotator) {
    tile = main->RideTile(tile);
    isInRotator = false;
  }
  dragging = true;
  offset = CurrentPosition() - Finger();
  direction = -1;
  main->OnUpdate(this);
}

void CabinetBlock::onTouchUp() {
  if (!dragging) return;
  dragging = false;
  if (main) main->OnUpdate(this);
}

void CabinetBlock::update() {
  if (dragging && canMove && !isInRotator) {
    eng::Vec3 wish = Finger() + offset;
    float dx = wish.x - position.x, dy = wish.y - position.y;
    bool follow = true;
    if (direction == -1) {
      if (std::fabs(dx) < AXIS_THRESHOLD && std::fabs(dy) < AXIS_THRESHOLD)
        follow = false;
      else
        direction = std::fabs(dx) > std::fabs(dy) ? 0 : 1;
    }
    if (follow) {
      if (direction == 0)
        position.x = wish.x;
      else
        position.y = wish.y;
      position.x = std::clamp(position.x, limits[0], limits[2]);
      position.y = std::clamp(position.y, limits[3], limits[1]);
    }
  }
  if (!updatePosition || isInRotator) return;
  eng::Vec3 now = CurrentPosition();
  if ((now - position).length() < 1e-5f && velocity.length() < 1e-5f) return;
  SetCurrentPosition(eng::smoothDamp(now, position, velocity, smoothing, eng::kNoSpeedLimit, world().deltaTime()));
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
  if (eng::Object* g = gridStartCoords.get()) {
    eng::Vec2 p = object().inverseTransformPoint(g->position().xy());
    gridStart = {p.x, p.y, 0};
  }
  for (CabinetBlock* b : blocks)
    if (b) {
      b->main = this;
      b->Record();
    }
  UpdateGrid(0);
  for (size_t i = 0; i < blocks.size() && i < START_TILES.size(); ++i)
    if (blocks[i]) PutBlockOnTile(blocks[i], START_TILES[i], true);
  if (eng::Object* light = greenLight.get()) Utils::SetAlpha(*light, 0);
}

eng::Vec3 TileLockView::GetTilePosition(Tile t) const {
  return {gridStart.x + gridSize * static_cast<float>(t[0]), gridStart.y - gridSize * static_cast<float>(t[1]),
          TILE_DEPTH};
}

Tile TileLockView::TileAt(eng::Vec3 p) const {
  // Rounded to a ten-thousandth first, so a block dropped halfway counts as exactly halfway.
  auto units = [this](float d) {
    double t = std::round(static_cast<double>(d) / gridSize * 1e4) / 1e4;
    return static_cast<int>(std::nearbyint(t));
  };
  return {units(p.x - gridStart.x), units(std::fabs(p.y - gridStart.y))};
}

bool TileLockView::IsTurntableTile(Tile t) {
  return t == CENTER || std::find(ARMS.begin(), ARMS.end(), t) != ARMS.end();
}

int TileLockView::SnapIndex() const {
  Rotator* r = rotComponent.get();
  return r ? std::clamp(r->snapIndex, 0, 2) : 0;
}

Tile TileLockView::RideTile(Tile t) const { return t == CENTER ? CENTER : ARMS[static_cast<size_t>(SnapIndex())]; }

bool TileLockView::IsFree(int x, int y) const {
  return x >= 0 && x < COLUMNS && y >= 0 && y < ROWS && grid[static_cast<size_t>(x)][static_cast<size_t>(y)] == 0;
}

void TileLockView::SetBlockTileState(CabinetBlock* block, Tile t, int flag) {
  if (!block || block->type < 0 || block->type >= static_cast<int>(itemTiles.size())) return;
  for (const Tile& o : itemTiles[static_cast<size_t>(block->type)]) {
    int x = t[0] + o[0], y = t[1] + o[1];
    if (x >= 0 && x < COLUMNS && y >= 0 && y < ROWS) grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = flag;
  }
}

void TileLockView::PutBlockOnTile(CabinetBlock* block, Tile t, bool instant) {
  if (!block) return;
  block->SetOnTile(t, GetTilePosition(t), instant);
  Tile target = block->CorrectTile();
  int dx = t[0] - target[0], dy = t[1] - target[1];
  block->Lock(dx * dx + dy * dy == 0);
  SetBlockTileState(block, t, 1);
  CheckComplete();
}

void TileLockView::CheckComplete() {
  if (isComplete || blocks.empty()) return;
  for (CabinetBlock* b : blocks)
    if (!b || !b->isUnlocked) return;
  if (Rotator* r = rotComponent.get()) r->Enable(false);
  for (CabinetBlock* b : blocks) b->Disable();
  if (eng::Object* light = greenLight.get()) Utils::FadeShown(light, 0.9f, 0.5f);
  OnComplete();
}

void TileLockView::UpdateGrid(int snapIndex) {
  const auto& walls = WALLS[static_cast<size_t>(std::clamp(snapIndex, 0, 2))];
  for (int x = 0; x < COLUMNS; ++x)
    for (int y = 0; y < ROWS; ++y)
      grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = walls[static_cast<size_t>(x * ROWS + y)];
  for (CabinetBlock* b : blocks)
    if (b && !b->dragging) SetBlockTileState(b, b->tile, 1);
}

void TileLockView::PickUpBlock(CabinetBlock* block) {
  SetBlockTileState(block, block->tile, 0);
  UpdateBlockLimits(block);
}

void TileLockView::UpdateBlockLimits(CabinetBlock* block) {
  int left = 4, right = 4, up = 2, down = 2;
  const auto& cells = itemTiles[static_cast<size_t>(std::clamp(block->type, 0, 5))];
  for (const Tile& o : cells) {
    int cx = block->tile[0] + o[0], cy = block->tile[1] + o[1];
    auto count = [&](int sx, int sy, int most) {
      int n = 0;
      while (n < most && IsFree(cx + sx * (n + 1), cy + sy * (n + 1))) ++n;
      return n;
    };
    left = std::min(left, count(-1, 0, 4));
    right = std::min(right, count(1, 0, 4));
    down = std::min(down, count(0, 1, 2));
    up = std::min(up, count(0, -1, 2));
  }
  eng::Vec3 at = GetTilePosition(block->tile);
  block->SetLimits({at.x - gridSize * static_cast<float>(left), at.y + gridSize * static_cast<float>(up),
                    at.x + gridSize * static_cast<float>(right), at.y - gridSize * static_cast<float>(down)});
  bool horizontal = left + right > 0, vertical = up + down > 0;
  if (!horizontal && vertical) block->direction = 1;
  if (horizontal && !vertical) block->direction = 0;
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
