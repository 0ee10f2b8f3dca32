/*
 * Drives the views around the nest: a dial that unlocks a cage, an egg opened in stages, and a
 * wide view that mirrors progress made elsewhere. The views do not call one another; they fire
 * view events, and BigNestView turns its lock and shows eggs and items from the ones it receives.
 * Within a view, finishing one step enables the touchable for the next, so the enabled flags carry
 * the order of play. Init sets the starting look and has to run before such events are handled.
 */
#include "game/levels/level12/nest_views.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/hints/hints.h"
#include "game/levels/level12/glider_views.h"
#include "game/scene/character.h"
#include "game/scene/level.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using VE = EventManager::ViewEventType;

// ---------------------------------------------------------------------------------------------------------
// BigNestView

void BigNestView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("doorLock", &BigNestView::doorLock)
      .required("eggsPlacedInTree", &BigNestView::eggsPlacedInTree)
      .required("itemsToGiveTree", &BigNestView::itemsToGiveTree);
}

void BigNestView::Init() {
  View::Init();
  for (auto& e : eggsPlacedInTree) Utils::Show(e.get(), false);
  for (auto& i : itemsToGiveTree) Utils::Show(i.get(), false);
}

void BigNestView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL12_UPDATE_LOCK:
      // The angle is computed from the state sent and not added to the present one, so a repeated
      // event does no harm.
      if (eng::Object* lock = doorLock.get()) lock->setLocalRotation(LOCK_STEP * static_cast<float>(data.AsInt()));
      break;
    case VE::LEVEL12_EGG_PLACED_IN_TREE:
      // eggsShown_ is both the number of eggs visible and the index of the next one; eggs beyond
      // the end of the list are ignored.
      if (eggsShown_ < static_cast<int>(eggsPlacedInTree.size()))
        Utils::Show(eggsPlacedInTree[eggsShown_++].get(), true);
      break;
    case VE::LEVEL12_TREE_ITEM_GIVEN:
      // A trade uses up the eggs on show, so counting begins again at the first picture for the
      // next trade.
      for (auto& e : eggsPlacedInTree) Utils::Show(e.get(), false);
      eggsShown_ = 0;
      if (!itemsToGiveTree.empty()) {
        Utils::Show(itemsToGiveTree.front().get(), true);
        // Removing the entry makes the following trade show the next item, while the one just
        // shown stays visible. Once the list is empty, a trade only clears the eggs.
        itemsToGiveTree.erase(itemsToGiveTree.begin());
      }
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------------------
// BirdmanView

void BirdmanView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("birdman", &BirdmanView::birdman).field("chickEggBroken", &BirdmanView::chickEggBroken);
}

void BirdmanView::Init() {
  View::Init();
  if (eng::Object* broken = chickEggBroken.get()) Utils::SetAlpha(*broken, 0);
}

bool BirdmanView::onMessage(std::string_view message) {
  // Messages other than THANKS go to the base view. THANKS counts as handled even when there is no
  // character to speak.
  if (message != THANKS) return View::onMessage(message);
  if (Character* c = birdman.get()) {
    c->SetState(1);
    c->Say();
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// BirdCageView

void BirdCageView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("cageLock", &BirdCageView::cageLock)
      .required("cellDoor", &BirdCageView::cellDoor)
      .required("eggTap", &BirdCageView::eggTap)
      .field("mapPiece", &BirdCageView::mapPiece)
      .required("doorOpen", &BirdCageView::doorOpen)
      .field("cageLockSprite", &BirdCageView::cageLockSprite);
}

void BirdCageView::Init() {
  View::Init();
  state = START_STATE;
  if (Touchable* t = eggTap.get()) t->Enable(false);
  // The door follows the dial from the start, in case START_STATE is itself an opening position.
  if (Touchable* t = cellDoor.get()) t->Enable(Opens(state));
  if (Touchable* t = mapPiece.get()) t->Enable(false);
  if (eng::Object* o = doorOpen.get()) Utils::SetAlpha(*o, 0);
  if (Touchable* dial = cageLock.get()) dial->object().setLocalRotation(STEP * static_cast<float>(state));
  // Sends the starting state so that the small lock in the nest view shows the same position as
  // this dial.
  EventManager::FireViewEvent(VE::LEVEL12_UPDATE_LOCK, this, state);
}

void BirdCageView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Action) return;
  if (component == cageLock.get())
    TurnDial();
  else if (component == cellDoor.get())
    OpenCage();
}

