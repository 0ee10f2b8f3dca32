/*
 * Runs the tube lock: installing the disk, moving pins by taps and turning the turntable. Two
 * tables of free flags record which places and slots are taken, and a facing table links each slot
 * to an outer place. That table has to be recomputed after a turn, because taps are resolved
 * through it. Finished moves lead to CheckComplete, which either completes the puzzle or hands
 * control back to the turntable.
 */
#include "game/levels/level10/tube_lock_view.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"
#include "game/scene/rotator.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;

// --- ColorTile ---

void ColorTile::onTouchDown() {
  // Taps are dropped while the turntable turns or this pin is still moving.
  if (!main || main->busy || busy || LevelPointerOverHud(world())) return;
  main->OnElementTap(this);
}

void ColorTile::MoveToRotator(eng::Vec3 position) { Move({position.x, position.y, SLOT_DEPTH}, true); }

void ColorTile::MoveOutsideOfRotator(eng::Vec3 position) { Move(position, false); }

void ColorTile::Move(eng::Vec3 position, bool intoRotator) {
  if (busy) return;
  busy = true;
  // The pin counts as inside or outside only on arrival, and the completion check follows that
  // change so that it sees the new state.
  Utils::MoveLocal(&object(), position, MOVE_TIME, eng::Ease::OutQuad).onComplete([this, intoRotator] {
    isInRotator = intoRotator;
    busy = false;
    if (main) main->CheckComplete();
  });
}

// --- TubeLockView ---

void TubeLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("rotatorInstallTap", &TubeLockView::rotatorInstallTap)
      .required("rotatorContainer", &TubeLockView::rotatorContainer)
      .field("emptyDisk", &TubeLockView::emptyDisk)
      .required("middleRotComponent", &TubeLockView::middleRotComponent)
      .required("rotatorSlots", &TubeLockView::rotatorSlots)
      .required("elements", &TubeLockView::elements);
}

void TubeLockView::Init() {
  Puzzle::Init();
  EnableTurntable(false);
  if (eng::Object* c = rotatorContainer.get()) c->setActive(false);
  outerPositions.clear();
  outerRotations.clear();
  for (size_t j = 0; j < elements.size(); ++j) {
    ColorTile* tile = elements[j].get();
    eng::Vec3 p = tile ? tile->object().localPosition() : eng::Vec3{};
    // A missing pin still adds an entry, which keeps index j the same for elements, outer places
    // and currentPos.
    outerPositions.push_back(p);
    outerRotations.push_back(tile ? tile->object().localRotation() : 0);
    if (!tile) continue;
    tile->main = this;
    tile->currentPos = static_cast<int>(j);
    tile->rotatorPos = -1;
    tile->isInRotator = false;
  }
  // All places start occupied and both slots empty, matching the pins' starting layout.
  freeOuterPositions.fill(false);
  freeRotatorPositions.fill(true);
  EnableObjects(false);
  ComputeFacing();
}

void TubeLockView::EnableTurntable(bool flag) {
  if (Rotator* r = middleRotComponent.get()) r->Enable(flag);
}

// Converts a slot's world position into the view's space, the space the pins' outer positions are
// recorded in. The depth is 0 here; MoveToRotator puts in its own. A bad index or missing slot
// gives the origin, so ComputeFacing rules those out before asking.
eng::Vec3 TubeLockView::SlotPosition(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(rotatorSlots.size())) return {};
  eng::Object* s = rotatorSlots[static_cast<size_t>(slot)].get();
  if (!s) return {};
  eng::Vec2 p = object().inverseTransformPoint(s->position().xy());
  return {p.x, p.y, 0};
}

// Picks the nearest outer place for each slot. With places 4 and 7 away, the one at 4 wins; one
// exactly 10 away is refused because the comparison is strict. A slot that faces nothing keeps -1,
// which no pin's place can equal, so no pin enters it.
void TubeLockView::ComputeFacing() {
  for (int s = 0; s < SLOTS; ++s) {
    rotatorSlotsOrientations[static_cast<size_t>(s)] = -1;
    if (s >= static_cast<int>(rotatorSlots.size()) || !rotatorSlots[static_cast<size_t>(s)].get()) continue;
    eng::Vec3 at = SlotPosition(s);
    float best = FACING_DISTANCE;
    for (size_t j = 0; j < outerPositions.size(); ++j) {
      eng::Vec3 o = outerPositions[j];
      float d = std::hypot(o.x - at.x, o.y - at.y);
      if (d < best) {
        best = d;
        rotatorSlotsOrientations[static_cast<size_t>(s)] = static_cast<int>(j);
      }
    }
  }
}

void TubeLockView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                         const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component == rotatorInstallTap.get() && evt == CE::Action) {
    InstallDisk();
  } else if (component == middleRotComponent.get()) {
    if (evt == CE::Start) {
      busy = true;
      // Pins inside become children of the turntable for the length of the turn, so they are
      // carried round with it.
      AttachInsidePins(&component->object());
    } else if (evt == CE::Finish && busy) {
      // The slots now face other places. The pins go back under the view because their moves are
      // given in its local space. A Finish that comes after SkipPuzzle has cleared busy is
      // ignored, which leaves the solved layout alone.
      ComputeFacing();
      AttachInsidePins(&object());
      busy = false;
    }
  }
}

