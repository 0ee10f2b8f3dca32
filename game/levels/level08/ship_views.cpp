/*
 * Keeps the ship's views in step with one another through view events and scene messages. The
 * winch view drives its own anchor each frame and, on closing, sends its rotator so that the store
 * room can copy the angle and progress; the deck's lamps and the store room's diamonds are set
 * from lists of flags. Scene messages start the captain's, the barrels' and the crates' actions.
 * The emptying close-ups test their components when they close.
 */
#include "game/levels/level08/ship_views.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/levels/level08/diamond_lock_view.h"
#include "game/levels/level08/ship_movers.h"
#include "game/scene/character.h"
#include "game/scene/level.h"
#include "game/scene/rotator.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;

// Interpolates from bottom at p = 0 to top at p = 1. In the store room p = 0.5 gives y = -1.27 +
// 0.5 * -5.73 = -4.135 and a rope scale of 1 + 0.5 * 5.37 = 3.685. Either object may be null, and
// the other is still placed.
void AnchorGeometry::Apply(eng::Object* anchorObject, eng::Object* ropeObject, float p) const {
  p = std::clamp(p, 0.0f, 1.0f);
  if (anchorObject) Utils::SetLocalXY(anchorObject, {x, top + (1 - p) * (bottom - top)});
  if (ropeObject) {
    eng::Vec3 s = ropeObject->localScale();
    ropeObject->setLocalScale({s.x, 1 + (1 - p) * (ROPE_DOWN_SCALE - 1), s.z});
  }
}

// ---------------------------------------------------------------------------------------------------------
// DeckView

void DeckView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("openTops", &DeckView::openTops)
      .field("closedTops", &DeckView::closedTops)
      .field("boards", &DeckView::boards);
}

void DeckView::Init() {
  View::Init();
  FloatBoards(boards);
}

void DeckView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type != VE::LEVEL8_UPDATE_TOPS) return;
  const Value::List& flags = data.AsList();
  // Each lamp is a pair of objects of which one is shown. The bounds are tested separately, so
  // lists of different lengths are accepted.
  for (size_t i = 0; i < flags.size(); ++i) {
    bool lit = flags[i].AsBool();
    if (i < openTops.size()) Utils::Show(openTops[i].get(), lit);
    if (i < closedTops.size()) Utils::Show(closedTops[i].get(), !lit);
  }
}

// ---------------------------------------------------------------------------------------------------------
// CaptainView

void CaptainView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("captain", &CaptainView::captain)
      .required("compass", &CaptainView::compass)
      .field("board", &CaptainView::board);
}

void CaptainView::Init() {
  View::Init();
  FloatBoards({board});
}

// Returns true for a message handled here and passes the others to the base view.
bool CaptainView::onMessage(std::string_view message) {
  if (message == BEATEN) {
    if (Character* c = captain.get()) c->SetState(1);
    return true;
  }
  if (message == GIVE_COMPASS) {
    GiveCompass();
    return true;
  }
  return View::onMessage(message);
}

void CaptainView::GiveCompass() {
  if (Character* c = captain.get()) c->Say();
  eng::Object* o = compass.get();
  // The compass is hidden once collected, so a second message makes the captain speak again but
  // adds no second compass. Its position is read for the inventory before it is hidden.
  if (!o || !o->activeInHierarchy()) return;
  if (Inventory::instance) Inventory::instance->CollectItem(COMPASS, Utils::WorldToCanvasPosition(o->position()));
  o->setActive(false);
}

// ---------------------------------------------------------------------------------------------------------
// StoresView

void StoresView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("handle", &StoresView::handle)
      .field("reel", &StoresView::reel)
      .field("anchor", &StoresView::anchor)
      .field("rope", &StoresView::rope)
      .field("diamonds", &StoresView::diamonds);
}

void StoresView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL8_UPDATE_ANCHOR) {
    // The event carries the winch's rotator itself, sent by AnchorView::Close, and its current
    // values are read at once.
    Rotator* r = data.AsObject<Rotator>();
    if (!r) return;
    if (eng::Object* o = handle.get()) o->setLocalRotation(r->currentAngle);
    if (eng::Object* o = reel.get()) o->setLocalRotation(r->currentAngle);
    anchorGeometry.Apply(anchor.get(), rope.get(), r->currentProgress);
  } else if (type == VE::LEVEL8_UPDATE_DIAMONDS) {
    const Value::List& flags = data.AsList();
    // Stops at the shorter list, so flags without a diamond here are ignored.
    for (size_t i = 0; i < flags.size() && i < diamonds.size(); ++i) Utils::Show(diamonds[i].get(), flags[i].AsBool());
  } else if (type == VE::LEVEL8_UPDATE_DIAMOND_POSITIONS) {
    // The payload is a pointer to the lock's list of diamonds, matched to this view's by index.
    // Copying x and y alone leaves each picture at its own depth.
    auto* lock = data.AsObject<std::vector<Diamond*>>();
    if (!lock) return;
    for (size_t i = 0; i < lock->size() && i < diamonds.size(); ++i) {
      eng::Object* mine = diamonds[i].get();
      if (mine && (*lock)[i]) Utils::SetLocalXY(mine, (*lock)[i]->object().localPosition().xy());
    }
  }
}

