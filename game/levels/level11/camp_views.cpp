/*
 * Handles the camp's views and keeps them in step with puzzles solved elsewhere. View events carry
 * small pieces of data, such as a mark's index, a mood or the door's progress, and the mirroring
 * views turn these into moves of their own copies. CampMirrorView holds the part shared by
 * NerdView and TribeView, whose overrides call it first. Other steps follow puzzle completions or
 * components that snap into their end position, some of them after a scheduled delay.
 */
#include "game/levels/level11/camp_views.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level11/level11.h"
#include "game/scene/character.h"
#include "game/scene/puzzle.h"
#include "game/scene/rotator.h"
#include "game/scene/scene_ref.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;

namespace {

// The null test comes before the id is read, so an event without a puzzle simply does not match.
bool CompletedPuzzle(EventManager::PuzzleEventType type, Puzzle* puzzle, int id) {
  return type == EventManager::PuzzleEventType::Complete && puzzle && puzzle->id == id;
}

}  // namespace

// --- the mirrors of the nerd's computer ---

void CampMirrorView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("mazeObstacle1", &CampMirrorView::mazeObstacle1)
      .field("mazeObstacle2", &CampMirrorView::mazeObstacle2)
      .field("mazeSlider", &CampMirrorView::mazeSlider)
      .field("computerMoods", &CampMirrorView::computerMoods);
}

void CampMirrorView::Init() {
  View::Init();
  // No mood has index -1, so the computer starts with all of them hidden.
  ShowMood(-1);
}

// Shows the mood at the given index and hides the rest. With three moods, 2 shows the last one,
// while -1 or 3 shows none.
void CampMirrorView::ShowMood(int index) {
  for (size_t i = 0; i < computerMoods.size(); ++i) Utils::Show(computerMoods[i].get(), static_cast<int>(i) == index);
}

eng::Vec3 CampMirrorView::LocalTarget(const eng::Object& target, const eng::Object& mark) {
  // The marks are children, so they would travel with the object: aim at where the mark is now.
  eng::Vec2 w = mark.position().xy();
  // Moves are made in local space, so the mark's world point is converted through the parent.
  // Under an unrotated, unscaled parent at (10, 0), a mark at world (13, 5) gives (3, 5). Without
  // a parent, world and local agree. The target keeps its own depth.
  eng::Vec2 local = target.parent() ? target.parent()->inverseTransformPoint(w) : w;
  return {local.x, local.y, target.localPosition().z};
}

// The index picks a child of the target as the mark, so the order of the children in the scene
// matters. An index outside the children, or no target, leaves everything where it is.
void CampMirrorView::MoveToMark(eng::Object* target, int index) {
  if (!target || index < 0 || static_cast<size_t>(index) >= target->childCount()) return;
  eng::Vec3 to = LocalTarget(*target, *target->child(static_cast<size_t>(index)));
  Utils::MoveLocalXY(target, to.xy(), MIRROR_MOVE_TIME, eng::Ease::OutQuad);
}

void CampMirrorView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL11_MAZE_OBSTACLE1_DISABLED:
      // An event without a number falls back to mark 1.
      MoveToMark(Live(mazeObstacle1, *this, "mazeObstacle1"), data.AsInt(1));
      break;
    case VE::LEVEL11_MAZE_OBSTACLE2_DISABLED:
      MoveToMark(Live(mazeObstacle2, *this, "mazeObstacle2"), data.AsInt(1));
      break;
    case VE::LEVEL11_MAZE_SLIDER_COMPLETE:
      if (eng::Object* s = Live(mazeSlider, *this, "mazeSlider"))
        if (eng::Object* end = s->find(END_POS))
          Utils::MoveLocalXY(s, LocalTarget(*s, *end).xy(), MIRROR_MOVE_TIME, eng::Ease::OutQuad);
      break;
    case VE::LEVEL11_MOOD_UPDATED:
      // An event without a mood hides them all.
      ShowMood(data.AsInt(-1));
      break;
    default:
      break;
  }
}

// --- the nerd's corner ---

