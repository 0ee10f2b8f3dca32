/*
 * Measures how far the detector's sensing point is from the buried mark on each update of a
 * search, and turns the distance into lamp signals or the find. Collecting the detector unlocks
 * the search, Open raises the detector and Close parks it. MarkFound ends the search for good and,
 * after a fade, enables the mark; the mark's completed action leads to Dig, which shows the hole
 * and the coin and fires LEVEL7_HOLE_DUG. Taking the coin then disables the view.
 */
#include "game/levels/level07/metal_detector_view.h"

#include <algorithm>

#include "engine/hud/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/app/game.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/draggable.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;

namespace {

// The HUD canvas the bar lives on, where items fly from.
const eng::Canvas* BarCanvas() {
  // The result is null when there is neither a game canvas nor an inventory.
  if (Game::instance && Game::instance->uiCanvas) return Game::instance->uiCanvas;
  return Inventory::instance ? Inventory::instance->object().getComponentInParent<eng::Canvas>() : nullptr;
}

}  // namespace

void MetalDetectorView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("metalDetector", &MetalDetectorView::metalDetector)
      .required("detectorRange", &MetalDetectorView::detectorRange)
      .required("hole", &MetalDetectorView::hole)
      .required("mark", &MetalDetectorView::mark)
      .required("coin", &MetalDetectorView::coin)
      .required("background", &MetalDetectorView::background)
      .required("redLamp", &MetalDetectorView::redLamp)
      .required("yellowLamp", &MetalDetectorView::yellowLamp)
      .required("greenLamp", &MetalDetectorView::greenLamp)
      .field("redGlow", &MetalDetectorView::redGlow)
      .field("greenGlow", &MetalDetectorView::greenGlow)
      .field("yellowGlow", &MetalDetectorView::yellowGlow)
      .field("endPosition", &MetalDetectorView::endPosition)
      .field("detectorUpY", &MetalDetectorView::detectorUpY)
      .field("detectorDownY", &MetalDetectorView::detectorDownY);
}

float MetalDetectorView::BlinkTime(float distance) {
  // The clamp holds the time between 0.05 and 0.6 s: a distance of 3.75 gives 0.05 + 0.55 * 0.5 =
  // 0.325, and 7.5 or more gives 0.6.
  return FASTEST_BLINK + BLINK_SPAN * std::clamp(distance / BLINK_RANGE, 0.0f, 1.0f);
}

void MetalDetectorView::Init() {
  Puzzle::Init();
  // Nothing to skip, and no sand worth dragging, until there is a detector to search with.
  canSkip = detectorCollected;
  if (Draggable* sand = background.get()) sand->hasHint = detectorCollected;
  if (eng::Object* d = metalDetector.get()) Utils::SetLocalXY(d, {d->localPosition().x, detectorDownY});
}

void MetalDetectorView::Open(int source) {
  Puzzle::Open(source);
  if (!Searching()) return;
  if (eng::Object* d = metalDetector.get())
    Utils::MoveLocalXY(d, {d->localPosition().x, detectorUpY}, DETECTOR_UP_TIME, eng::Ease::OutCubic);
}

void MetalDetectorView::Close() {
  Puzzle::Close();
  // After the find, the detector's delayed descent is left to run.
  if (!Searching()) return;
  if (eng::Object* d = metalDetector.get()) {
    // A rise still running would pull the detector back up after it has been put down.
    world().tweens().killTarget(d);
    Utils::SetLocalXY(d, {d->localPosition().x, detectorDownY});
  }
}

void MetalDetectorView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  Puzzle::HandleInventoryEvent(type, item);
  if (type != EventManager::InventoryEventType::Collect || !item || item->type != DETECTOR || detectorCollected) return;
  detectorCollected = true;
  canSkip = !found_;
  if (Draggable* sand = background.get()) sand->hasHint = !found_;
}

void MetalDetectorView::update() {
  if (!Searching() || !background.get()) return;
  eng::Object* range = detectorRange.get();
  BaseComponent* m = mark.get();
  if (!range || !m) return;
  eng::Vec3 a = range->position(), b = m->object().position();
  // Only x and y count, so a difference in depth between mark and detector does not matter. A
  // distance of 0.4 is a find, 7.9 blinks yellow and 8 blinks red.
  dist = eng::Vec2::distance({a.x, a.y}, {b.x, b.y});
  if (dist < MARK_THRESHOLD)
    MarkFound();
  else
    ShowDistance(dist);
}