void BirdCageView::TurnDial() {
  Touchable* dial = cageLock.get();
  // A tap during a turn is dropped; otherwise state would run ahead of the dial, and the reset at
  // the end of the turn could hit a later move.
  if (!dial || turning) return;
  Sounds::Play("UIClick", 1, true);
  // state may reach STATES for the length of one turn. The dial then carries on in the same
  // direction instead of spinning back, and the completion callback sets both state and angle to
  // 0. Opens and the lock event see the value STATES during that turn.
  ++state;
  bool open = Opens(state);
  if (Touchable* door = cellDoor.get()) {
    door->Enable(open);
    Level* lvl = Level::instance;
    // The hint on show may point at the door that this turn has just shut. The list is rebuilt and
    // the hint replaced, or it would send the player to a door that cannot be used.
    if (!open && lvl && lvl->hint && lvl->hint->component.get() == door) {
      Hints::UpdateHintsList();
      lvl->DeactivateHint();
      lvl->UpdateHint();
    }
  }
  // While the door can be opened, the dial is no longer offered as a hint.
  dial->hintEnabled = !open;
  turning = true;
  Utils::RotateLocal(&dial->object(), STEP * static_cast<float>(state), TURN_TIME)
      .setEase(eng::Ease::OutBack)
      .onComplete([this] {
        turning = false;
        if (state >= STATES) {
          state = 0;
          if (Touchable* d = cageLock.get()) d->object().setLocalRotation(0);
        }
      });
  EventManager::FireViewEvent(VE::LEVEL12_UPDATE_LOCK, this, state);
}

void BirdCageView::OpenCage() {
  if (Touchable* t = eggTap.get()) t->Enable(true);
  // With the dial off, the lock can no longer be turned away from its open position.
  if (Touchable* t = cageLock.get()) t->Enable(false);
  Level* lvl = level ? level : Level::instance;
  // The map piece is offered only if the level reports it as not yet collected; with no level to
  // ask, it stays off.
  if (Touchable* piece = mapPiece.get(); piece && lvl && !lvl->IsMapPieceCollected()) piece->Enable(true);
  Utils::FadeShown(doorOpen.get(), 1, OPEN_TIME);
  Utils::FadeShown(cageLockSprite.get(), 0, OPEN_TIME);
  EventManager::FireViewEvent(VE::LEVEL12_BIRDCAGE_OPEN, this);
}

void BirdCageView::Close() {
  View::Close();
  // Once nothing is left to touch, closing the view also switches it off for good as far as this
  // class is concerned.
  if (AllTouchablesDone(*this)) Enable(false);
}

// ---------------------------------------------------------------------------------------------------------
// EasterEggView

void EasterEggView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("eggRipSlider", &EasterEggView::eggRipSlider)
      .required("eggTap", &EasterEggView::eggTap)
      .required("eggCap", &EasterEggView::eggCap)
      .required("eggPickupTap", &EasterEggView::eggPickupTap)
      .required("states", &EasterEggView::states);
}

void EasterEggView::Init() {
  View::Init();
  // These three come alive one after another: eggTap after the foil is torn, eggCap after the
  // second break, eggPickupTap after the cap is off.
  for (auto* t : {eggTap.get(), eggCap.get(), eggPickupTap.get()})
    if (t) t->Enable(false);
  // Entry 0 is the unbroken egg and stays visible; later entries are shown as the egg breaks.
  for (size_t i = 1; i < states.size(); ++i) Utils::Show(states[i].get(), false);
}

void EasterEggView::update() {
  View::update();
  Slider* s = eggRipSlider.get();
  // Scaling only during a drag leaves the size alone afterwards, so the reset on an early release
  // is not overwritten in the next frame.
  if (!s || !s->dragging) return;
  float k = TEAR_SCALE + TEAR_GROWTH * s->progress;
  s->object().setLocalScale({k, k, 1});
}

void EasterEggView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  // This may be null, but component is not, so the comparisons below fail before slider is used.
  Slider* slider = eggRipSlider.get();
  if (component == slider && evt == CE::Snap && slider->snapIndex == 0) {
    // Let go too early: the strip springs back flat against the foil.
    slider->object().setLocalScale({1, 1, 1});
  } else if (component == slider && evt == CE::Snap && slider->snapIndex == 1) {
    if (Touchable* t = eggTap.get()) t->Enable(true);
    // The strip is torn off completely and cannot be dragged back.
    slider->Enable(false);
    EventManager::FireViewEvent(VE::LEVEL12_EGG_RIPPED, this);
  } else if (component == eggTap.get() && evt == CE::Action && breaks < 2) {
    // With three states, the first tap fades out entry 0 and shows entry 1, and the second fades
    // out 1 and shows 2. With fewer states the picture stays, but the count and the events still
    // go on.
    ++breaks;
    if (breaks < static_cast<int>(states.size())) {
      Utils::FadeTo(states[breaks - 1].get(), 0, BREAK_FADE);
      Utils::Show(states[breaks].get(), true);
    }
    if (breaks == 1) {
      EventManager::FireViewEvent(VE::LEVEL12_EGG_BROKEN1, this);
    } else {
      // eggTap is not null here, because it was just matched against the component that sent the
      // event.
      eggTap->Enable(false);
      if (Touchable* cap = eggCap.get()) cap->Enable(true);
      EventManager::FireViewEvent(VE::LEVEL12_EGG_BROKEN2, this);
    }
  } else if (component == eggCap.get() && evt == CE::Action) {
    if (Touchable* t = eggPickupTap.get()) t->Enable(true);
    EventManager::FireViewEvent(VE::LEVEL12_EGG_COVER_OFF, this);
  }
}

// ---------------------------------------------------------------------------------------------------------
// NestView

void NestView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  // Taking the egg is all this view is for, so it switches itself off at once and does not wait
  // for the action to complete.
  if (component && component->componentId == EGG && evt == CE::Action) Enable(false);
}

}  // namespace mw