void NerdView::describe(eng::Fields& f) {
  CampMirrorView::describe(f);
  f.required("computerTowerTap", &NerdView::computerTowerTap)
      .required("tentTap", &NerdView::tentTap)
      .required("photoTap", &NerdView::photoTap)
      .required("appleTap", &NerdView::appleTap)
      .required("curtainRotLeft", &NerdView::curtainRotLeft)
      .required("curtainRotRight", &NerdView::curtainRotRight)
      .required("nerd", &NerdView::nerd)
      .required("apple", &NerdView::apple)
      .field("pigWithApple", &NerdView::pigWithApple)
      .field("photo", &NerdView::photo)
      .field("pigFed", &NerdView::pigFed);
}

void NerdView::Init() {
  CampMirrorView::Init();
  // The tent, the photo and the apple cannot be taken yet. The apple starts as a character that
  // answers taps; onMessage later swaps it for the touchable one.
  for (auto* t : {tentTap.get(), photoTap.get(), appleTap.get()})
    if (t) t->Enable(false);
  if (Character* a = apple.get()) a->Enable(true);
  for (eng::Object* o : {pigWithApple.get(), photo.get()})
    if (o) Utils::SetAlpha(*o, 0);
}

void NerdView::Close() {
  CampMirrorView::Close();
  // Porky has eaten and wandered off with the apple.
  if (pigFed) Utils::Show(pigWithApple.get(), false);
}

void NerdView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const Value& value) {
  CampMirrorView::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Snap) return;
  Rotator* left = curtainRotLeft.get();
  Rotator* right = curtainRotRight.get();
  auto* turned = dynamic_cast<Rotator*>(component);
  // Goes on only for one of the two curtains, and only when it has come to rest at snap position
  // 1, its open end.
  if (!turned || (turned != left && turned != right) || turned->snapIndex != 1) return;
  // An open curtain stays open, which is what lets the other one rely on its snapIndex later.
  turned->Enable(false);
  Rotator* other = turned == left ? right : left;
  // The order of opening does not matter: the first curtain finds the other not yet at 1 and
  // leaves the tent closed, the second finds it at 1 and enables the tap.
  if (other && other->snapIndex == 1)
    if (Touchable* t = Live(tentTap, *this, "tentTap")) t->Enable(true);
  EventManager::FireViewEvent(turned == left ? VE::LEVEL11_TENT_CURTAIN1_OFF : VE::LEVEL11_TENT_CURTAIN2_OFF, this);
}

void NerdView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  CampMirrorView::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL11_APPLE_GIVEN_TO_PORKY) pigFed = true;
}

void NerdView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  CampMirrorView::HandlePuzzleEvent(type, puzzle, data);
  // The maze is solved: the computer's tower now leads to the totem's game.
  if (CompletedPuzzle(type, puzzle, SLIDER_VIEW))
    if (Touchable* t = Live(computerTowerTap, *this, "computerTowerTap")) t->viewId = TOTEM_VIEW;
}

// Takes TOTEM_DONE itself and passes other messages on to the base class, whose result it returns.
bool NerdView::onMessage(std::string_view message) {
  if (message != TOTEM_DONE) return CampMirrorView::onMessage(message);
  // The nerd lets go of his apple: it is no longer a character that answers but a thing to take.
  if (Character* a = apple.get()) {
    a->Enable(false);
    a->hasHint = false;
  }
  if (Touchable* t = Live(appleTap, *this, "appleTap")) t->Enable(true);
  if (Character* n = Live(nerd, *this, "nerd")) n->SetState(1);
  return true;
}

// --- the overview ---

void TribeView::describe(eng::Fields& f) {
  CampMirrorView::describe(f);
  f.field("computerElements", &TribeView::computerElements)
      .required("treeDoor", &TribeView::treeDoor)
      .required("doorStartPos", &TribeView::doorStartPos)
      .required("doorEndPos", &TribeView::doorEndPos);
}

void TribeView::Init() {
  CampMirrorView::Init();
  elementsPosCache.clear();
  // Recorded before anything has moved, as these are the places the parts are lowered back to. A
  // missing part still adds an entry, so that index i means the same part in both lists.
  for (auto& e : computerElements) elementsPosCache.push_back(e.get() ? e->localPosition() : eng::Vec3{});
}