// Runs on every update of the search short of the find, so the playing and active checks keep a
// lamp or glow from being started again each time. Only the yellow timing follows the distance;
// red keeps its fixed rate.
void MetalDetectorView::ShowDistance(float distance) {
  Blinkable* red = redLamp.get();
  Blinkable* yellow = yellowLamp.get();
  GlowEffect* redG = redGlow.get();
  GlowEffect* yellowG = yellowGlow.get();
  if (distance < GREEN_THRESHOLD) {
    if (red && red->active()) red->Stop(false);
    if (redG && redG->playing()) redG->Stop(false, true);
    float t = BlinkTime(distance);
    if (yellowG) {
      yellowG->effectTime = t;
      if (!yellowG->playing()) yellowG->Play();
    }
    if (yellow) {
      yellow->SetBlinkTime(t);
      if (!yellow->active()) yellow->Activate(true, t);
    }
    return;
  }
  if (yellowG && yellowG->playing()) yellowG->Stop(false, true);
  if (yellow && yellow->active()) yellow->Stop(false);
  if (red && !red->active()) red->Activate(true, RED_BLINK);
  if (redG) {
    redG->effectTime = RED_BLINK;
    if (!redG->playing()) redG->Play();
  }
}

void MetalDetectorView::MarkFound() {
  // Makes Searching() false, so update does nothing from the next frame on and the find happens
  // once.
  found_ = true;
  canSkip = false;
  if (Draggable* sand = background.get()) sand->hasHint = false;
  if (eng::Object* d = metalDetector.get())
    Utils::MoveLocalXY(d, {d->localPosition().x, detectorDownY}, DETECTOR_UP_TIME, eng::Ease::OutQuad,
                       DETECTOR_DOWN_DELAY);
  if (Draggable* sand = background.get()) sand->Enable(false);
  if (GlowEffect* g = yellowGlow.get()) g->Stop(false, true);
  if (Blinkable* y = yellowLamp.get()) y->Stop(false);
  if (Blinkable* r = redLamp.get()) r->Stop(false);
  if (GlowEffect* g = redGlow.get()) g->Stop(false, true);
  Utils::Show(greenLamp.get(), true);
  if (GlowEffect* g = greenGlow.get()) {
    g->object().setActive(true);
    g->Play();
  }
  if (BaseComponent* m = mark.get()) {
    // The mark is enabled only once it has faded in; the weak pointer covers a mark destroyed
    // before then.
    eng::Weak<BaseComponent> w(m);
    Utils::FadeShown(&m->object(), 1, MARK_FADE_TIME).onComplete([w] {
      if (BaseComponent* c = w.get()) c->Enable(true);
    });
  }
}

void MetalDetectorView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component->componentId == MARK_TARGET && evt == CE::ActionComplete) {
    Dig();
  } else if (component->componentId.find(COIN) != std::string::npos && evt == CE::Action) {
    // The coin was all there was to find here.
    Enable(false);
  }
}

void MetalDetectorView::Dig() {
  eng::Object* h = hole.get();
  Utils::FadeShown(h, 1, DIG_FADE_TIME);
  if (BaseComponent* c = coin.get()) {
    Utils::FadeShown(&c->object(), 1, DIG_FADE_TIME);
    c->Enable(true);
  }
  if (GlowEffect* g = greenGlow.get()) g->Stop(false, false);
  // The hole's place goes along in canvas coordinates because Level7 lets the shovel fly to the
  // inventory from there after the first hole; with no hole object it is the zero vector.
  eng::Vec2 at = h ? Utils::WorldToCanvasPosition(h->position(), BarCanvas()) : eng::Vec2{};
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL7_HOLE_DUG, this, Value::List{at.x, at.y});
}

void MetalDetectorView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  if (found_) return;
  // The sand is put where the mark lies under the detector; the next frame finds it.
  if (Draggable* sand = background.get()) {
    // The draggable holds a position of its own beside the object's, so both are set alike.
    // Nothing is marked as found here: update must still measure less than 0.5 from this place to
    // call MarkFound.
    sand->position = endPosition;
    sand->object().setPosition(endPosition);
    sand->Enable(false);
  }
}

}  // namespace mw
