/*
 * Runs a sliding-block lock and the egg trade behind its door. On a press a slider casts rays to
 * find its free range; while held, update() turns the finger into a target and eases the object
 * towards it. Letting go of a horizontal slider makes the view check them all, and the door opens
 * once each is unlocked. After that, eggs tapped into the tree add up until the platform goes down
 * and comes back with an item; taking that item starts the next, dearer round.
 */
#include "game/levels/level12/bird_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/input/collider.h"
#include "engine/input/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "game/audio/sounds.h"
#include "game/scene/level.h"
#include "game/scene/motion_input.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using VE = EventManager::ViewEventType;

namespace {

// Depth of the finger point in front of the camera.
constexpr float kFingerDepth = 10;

// Asked only when a press begins, so a drag already under way goes on if a cutscene starts.
bool Refused(const eng::World& world) {
  return LevelPointerOverHud(world) || (Level::instance && Level::instance->inCutScene);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// BirdTreeSliderBase

void BirdTreeSliderBase::describe(eng::Fields& f) {
  f.field("layerMask", &BirdTreeSliderBase::layerMask).field("smoothing", &BirdTreeSliderBase::smoothing);
}

// Without this the first update() would ease the object away from where the scene placed it.
void BirdTreeSliderBase::awake() { targetPosition = object().position(); }

// Walks up the parents, so a collider on a child of a listed object blocks as well.
bool BirdTreeSliderBase::IsBlocker(const eng::Object* o) const {
  for (; o; o = o->parent())
    for (const auto& m : layerMask)
      if (m.get() == o) return true;
  return false;
}

// Takes the first accepted hit in the order raycastAll returns them, skipping the slider's own
// collider. A blocker farther than RAY_LENGTH counts as none, and *hit is written only when the
// result is true.
bool BirdTreeSliderBase::CastRay(eng::Vec2 origin, eng::Vec2 direction, eng::Vec2* hit) const {
  for (const eng::RaycastHit& h : eng::raycastAll(world(), origin, direction, RAY_LENGTH)) {
    if (!h.collider || &h.collider->object() == &object() || !IsBlocker(&h.collider->object())) continue;
    *hit = h.point;
    return true;
  }
  return false;
}

eng::Vec3 BirdTreeSliderBase::Finger() const { return FingerWorld(world(), kFingerDepth); }

void BirdTreeSliderBase::update() {
  // The release always comes back to the part it went down on, which ends the drag.
  if (dragging) Follow(Finger());
  eng::Vec3 now = object().position();
  eng::Vec3 next = eng::smoothDamp(now, targetPosition, velocity, smoothing, eng::kNoSpeedLimit, world().deltaTime());
  // Only x and y are compared, so a slider at rest is not written again every frame.
  if (next.x != now.x || next.y != now.y) object().setPosition(next);
}

// ---------------------------------------------------------------------------------------------------------
// BirdTreeHorizontalSlider

void BirdTreeHorizontalSlider::describe(eng::Fields& f) {
  BirdTreeSliderBase::describe(f);
  f.field("main", &BirdTreeHorizontalSlider::main)
      .field("raycastOffset", &BirdTreeHorizontalSlider::raycastOffset)
      .field("unlockedMin", &BirdTreeHorizontalSlider::unlockedMin)
      .field("unlockedMax", &BirdTreeHorizontalSlider::unlockedMax)
      .field("isUnlocked", &BirdTreeHorizontalSlider::isUnlocked);
}

// Works in world space from the current position, and only on a press: blockers that move during
// the drag are not noticed. With a hit at x = -2 and a raycastOffset of 0.5, minX is -1.5.
void BirdTreeHorizontalSlider::ComputeRange() {
  eng::Vec2 p = object().position().xy();
  eng::Vec2 hit;
  minX = CastRay(p, {-1, 0}, &hit) ? hit.x + raycastOffset : FREE_MIN_X;
  maxX = CastRay(p, {1, 0}, &hit) ? hit.x - raycastOffset : FREE_MAX_X;
}

void BirdTreeHorizontalSlider::onTouchDown() {
  if (!isEnabled || Refused(world())) return;
  ComputeRange();
  eng::Vec3 finger = Finger();
  screenPoint = WorldToScreenPoint(world(), object().position());
  // Keeps the gap between finger and centre, so the slider doesn't jump to the finger when
  // grabbed.
  offset = {object().position().x - finger.x, 0, 0};
  // onTouchUp judges targetX, so it must be valid even if the press ends before any Follow().
  targetX = object().position().x;
  dragging = true;
}

void BirdTreeHorizontalSlider::Follow(eng::Vec3 finger) {
  if (!isEnabled) {
    dragging = false;
    return;
  }
  // In a tight gap the two insets can cross: hits at 0 and 1 with an offset of 0.6 give minX 0.6
  // and maxX 0.4. std::clamp needs its bounds in order, hence the min and max.
  targetX = std::clamp(finger.x + offset.x, std::min(minX, maxX), std::max(minX, maxX));
  targetPosition = {targetX, object().position().y, object().position().z};
}

void BirdTreeHorizontalSlider::onTouchUp() {
  if (!isEnabled || !dragging) return;
  dragging = false;
  // Tests the target and not the eased position, which may still lag behind. Unlocked means
  // strictly outside the span from unlockedMin to unlockedMax, so sliding back inside locks it
  // again.
  isUnlocked = targetX < unlockedMin || targetX > unlockedMax;
  if (BirdTreeView* v = main.get()) v->CheckIfUnlocked();
  Sounds::Play("Woosh", 0.6f, true);
}

// ---------------------------------------------------------------------------------------------------------
// BirdTreeVerticalSlider

void BirdTreeVerticalSlider::describe(eng::Fields& f) {
  BirdTreeSliderBase::describe(f);
  f.field("connectedBlocker", &BirdTreeVerticalSlider::connectedBlocker)
      .field("minYDefault", &BirdTreeVerticalSlider::minYDefault)
      .field("maxYDefault", &BirdTreeVerticalSlider::maxYDefault)
      .field("raycastOffsetUp", &BirdTreeVerticalSlider::raycastOffsetUp)
      .field("raycastOffsetDown", &BirdTreeVerticalSlider::raycastOffsetDown);
}

// The rays start raycastOffsetDown below and raycastOffsetUp above the centre, and the same insets
// are taken off the hits. The blocker corrections apply only with a connectedBlocker and a hit
// below.
void BirdTreeVerticalSlider::ComputeRange() {
  eng::Vec2 p = object().position().xy();
  eng::Vec2 down, up;
  bool downHit = CastRay({p.x, p.y - raycastOffsetDown}, {0, -1}, &down);
  bool upHit = CastRay({p.x, p.y + raycastOffsetUp}, {0, 1}, &up);
  minY = downHit ? down.y + raycastOffsetDown : minYDefault;
  maxY = upHit ? up.y - raycastOffsetUp : maxYDefault;
  if (!downHit || !connectedBlocker.get()) return;
  float d = p.y - down.y;
  // d runs from the centre to the hit. With raycastOffsetUp at 1, a d of 4 passes the limit of 3
  // and raises minY by BLOCKER_LENGTH.
  if (d > 3 * raycastOffsetUp)
    minY += BLOCKER_LENGTH;  // the blocker hanging below the peg meets the hit first
  else if (d > raycastOffsetUp && d < BLOCKER_SEAT)
    maxY = p.y;  // the blocker is seated: the peg cannot rise off it
}

void BirdTreeVerticalSlider::onTouchDown() {
  if (Refused(world())) return;
  ComputeRange();
  eng::Vec3 finger = Finger();
  screenPoint = WorldToScreenPoint(world(), object().position());
  offset = {0, object().position().y - finger.y, 0};
  dragging = true;
}

void BirdTreeVerticalSlider::Follow(eng::Vec3 finger) {
  float y = std::clamp(finger.y + offset.y, std::min(minY, maxY), std::max(minY, maxY));
  // Only y follows the finger; x and z are taken from where the peg is now.
  targetPosition = {object().position().x, y, object().position().z};
}

void BirdTreeVerticalSlider::onTouchUp() {
  if (!dragging) return;
  dragging = false;
  Sounds::Play("Woosh", 0.6f, true);
}

// ---------------------------------------------------------------------------------------------------------
// BirdTreeView

void BirdTreeView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("horizontalSliders", &BirdTreeView::horizontalSliders)
      .required("doorClosed", &BirdTreeView::doorClosed)
      .required("doorOpen", &BirdTreeView::doorOpen)
      .field("doorShade", &BirdTreeView::doorShade)
      .required("eggsTap", &BirdTreeView::eggsTap)
      .required("platform", &BirdTreeView::platform)
      .required("eggsPlaced", &BirdTreeView::eggsPlaced)
      .required("itemsToGive", &BirdTreeView::itemsToGive);
}

void BirdTreeView::Init() {
  Puzzle::Init();
  for (auto& s : horizontalSliders)
    if (BirdTreeHorizontalSlider* b = s.get()) b->main = this;
  if (Touchable* t = eggsTap.get()) t->Enable(false);
  if (eng::Object* p = platform.get()) platformPosCache = p->localPosition();
  eggRest_.clear();
  // eggRest_ gets an entry even for a missing egg, so its indices stay in step with eggsPlaced.
  for (auto& e : eggsPlaced) {
    eng::Object* egg = e.get();
    eggRest_.push_back(egg ? egg->localPosition() : eng::Vec3{});
    Utils::Show(egg, false);
  }
  for (auto& i : itemsToGive)
    if (Touchable* t = i.get()) {
      t->Enable(false);
      Utils::Show(&t->object(), false);
    }
  if (eng::Object* open = doorOpen.get()) Utils::FadeTo(open, 0, 0.1f);
}

// All sliders must be unlocked at the same moment; empty references are skipped.
void BirdTreeView::CheckIfUnlocked() {
  if (doorOpened) return;
  for (auto& s : horizontalSliders)
    if (BirdTreeHorizontalSlider* b = s.get(); b && !b->isUnlocked) return;
  OpenDoor();
}

// Reached from the last slider's release or from SkipPuzzle(); doorOpened makes a second call do
// nothing.
void BirdTreeView::OpenDoor() {
  if (doorOpened) return;
  doorOpened = true;
  for (auto& s : horizontalSliders)
    if (BirdTreeHorizontalSlider* b = s.get()) {
      b->Enable(false);
      // onTouchUp ignores a disabled slider, so a drag in progress has to be ended here.
      b->dragging = false;
    }
  if (Touchable* t = eggsTap.get()) t->Enable(true);
  Utils::Show(doorOpen.get(), true);
  Sounds::Play("creakWeak", 1, false);
  Utils::FadeTo(doorOpen.get(), 1, DOOR_FADE_TIME);
  Utils::FadeTo(doorClosed.get(), 0, DOOR_FADE_TIME);
  Utils::FadeTo(doorShade.get(), 0, DOOR_FADE_TIME);
  // The puzzle counts as complete once the door opens, before any egg is traded.
  Puzzle::OnComplete();
  world().scheduler().invoke(this, "HideDoor", DOOR_FADE_TIME, [this] { Utils::Show(doorClosed.get(), false); });
}

void BirdTreeView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  OpenDoor();
}