// ---------------------------------------------------------------------------------------------------------
// AnchorView

void AnchorView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("handleRotator", &AnchorView::handleRotator)
      .field("reel", &AnchorView::reel)
      .field("anchor", &AnchorView::anchor)
      .field("rope", &AnchorView::rope);
}

void AnchorView::Init() {
  View::Init();
  // The winch stays locked until the handle target reports completion in ReceiveComponentEvent.
  // The parts are then placed once, so that the anchor is right before the first update.
  if (Rotator* r = handleRotator.get()) r->Enable(false);
  UpdateParts();
}

void AnchorView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (component && component->componentId == HANDLE_TARGET && evt == BaseComponent::ComponentEventType::ActionComplete)
    if (Rotator* r = handleRotator.get()) r->Enable(true);
}

void AnchorView::UpdateParts() {
  Rotator* r = handleRotator.get();
  if (!r) return;
  if (eng::Object* o = reel.get()) o->setLocalRotation(r->currentAngle);
  anchorGeometry.Apply(anchor.get(), rope.get(), r->currentProgress);
}

// Redraws the parts from the rotator, then looks for the moment the anchor is up. The rotator must
// be enabled, so progress counts only once the handle is on, and 0.99 accepts a turn that stops
// just short of the end.
void AnchorView::update() {
  View::update();
  UpdateParts();
  Rotator* r = handleRotator.get();
  if (!r || pulled || !r->isEnabled || r->progress < UP_THRESHOLD) return;
  // Set before the event goes out, so the anchor is reported once however many frames follow.
  pulled = true;
  r->Enable(false);
  Enable(false);
  Sounds::Play("MachinePressLight", 1);
  EventManager::FireViewEvent(VE::LEVEL8_ANCHOR_PULLED, this);
}

// Leaving the view stops the winch where it stands: the target becomes the current angle, so no
// turn is left to finish. Both progress values are refreshed before the parts and the store room
// read them; sending the event earlier would pass on old values.
void AnchorView::Close() {
  View::Close();
  Rotator* r = handleRotator.get();
  if (!r) return;
  r->targetAngle = r->currentAngle;
  r->UpdateProgress();
  r->UpdateCurrentProgress();
  UpdateParts();
  EventManager::FireViewEvent(VE::LEVEL8_UPDATE_ANCHOR, this, Value(r));
}

// ---------------------------------------------------------------------------------------------------------
// Close-ups that empty

bool EmptyingView::Emptied() const {
  // A component that no longer exists counts as taken, just like a disabled one. An empty list
  // therefore counts as emptied.
  return std::none_of(components.begin(), components.end(), [](const eng::Weak<BaseComponent>& w) {
    const BaseComponent* c = w.get();
    return c && c->isEnabled;
  });
}

// The base closes first; the view is then disabled if nothing in it is still enabled.
void EmptyingView::Close() {
  View::Close();
  if (Emptied()) Enable(false);
}

bool BarrelsView::onMessage(std::string_view message) {
  if (message != RUN_BUGS) return EmptyingView::onMessage(message);
  // Move cancels a pending start, so repeating the message restarts the pause instead of adding a
  // run.
  for (Bug* bug : object().getComponentsInChildren<Bug>(true)) bug->Move();
  return true;
}

void CratesView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("map", &CratesView::map);
}

bool CratesView::onMessage(std::string_view message) {
  if (message != OFFER_MAP) return EmptyingView::onMessage(message);
  Touchable* m = map.get();
  if (!m) return true;
  // A piece found on an earlier visit is not lying in the crate again.
  bool found = level && level->IsMapPieceCollected();
  // The level's record decides, not the state of this object, so the piece is offered or withdrawn
  // correctly however often the message comes. Without a level it counts as not found.
  m->Enable(!found);
  if (found) m->object().setActive(false);
  return true;
}

}  // namespace mw
