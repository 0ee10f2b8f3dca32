/*
 * Records which marble is in which cup in two places, the cup's currentMarble and the marble's
 * slot, and moves both together. Once both disks are in, taps reach Turn, which shifts a
 * turntable's marbles by one cup, and drags reach StartDrag and Release through OnUpdate.
 * StartDrag empties the home cup, so the two records differ until Release fills a cup again and
 * checks the solution. Marbles and turntables are disabled while a turn runs.
 */
#include "game/levels/level09/marble_lock_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/inventory/inventory_item.h"
#include "game/levels/level09/marble.h"
#include "game/levels/level09/marble_slot.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

void MarbleLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.field("greenRotator", &MarbleLockView::greenRotator)
      .field("blueRotator", &MarbleLockView::blueRotator)
      .required("slots", &MarbleLockView::slots)
      .required("marbles", &MarbleLockView::marbles)
      .field("rotators", &MarbleLockView::rotators)
      .field("blueTarget", &MarbleLockView::blueTarget)
      .field("greenTarget", &MarbleLockView::greenTarget);
}

void MarbleLockView::Init() {
  // The sockets go once their disks are in; only weak holds on them are kept.
  blueTarget_.reset(blueTarget);
  greenTarget_.reset(greenTarget);
  blueTarget = greenTarget = nullptr;
  Puzzle::Init();
  // The scene gives only the cup's side of the record; the marble's slot is derived from it here.
  // A cup whose index is -1 or past the list is passed over.
  for (size_t s = 0; s < slots.size(); ++s) {
    MarbleSlot* slot = slots[s];
    if (!slot || slot->currentMarble < 0 || slot->currentMarble >= static_cast<int>(marbles.size())) continue;
    if (Marble* m = marbles[slot->currentMarble]) m->slot = static_cast<int>(s);
  }
  for (Marble* m : marbles) {
    if (!m) continue;
    m->main = this;
    m->Init();
  }
  // Nothing can be moved until DiskPut has seen both disks.
  EnableMarbles(false, true);
  EnableRotators(false);
}

eng::Vec3 MarbleLockView::SlotPosition(int s) const {
  if (s < 0 || s >= static_cast<int>(slots.size()) || !slots[s]) return {};
  eng::Vec2 p = object().inverseTransformPoint(slots[s]->object().position().xy());
  return {p.x, p.y, 0};
}

// A marble in a cup without a groove stays disabled even when flag is true, as it has nowhere to
// roll.
void MarbleLockView::EnableMarbles(bool flag, bool doUpdate) {
  for (Marble* m : marbles) {
    if (!m) continue;
    bool bridged = m->slot >= 0 && m->slot < static_cast<int>(slots.size()) && slots[m->slot] &&
                   slots[m->slot]->connectedSlot != -1;
    m->Enable(flag && bridged, doUpdate);
  }
}

void MarbleLockView::EnableRotators(bool flag) {
  for (Touchable* r : rotators)
    if (r) r->Enable(flag);
}

void MarbleLockView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  Puzzle::HandleInventoryEvent(type, item);
  if (type != EventManager::InventoryEventType::Select || !item) return;
  // The socket of the selected disk comes in front, so the other cannot take the tap.
  bool blue = item->type == BLUE_DISK;
  if (!blue && item->type != GREEN_DISK) return;
  auto setDepth = [](Touchable* t, float z) {
    if (!t) return;
    eng::Vec3 p = t->object().localPosition();
    t->object().setLocalPosition({p.x, p.y, z});
  };
  setDepth(blueTarget_.get(), blue ? FRONT_DEPTH : 0);
  setDepth(greenTarget_.get(), blue ? 0 : FRONT_DEPTH);
}

void MarbleLockView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                           const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  const std::string& id = component->componentId;
  using CE = BaseComponent::ComponentEventType;
  // Putting a disk in comes in two stages: Action tells the other views at once, and
  // ActionComplete shows the turntable here and counts the disk.
  if (id == BLUE_TARGET || id == GREEN_TARGET) {
    bool blue = id == BLUE_TARGET;
    if (evt == CE::Action)
      EventManager::FireViewEvent(blue ? EventManager::ViewEventType::LEVEL9_BLUE_ROTATOR_PUT
                                       : EventManager::ViewEventType::LEVEL9_GREEN_ROTATOR_PUT,
                                  this);
    else if (evt == CE::ActionComplete)
      DiskPut(blue);
    return;
  }
  if (evt != CE::Action) return;
  for (size_t r = 0; r < rotators.size(); ++r)
    if (rotators[r] == component) Turn(static_cast<int>(r));
}

void MarbleLockView::DiskPut(bool blue) {
  eng::Object* shown = blue ? blueRotator : greenRotator;
  if (shown) shown->setActive(true);
  (blue ? blueRotatorPut : greenRotatorPut) = true;
  puzzleReady = blueRotatorPut && greenRotatorPut;
  canSkip = puzzleReady;
  if (puzzleReady) {
    EnableMarbles(true, true);
    EnableRotators(true);
  }
}