// Only the front item of itemsToGive is listened to, as it is the one on offer.
void BirdTreeView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component == eggsTap.get() && evt == CE::ActionComplete) {
    PlaceEgg();
  } else if (evt == CE::Action && !itemsToGive.empty() && component == itemsToGive.front().get()) {
    world().scheduler().invoke(this, "ItemTaken", TAKE_DELAY, [this] { ItemTaken(); });
  }
}

void BirdTreeView::PlaceEgg() {
  if (eggCount >= static_cast<int>(eggsPlaced.size())) return;
  int index = eggCount;
  if (eng::Object* egg = eggsPlaced[index].get()) {
    eng::Vec3 rest = eggRest_[index];
    eng::Vec3 from = rest;
    if (eng::Object* drop = egg->find("dropPos")) from = rest + drop->localPosition();
    egg->setLocalPosition(from);
    Utils::Show(egg, true);
    // The count is read on landing, after ++eggCount below. If two eggs are needed and both are in
    // the air, the first landing already sees 2 and starts the trade; busy stops the second from
    // starting another.
    Utils::MoveLocal(egg, rest, DROP_TIME, eng::Ease::OutQuad).onComplete([this] {
      if (eggCount == eggsForNextItem && !busy) StartTrade();
    });
  }
  ++eggCount;
  if (eggCount >= eggsForNextItem)
    if (Touchable* t = eggsTap.get()) t->Enable(false);
  EventManager::FireViewEvent(VE::LEVEL12_EGG_PLACED_IN_TREE, this);
}