void TubeLockView::InstallDisk() {
  if (diskInstalled) return;
  // Set first, so a repeated tap on the socket cannot install the disk twice.
  diskInstalled = true;
  EnableObjects(true);
  if (Touchable* t = rotatorInstallTap.get()) t->Enable(false);
  if (eng::Object* e = emptyDisk.get()) e->setActive(false);
  Sounds::Play("Use", 0.7f, true);
  if (eng::Object* c = rotatorContainer.get()) {
    c->setActive(true);
    c->setLocalScale({INSTALL_SCALE, INSTALL_SCALE, 1});
    // Turning and skipping become possible when the disk has settled to full size, or at once if
    // there is no container to animate.
    Utils::ScaleTo(c, {1, 1, 1}, INSTALL_TIME, eng::Ease::OutQuad).onComplete([this] {
      EnableTurntable(true);
      canSkip = true;
    });
  } else {
    EnableTurntable(true);
    canSkip = true;
  }
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL10_DISK_USED, this);
}

void TubeLockView::AttachInsidePins(eng::Object* parent) {
  for (auto& ref : elements)
    if (ColorTile* tile = ref.get(); tile && tile->isInRotator) tile->object().setParent(parent, true);
}

void TubeLockView::OnElementTap(ColorTile* tile) {
  if (!tile || isComplete || busy) return;
  Sounds::Play("UIClick", 1, true);
  // Held still while a pin moves, since a turn would shift the slot the pin is heading for;
  // CheckComplete releases it.
  EnableTurntable(false);
  if (!tile->isInRotator) {
    for (int s = 0; s < SLOTS; ++s) {
      auto si = static_cast<size_t>(s);
      // Say slot 0 faces place 2 and is free: a tap on the pin at place 2 takes slot 0 and frees
      // place 2. The flags change now, before the pin arrives, so another tap cannot claim the
      // same slot.
      if (rotatorSlotsOrientations[si] != tile->currentPos || !freeRotatorPositions[si]) continue;
      freeRotatorPositions[si] = false;
      if (tile->currentPos >= 0 && tile->currentPos < PLACES)
        freeOuterPositions[static_cast<size_t>(tile->currentPos)] = true;
      tile->rotatorPos = s;
      tile->MoveToRotator(SlotPosition(s));
      return;
    }
  } else if (tile->rotatorPos >= 0 && tile->rotatorPos < SLOTS) {
    int place = rotatorSlotsOrientations[static_cast<size_t>(tile->rotatorPos)];
    // After a turn slot 0 may face place 4. The pin can leave there only if place 4 was vacated
    // earlier; otherwise it stays inside.
    if (place >= 0 && place < PLACES && freeOuterPositions[static_cast<size_t>(place)] &&
        place < static_cast<int>(outerPositions.size())) {
      freeOuterPositions[static_cast<size_t>(place)] = false;
      tile->currentPos = place;
      freeRotatorPositions[static_cast<size_t>(tile->rotatorPos)] = true;
      tile->MoveOutsideOfRotator(outerPositions[static_cast<size_t>(place)]);
      return;
    }
  }
  // Nothing can move: the turntable may turn again.
  EnableTurntable(true);
}

bool TubeLockView::IsSolved() const {
  for (auto& ref : elements) {
    const ColorTile* tile = ref.get();
    // A pin in the turntable is not on any place, even when it came from its own.
    if (!tile || tile->isInRotator || tile->currentPos != tile->correctPos) return false;
  }
  // With no pins at all the loop finds nothing wrong, so an empty lock is explicitly unsolved.
  return !elements.empty();
}

void TubeLockView::CheckComplete() {
  if (isComplete) return;
  if (!IsSolved()) {
    // Undoes the hold from OnElementTap, but leaves the turntable off as long as the disk has not
    // been installed.
    EnableTurntable(diskInstalled);
    return;
  }
  Enable(false);
  OnComplete();
}

void TubeLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  busy = false;
  for (auto& ref : elements) {
    ColorTile* tile = ref.get();
    if (!tile) continue;
    // A move still running would pull the pin away from the place it is about to be given.
    world().tweens().killTarget(&tile->object());
    tile->busy = false;
    // Reparented before the position is set, because outerPositions are in the view's space and a
    // pin may still hang under the turntable.
    tile->object().setParent(&object(), true);
    if (tile->correctPos >= 0 && tile->correctPos < static_cast<int>(outerPositions.size()))
      tile->object().setLocalPosition(outerPositions[static_cast<size_t>(tile->correctPos)]);
    tile->object().setLocalRotation(0);
    tile->currentPos = tile->correctPos;
    tile->isInRotator = false;
    tile->rotatorPos = -1;
  }
  // Brings the tables in line with the pins: places taken, slots empty.
  freeOuterPositions.fill(false);
  freeRotatorPositions.fill(true);
  EnableTurntable(false);
  Enable(false);
  if (!isComplete) OnComplete();
}

}  // namespace mw