void MarbleLockView::Turn(int r) {
  // r must also be an index into rotators, which the loop in ReceiveComponentEvent ensures.
  if (r < 0 || r >= TURNTABLES || static_cast<int>(slots.size()) < CUPS * (r + 1)) return;
  // Marbles still gliding are put at their targets first, so the turn carries them from their
  // cups.
  for (Marble* m : marbles)
    if (m) m->SetPosition(m->targetPosition, true);
  MarbleSlot* a = slots[CUPS * r];
  MarbleSlot* b = slots[CUPS * r + 1];
  MarbleSlot* c = slots[CUPS * r + 2];
  if (!a || !b || !c) return;
  // Each cup's content moves up one place and the last wraps round: 9, 10, -1 becomes -1, 9, 10.
  // The set on the turntable stays the same, so a turn needs no CheckSolution.
  int last = c->currentMarble;
  c->currentMarble = b->currentMarble;
  b->currentMarble = a->currentMarble;
  a->currentMarble = last;
  EnableRotators(false);
  // Updating stops too, or the marbles would be pulled back to their old targets while the
  // turntable carries them.
  EnableMarbles(false, false);
  eng::Object* table = rotators[r] ? &rotators[r]->object() : nullptr;
  for (int s = CUPS * r; s < CUPS * (r + 1); ++s) {
    int index = slots[s]->currentMarble;
    if (index < 0 || index >= static_cast<int>(marbles.size()) || !marbles[index]) continue;
    marbles[index]->slot = s;
    // As children of the turntable, the marbles are carried round by its single tween.
    if (table) marbles[index]->object().setParent(table, true);
  }
  auto done = [this] {
    // The target becomes the place the turn has brought the marble to, before updating resumes.
    for (Marble* m : marbles)
      if (m) m->SetPosition(m->Position(), true);
    EnableRotators(true);
    EnableMarbles(puzzleReady, true);
  };
  if (!table) {
    done();
    return;
  }
  Utils::RotateLocal(table, table->localRotation() + TURN_ANGLE, TURN_TIME)
      .setEase(eng::Ease::OutCirc)
      .onComplete(done);
}

void MarbleLockView::OnUpdate(IPuzzlePart* part) {
  auto* marble = dynamic_cast<Marble*>(part);
  if (!marble) return;
  if (marble->dragging)
    StartDrag(marble);
  else
    Release(marble);
}

void MarbleLockView::StartDrag(Marble* marble) {
  // An earlier turn may have left the marble a child of its turntable, so it is taken back under
  // the lock view before being dragged.
  marble->object().setParent(&object(), true);
  int s = marble->slot;
  if (s < 0 || s >= static_cast<int>(slots.size()) || !slots[s]) return;
  int across = slots[s]->connectedSlot;
  eng::Vec3 here = marble->Position();
  if (across >= 0 && across < static_cast<int>(slots.size()) && slots[across])
    marble->UpdateLimits(SlotPosition(across), slots[across]->currentMarble == -1);
  else
    marble->UpdateLimits(here, true);
  // Emptied while the marble is dragged, so Release can fill either end of the groove.
  slots[s]->currentMarble = -1;
}

void MarbleLockView::Release(Marble* marble) {
  int home = marble->slot;
  int index = -1;
  for (size_t i = 0; i < marbles.size(); ++i)
    if (marbles[i] == marble) index = static_cast<int>(i);
  int candidate = -1;
  // Looks for an empty cup whose groove leads home. A taken far cup gives no candidate, and the
  // marble goes back.
  for (size_t s = 0; s < slots.size(); ++s)
    if (slots[s] && slots[s]->connectedSlot == home && slots[s]->currentMarble == -1) {
      candidate = static_cast<int>(s);
      break;
    }
  int chosen = home;
  if (candidate >= 0) {
    eng::Vec3 from = SlotPosition(home);
    float whole = eng::Vec3::distance(SlotPosition(candidate), from);
    float moved = eng::Vec3::distance(marble->Position(), from);
    // A tenth of the way is enough to cross: on a groove 2 long, a move of more than 0.2 rolls on,
    // and 0.2 or less returns.
    if (moved > whole * 0.1f) chosen = candidate;
  }
  if (chosen >= 0 && chosen < static_cast<int>(slots.size()) && slots[chosen]) slots[chosen]->currentMarble = index;
  marble->slot = chosen;
  marble->SetPosition(SlotPosition(chosen), false);
  CheckSolution();
}

bool MarbleLockView::IsSolved() const {
  if (static_cast<int>(slots.size()) < CUPS * TURNTABLES) return false;
  for (int r = 0; r < TURNTABLES; ++r)
    for (int j = 0; j < CUPS; ++j) {
      const MarbleSlot* s = slots[CUPS * r + j];
      int m = s ? s->currentMarble : -1;
      // Order within a turntable does not matter: 10, -1, 9 passes for the first. A null cup
      // counts as empty.
      if (std::find(solution[r].begin(), solution[r].end(), m) == solution[r].end()) return false;
    }
  return true;
}

void MarbleLockView::CheckSolution() {
  if (isComplete) return;
  if (!IsSolved()) {
    EnableRotators(true);
    EnableMarbles(puzzleReady, true);
    return;
  }
  OnComplete();
}

void MarbleLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  EnableRotators(false);
  for (Marble* m : marbles)
    if (m) m->dragging = false;
  for (int i = 0; i < TURNTABLES; ++i)
    for (int j = 0; j < CUPS; ++j) {
      int s = CUPS * i + j;
      if (s >= static_cast<int>(slots.size()) || !slots[s]) continue;
      int m = solution[i][j];
      slots[s]->currentMarble = m;
      if (m < 0 || m >= static_cast<int>(marbles.size()) || !marbles[m]) continue;
      Marble* marble = marbles[m];
      marble->object().setParent(&object(), true);
      marble->slot = s;
      // The marbles glide to their places instead of jumping, which needs doUpdate on; a turn in
      // progress has switched it off.
      marble->SetPosition(SlotPosition(s), false);
      marble->doUpdate = true;
    }
  CheckSolution();
}

}  // namespace mw