void BirdTreeView::StartTrade() {
  eng::Object* p = platform.get();
  if (!p || itemsToGive.empty()) return;
  busy = true;
  eng::Vec3 down = platformPosCache;
  if (eng::Object* d = p->find("downPos")) down = platformPosCache + d->localPosition();
  // The counter is shared because it must outlive this call. With PRESS_COUNT at 3 the sound plays
  // at 0, 1 and 2 intervals, then the repeat cancels itself.
  auto presses = std::make_shared<int>(0);
  world().scheduler().invokeRepeating(this, "Press", 0, PRESS_INTERVAL, [this, presses] {
    Sounds::Play("MachinePressLight", 1, false);
    if (++*presses >= PRESS_COUNT) world().scheduler().cancel(this, "Press");
  });
  Utils::MoveLocal(p, down, PLATFORM_TIME, eng::Ease::InOutQuad, PLATFORM_DELAY).onComplete([this] { GiveItem(); });
  EventManager::FireViewEvent(VE::LEVEL12_TREE_ITEM_GIVEN, this);
}

// Runs at the bottom of the platform's ride, where the eggs are swapped for the item. The item
// can't be tapped until the platform is back up, and the weak reference covers it vanishing on the
// way.
void BirdTreeView::GiveItem() {
  for (auto& e : eggsPlaced) Utils::Show(e.get(), false);
  Touchable* item = itemsToGive.empty() ? nullptr : itemsToGive.front().get();
  if (item) {
    Utils::Show(&item->object(), true);
    item->Enable(false);
  }
  // Can be cleared before the platform is back, since PlaceEgg() turned the egg tap off and
  // ItemTaken() turns it on again.
  busy = false;
  eng::Weak<Touchable> given(item);
  Utils::MoveLocal(platform.get(), platformPosCache, PLATFORM_TIME, eng::Ease::InOutQuad, PLATFORM_DELAY)
      .onComplete([given] {
        if (Touchable* t = given.get()) t->Enable(true);
      });
}

void BirdTreeView::ItemTaken() {
  if (itemsToGive.empty()) return;
  itemsToGive.erase(itemsToGive.begin());
  // Drop entries whose item has gone some other way.
  if (itemsToGive.empty()) return;
  // The next round fills the eggs from index 0 again and costs one more: after a round of 2 eggs,
  // the next needs 3. Once no items are left, the return above keeps the egg tap off.
  eggCount = 0;
  ++eggsForNextItem;
  if (Touchable* t = eggsTap.get()) t->Enable(true);
}

}  // namespace mw
