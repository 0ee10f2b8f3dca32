/*
 * Runs a sliding puzzle in which two pairs of diamonds trade sides through one empty slot. Filling
 * the last socket wakes the lock, and a timed sequence then frees the diamonds for touch. A
 * touched diamond reports to the view, which checks the move against the position fields and
 * emptySlot, updates both at once and lets the picture glide after; the end of the glide tests for
 * a solved row or a dead end. Init must run first, as it reads the slot coordinates from where the
 * diamonds stand.
 */
#include "game/levels/level08/diamond_lock_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/motion_input.h"
#include "game/scene/scene_ref.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

void Diamond::describe(eng::Fields& f) {
  f.field("type", &Diamond::type).field("position", &Diamond::position).field("busy", &Diamond::busy);
}

void Diamond::onTouchDown() {
  if (busy || LevelPointerOverHud(world())) return;
  Sounds::Play("ClickDistinct", 1, true);
  if (main) main->OnUpdate(this);
}

void DiamondLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("targets", &DiamondLockView::targets)
      .field("blueArrow", &DiamondLockView::blueArrow)
      .field("yellowArrow", &DiamondLockView::yellowArrow)
      .field("emptySlotSprite", &DiamondLockView::emptySlotSprite)
      .field("blueIndicator", &DiamondLockView::blueIndicator)
      .field("goldIndicator", &DiamondLockView::goldIndicator)
      .required("resetTouch", &DiamondLockView::resetTouch)
      .required("diamonds", &DiamondLockView::diamonds);
}

void DiamondLockView::Init() {
  Puzzle::Init();
  for (size_t i = 0; i < diamonds.size(); ++i) {
    Diamond* d = diamonds[i];
    if (!d) continue;
    d->main = this;
    // The start slot replaces any position loaded from the scene data. Array indices 0 and 1
    // (Right) give slots 0 and 1, and indices 2 and 3 (Left) give slots 3 and 4.
    d->position = StartSlot(*d, static_cast<int>(i));
    if (d->position >= 0 && d->position < SLOTS) slots[d->position] = d->object().localPosition().x;
  }
  // No diamond starts in the middle, so its x cannot be read from one and comes from a constant.
  slots[2] = MIDDLE_SLOT_X;
  emptySlot = 2;
}

void DiamondLockView::Close() {
  Puzzle::Close();
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL8_UPDATE_DIAMOND_POSITIONS, this, Value(&diamonds));
}

void DiamondLockView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                            const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != BaseComponent::ComponentEventType::Action) return;
  if (component->componentId == DIAMOND_TARGET)
    SocketFilled();
  else if (component->componentId == RESET_BUTTON)
    Reset();
}

void DiamondLockView::SocketFilled() {
  if (Inventory::instance) Inventory::instance->DeselectItem();
  Value::List flags;
  bool all = true;
  for (size_t i = 0; i < activeDiamonds.size(); ++i) {
    Touchable* t = i < targets.size() ? targets[i].get() : nullptr;
    // A socket counts as filled when its touch target is switched off or missing. All four are
    // read again on each call, so the order of filling does not matter.
    activeDiamonds[i] = t == nullptr || !t->isEnabled;
    all = all && activeDiamonds[i];
    flags.emplace_back(activeDiamonds[i]);
  }
  if (all) Wake();
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL8_UPDATE_DIAMONDS, this, Value(flags));
}

void DiamondLockView::Wake() {
  if (GlowEffect* g = blueIndicator.get()) g->Play();
  if (GlowEffect* g = goldIndicator.get()) g->Play();
  Utils::FadeShown(emptySlotSprite.get(), 1, FADE_TIME, WAKE_FADE_DELAY).onStart([] { Sounds::Play("popNail", 1); });
  eng::Scheduler& s = world().scheduler();
  // Times count from the wake: the empty slot starts to fade in at 0.5 s, the glows stop at 2 s,
  // and the colours switch at 2.5 s, which is when the diamonds begin to take touches.
  s.invoke(this, "StopGlows", GLOW_STOP_DELAY, [this] {
    if (GlowEffect* g = blueIndicator.get()) g->Stop();
    if (GlowEffect* g = goldIndicator.get()) g->Stop();
  });
  s.invoke(this, "SwitchColours", COLOURS_SWITCH_DELAY, [this] { SwitchColours(); });
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL8_LOCK_READY, this);
}

void DiamondLockView::SwitchColours() {
  if (Touchable* r = resetTouch.get()) r->Enable(true);
  GlowEffect* blue = blueIndicator.get();
  GlowEffect* gold = goldIndicator.get();
  if (blue && gold) {
    eng::Vec3 b = blue->object().localPosition();
    // The two glows trade places, so the first position is saved before it is overwritten.
    blue->object().setLocalPosition(gold->object().localPosition());
    gold->object().setLocalPosition(b);
  }
  for (GlowEffect* g : {blue, gold})
    if (g) Utils::FadeShown(&g->object(), g->maxAlpha, FADE_TIME);
  if (Touchable* r = resetTouch.get()) Utils::FadeShown(&r->object(), 1, FADE_TIME);
  Utils::FadeShown(blueArrow.get(), 1, FADE_TIME);
  Utils::FadeShown(yellowArrow.get(), 1, FADE_TIME);
  for (Diamond* d : diamonds)
    if (d) d->busy = false;
  canSkip = true;
}