void TribeView::MoveElements(bool raise) {
  Sounds::Play("concreteMove", 1, true);
  for (size_t i = 0; i < computerElements.size(); ++i) {
    eng::Object* e = computerElements[i].get();
    if (!e) continue;
    eng::Vec3 to = elementsPosCache[i];
    if (raise) {
      eng::Object* end = e->find(CampMirrorView::END_POS);
      // A part without an end mark stays where it is when the others are raised.
      if (!end) continue;
      // Raised once, from where the part started; lowering goes back to the recorded place.
      to = LocalTarget(*e, *end);
    }
    float f = static_cast<float>(i);
    // Later parts start later but move for a shorter time. Part 2 waits two staggers and moves for
    // ELEMENT_TIME less two staggers, so all parts arrive together. The stagger times the last
    // index has to stay below ELEMENT_TIME, or a duration would reach zero.
    Utils::MoveLocal(e, to, ELEMENT_TIME - ELEMENT_STAGGER * f, eng::Ease::InOutQuad, ELEMENT_STAGGER * f);
  }
}

// Places the door between its two marks. With marks at x = 2 and x = 6, a progress of 0.25 gives x
// = 3; values outside 0 to 1 stop at the ends. The marks' local positions are used directly for
// the door, so they must share its parent's space. Depth is left alone.
void TribeView::SetDoor(float progress) {
  eng::Object* d = Live(treeDoor, *this, "treeDoor");
  eng::Object* a = doorStartPos.get();
  eng::Object* b = doorEndPos.get();
  if (!d || !a || !b) return;
  float p = std::clamp(progress, 0.0f, 1.0f);
  eng::Vec3 s = a->localPosition(), e = b->localPosition();
  Utils::SetLocalXY(d, {s.x + p * (e.x - s.x), s.y + p * (e.y - s.y)});
}

void TribeView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  CampMirrorView::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL11_UPDATE_TREE_DOOR) SetDoor(data.AsFloat(0));
}

void TribeView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  CampMirrorView::HandlePuzzleEvent(type, puzzle, data);
  bool raise = CompletedPuzzle(type, puzzle, SLIDER_VIEW);
  bool lower = CompletedPuzzle(type, puzzle, TOTEM_VIEW);
  // The maze raises the parts and the totem lowers them; other puzzles are ignored.
  if (!raise && !lower) return;
  world().scheduler().invoke(this, raise ? "RaiseElements" : "LowerElements", ELEMENTS_DELAY,
                             [this, raise] { MoveElements(raise); });
}

// --- the tent ---

void TentView::Close() {
  View::Close();
  // Counts the components that still exist. One already marked for destruction counts as gone
  // although its reference is still set. With nothing left, or an empty list, the tent is
  // disabled.
  bool anyLeft = std::any_of(components.begin(), components.end(), [](const eng::Weak<BaseComponent>& c) {
    return c.get() && !c->object().isDestroyPending();
  });
  if (!anyLeft) isEnabled = false;
}

// --- the tree door ---

void TreeDoorView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("doorTap", &TreeDoorView::doorTap).required("door", &TreeDoorView::door);
}

void TreeDoorView::Close() {
  View::Close();
  // Reports how far the door was slid, even if it was left halfway; TribeView passes the value to
  // SetDoor so its own door stands the same way.
  if (Slider* d = door.get()) EventManager::FireViewEvent(VE::LEVEL11_UPDATE_TREE_DOOR, this, d->progress);
}

void TreeDoorView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type != VE::LEVEL11_PHOTO_APPLIED) return;
  if (Touchable* t = Live(doorTap, *this, "doorTap")) {
    // The tap is pointed at the lock puzzle now but switched off, so it does not get in the way
    // while the door is being slid. ReceiveComponentEvent turns it on again once the door is open.
    t->viewId = LOCK_PUZZLE;
    t->Enable(false);
  }
  world().scheduler().invoke(this, "UnlockDoor", UNLOCK_DELAY, [this] {
    Sounds::Play("dropMetal4", 1, false);
    if (Slider* d = Live(door, *this, "door")) {
      // The door can be dragged only after the delay, starting from DOOR_START.
      d->Enable(true);
      d->SetPosition(DOOR_START);
    }
  });
}

void TreeDoorView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                         const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  Slider* d = door.get();
  // Waits for the door to rest at snap position 1; snapping back to another position leaves it
  // free to be slid again.
  if (!d || component != d || evt != CE::Snap || d->snapIndex != 1) return;
  // Fixes the door in its open position before the tap that leads to the lock puzzle is enabled.
  d->Enable(false);
  if (Touchable* t = Live(doorTap, *this, "doorTap")) t->Enable(true);
  EventManager::FireViewEvent(VE::LEVEL11_TREE_DOOR_OPENED, this);
}

}  // namespace mw