bool DiamondLockView::CanMove(const Diamond& d) const {
  int p = d.position;
  // Right diamonds only go to higher slots and Left ones only to lower. With slot 2 empty at the
  // start, the Right diamond in 1 can step, the one in 0 can jump over it, and 3 and 4 mirror
  // this. The colour of the diamond jumped over does not matter.
  if (d.type == Diamond::DiamondType::Right)
    return (p + 1 < SLOTS && emptySlot == p + 1) || (p + 2 < SLOTS && emptySlot == p + 2);
  return (p - 1 >= 0 && emptySlot == p - 1) || (p - 2 >= 0 && emptySlot == p - 2);
}

bool DiamondLockView::AnyMove() const {
  for (const Diamond* d : diamonds)
    if (d && CanMove(*d)) return true;
  return false;
}

bool DiamondLockView::IsSolved() const {
  for (const Diamond* d : diamonds) {
    if (!d) return false;
    bool left = d->type == Diamond::DiamondType::Left;
    // Left diamonds must be in slots 0 and 1, Right ones in 3 and 4; the order within a pair is
    // free.
    if (left && d->position > 1) return false;
    if (!left && d->position < 3) return false;
  }
  return !diamonds.empty();
}

void DiamondLockView::OnUpdate(IPuzzlePart* part) {
  auto* d = dynamic_cast<Diamond*>(part);
  if (!d || isComplete || !CanMove(*d)) return;
  int from = d->position;
  Place(*d, emptySlot, true);
  // The slot just left becomes the empty one: a Right diamond moving from 1 to 2 leaves emptySlot
  // at 1. It is set after Place, which still needs the old value.
  emptySlot = from;
}

void DiamondLockView::Place(Diamond& d, int slot, bool glide) {
  // Stored before the glide, so a touch on another diamond during the motion is judged by the new
  // row.
  d.position = slot;
  eng::Object* o = &d.object();
  // Ends an earlier glide, which would otherwise compete with this move for the same position.
  world().tweens().killTarget(o);
  eng::Vec3 p = o->localPosition();
  if (!glide) {
    o->setLocalPosition({slots[slot], p.y, p.z});
    return;
  }
  eng::Weak<DiamondLockView> self(this);
  Utils::MoveLocal(o, {slots[slot], p.y, p.z}, MOVE_TIME, eng::Ease::OutCubic).onComplete([self] {
    if (DiamondLockView* v = self.get()) v->Check();
  });
}

void DiamondLockView::Check() {
  if (isComplete) return;
  if (IsSolved()) {
    OnComplete();
    return;
  }
  // Two moves can be enough to get stuck: Right from 1 to 2, then Right from 0 to 1. Slot 0 is
  // then empty, and the Left diamonds in 3 and 4 are too far away to reach it.
  if (!AnyMove())
    if (Touchable* r = resetTouch.get()) r->hintEnabled = true;
}

void DiamondLockView::Reset() {
  Sounds::Play("blockedRotation", 0.5f, true);
  eng::Vec3 first = !diamonds.empty() && diamonds[0] ? diamonds[0]->object().localPosition() : eng::Vec3{};
  for (size_t i = 0; i < diamonds.size(); ++i) {
    Diamond* d = diamonds[i];
    if (!d) continue;
    world().tweens().killTarget(&d->object());
    d->position = StartSlot(*d, static_cast<int>(i));
    // Only x differs between slots, so the whole row takes y and z from the first diamond.
    d->object().setLocalPosition({slots[d->position], first.y, first.z});
  }
  emptySlot = 2;
  Touchable* r = resetTouch.get();
  if (!r) return;
  r->hintEnabled = false;
  eng::Object* button = &r->object();
  // Read before the press animation shrinks the button, so that the second half can bring it back
  // to full size.
  eng::Vec3 size = button->localScale();
  eng::Weak<DiamondLockView> self(this);
  Utils::ScaleTo(button, {0.8f * size.x, 0.8f * size.y, size.z}, RESET_PRESS_TIME, eng::Ease::OutQuad)
      .onComplete([self, button, size] {
        Utils::ScaleTo(button, size, RESET_PRESS_TIME, eng::Ease::OutQuad).onComplete([self] {
          DiamondLockView* v = self.get();
          // The lock may have been completed during the animation, and the button must then stay
          // off.
          if (v && !v->isComplete)
            if (Touchable* t = v->resetTouch.get()) t->Enable(true);
        });
      });
}

void DiamondLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  if (Touchable* r = resetTouch.get()) r->Enable(false);
  for (size_t i = 0; i < diamonds.size(); ++i) {
    Diamond* d = diamonds[i];
    if (!d) continue;
    int index = static_cast<int>(i);
    // Right diamonds at indices 0 and 1 go to slots 3 and 4, and Left ones at 2 and 3 go to slots
    // 1 and 0. Without a glide Place does not call Check, so it is called once below, when the row
    // is complete.
    Place(*d, d->type == Diamond::DiamondType::Right ? index + 3 : 3 - index, false);
  }
  emptySlot = 2;
  Check();
}

}  // namespace mw
