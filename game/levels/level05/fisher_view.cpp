/*
 * Runs the bottle pick-up and the timed exchange of worm for fish. Component events start both:
 * the bottle is collected at once, while the worm leads through SetBait, PullFish and FishLanded,
 * each step scheduling the next. The line moves by rewriting the rope's points, and update() reads
 * the last of them to place the hook. ropeStartPosition_ holds the rest shape for the swing, so
 * Init has to fill it and SetBait has to refresh its point 4 before PullFish runs.
 */
#include "game/levels/level05/fisher_view.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/levels/level05/dock_views.h"
#include "game/scene/character.h"
#include "game/scene/scene_ref.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using VE = EventManager::ViewEventType;

namespace {

// Changes the local depth alone, keeping x and y; a null object is ignored.
void SetZ(eng::Object* o, float z) {
  if (!o) return;
  eng::Vec3 p = o->localPosition();
  o->setLocalPosition({p.x, p.y, z});
}

eng::Vec2 Lerp(eng::Vec2 a, eng::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

void FisherView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("bottle", &FisherView::bottle)
      .field("bottleShadow", &FisherView::bottleShadow)
      .field("bottleFrom", &FisherView::bottleFrom)
      .field("bottleTo", &FisherView::bottleTo)
      .required("hook", &FisherView::hook)
      .field("worm", &FisherView::worm)
      .field("expression1", &FisherView::expression1)
      .field("expression2", &FisherView::expression2)
      .required("wormTarget", &FisherView::wormTarget)
      .required("bottleTarget", &FisherView::bottleTarget)
      .required("fishIdle", &FisherView::fishIdle)
      .field("fisher", &FisherView::fisher)
      .field("fishAnimated", &FisherView::fishAnimated)
      .required("fisherMan", &FisherView::fisherMan)
      .required("rope", &FisherView::rope)
      .field("ropeEndPosition", &FisherView::ropeEndPosition)
      .field("baitedEnd", &FisherView::baitedEnd)
      .field("hookOffset", &FisherView::hookOffset);
}

void FisherView::Init() {
  View::Init();
  eng::Object* b = Live(bottle, *this, "bottle");
  // An inactive bottle gets no drift.
  if (b && b->activeSelf()) StartBottleDrift(b, bottleShadow.get(), bottleFrom, bottleTo);
  // A separate copy is needed because SetSwing overwrites line->points and still has to find its
  // way back to the rest shape.
  if (eng::LineRenderer* line = Live(rope, *this, "rope")) ropeStartPosition_ = line->points;
}

void FisherView::update() {
  // The hook hangs from the line's end wherever the line goes.
  eng::LineRenderer* line = rope.get();
  eng::Object* h = hook.get();
  // Point 4 is the hook's end, so a line with fewer than five points leaves the hook where it is.
  if (!line || !h || line->points.size() < 5) return;
  eng::Vec2 end = line->object().transformPoint(line->points[4]);
  h->setPosition({end.x + hookOffset.x, end.y + hookOffset.y, h->position().z});
}

void FisherView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  using T = EventManager::InventoryEventType;
  // Selecting a different item matches neither branch and leaves the depths alone; they go back on
  // Deselect.
  if (type == T::Select && item && item->type == WORM_ITEM)
    BringWormTargetForward(true);
  else if (type == T::Deselect)
    BringWormTargetForward(false);
}

void FisherView::BringWormTargetForward(bool flag) {
  // The two swap depths: with the worm selected the man sits at 0 and the target at -10, otherwise
  // the man is at -10 and the target at 0.
  if (Character* man = fisherMan.get()) SetZ(&man->object(), flag ? 0 : FRONT_Z);
  if (Touchable* target = wormTarget.get()) SetZ(&target->object(), flag ? FRONT_Z : 0);
}

void FisherView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  const std::string& id = component->componentId;
  // The worm's touch is used twice: Action announces the gift at once, and ActionComplete starts
  // the one-second wait before the line moves.
  if (id == BOTTLE_TARGET && evt == CE::ActionComplete) {
    TakeBottle();
  } else if (id == WORM_TARGET && evt == CE::Action) {
    EventManager::FireViewEvent(VE::LEVEL5_WORM_GIVEN, this);
  } else if (id == WORM_TARGET && evt == CE::ActionComplete) {
    world().scheduler().invoke(this, "SetBait", BAIT_DELAY, [this] { SetBait(); });
  }
}

void FisherView::TakeBottle() {
  eng::Object* b = Live(bottle, *this, "bottle");
  // Without a bottle object the item still reaches the inventory, starting from the canvas point
  // (0, 0).
  eng::Vec2 from = b ? Utils::WorldToCanvasPosition(b->position()) : eng::Vec2{};
  Utils::Show(b, false);
  Utils::Show(Live(bottleShadow, *this, "bottleShadow"), false);
  if (Inventory::instance) Inventory::instance->CollectItem(BOTTLE_ITEM, from);
  EventManager::FireViewEvent(VE::LEVEL5_BOTTLE_TAKEN, this);
}

void FisherView::SetBait() {
  baitSet_ = true;
  if (Character* man = Live(fisherMan, *this, "fisherMan")) man->SetState(1);
  eng::LineRenderer* line = Live(rope, *this, "rope");
  if (line && line->points.size() >= 5) {
    // The drop starts from wherever point 4 is now, and the tween only runs a fraction from 0 to 1
    // between that and baitedEnd.
    eng::Vec2 from = line->points[4];
    eng::Weak<eng::LineRenderer> w(line);
    auto get = [] { return 0.0f; };
    auto set = [w, from, to = baitedEnd](float t) {
      if (eng::LineRenderer* l = w.get()) l->points[4] = Lerp(from, to, t);
    };
    world().tweens().to<float>(this, get, set, 1.0f, BAIT_TIME).setEase(eng::Ease::OutCirc).onComplete([this] {
      // Makes the lowered place the new rest for point 4; otherwise the swing's first step would
      // snap the hook back to its height before the drop.
      if (ropeStartPosition_.size() >= 5) ropeStartPosition_[4] = baitedEnd;
    });
  }
  // Counted from now, not from the end of the drop: 0.7 + 1.5 = 2.2 seconds, so the line has been
  // down for 1.5 seconds when the pull begins.
  world().scheduler().invoke(this, "PullFish", BAIT_TIME + PULL_DELAY, [this] { PullFish(); });
}

// ropeEndPosition[i] belongs to line point i + 1, so entry 0 moves point 1 and entry 3 moves point
// 4. Point 0 stays fixed at the rod. The loop stops at the shorter of the line and its saved rest
// shape.
void FisherView::SetSwing(float t) {
  eng::LineRenderer* line = rope.get();
  if (!line) return;
  for (size_t i = 0; i < ropeEndPosition.size(); ++i) {
    size_t point = i + 1;
    if (point >= line->points.size() || point >= ropeStartPosition_.size()) break;
    line->points[point] = Lerp(ropeStartPosition_[point], ropeEndPosition[i], t);
  }
}

void FisherView::PullFish() {
  fishPulled_ = true;
  Sounds::Play("bigSplash", 0.3f);
  Sounds::Play("yippie", 0.6f);
  if (eng::Object* rod = Live(fisher, *this, "fisher"))
    Utils::RotateLocal(rod, rod->localRotation() + ROD_PULL_ANGLE, PULL_HALF).setEase(eng::Ease::OutQuad);
  Utils::Show(Live(fishAnimated, *this, "fishAnimated"), true);
  Utils::Show(Live(worm, *this, "worm"), false);
  if (eng::Object* e1 = Live(expression1, *this, "expression1")) Utils::FadeShown(e1, 0, EXPRESSION_FADE);
  if (eng::Object* e2 = Live(expression2, *this, "expression2")) Utils::FadeShown(e2, 1, EXPRESSION_FADE);
  auto& tweens = world().tweens();
  auto set = [this](float t) { SetSwing(t); };
  // Out to the swing shape and back to rest, 0.45 seconds each way, so the line is still again
  // after 0.9 seconds.
  auto seq = tweens.sequence(this);
  seq.append(tweens
                 .to<float>(
                     this, [] { return 0.0f; }, set, 1.0f, PULL_HALF)
                 .setEase(eng::Ease::OutQuad));
  seq.append(tweens
                 .to<float>(
                     this, [] { return 1.0f; }, set, 0.0f, PULL_HALF)
                 .setEase(eng::Ease::InQuad));
  // At 1.08 seconds the swing is over, so the animated fish is swapped for the one on the boards
  // after the line has settled.
  world().scheduler().invoke(this, "FishLanded", FISH_LANDS, [this] { FishLanded(); });
}

void FisherView::FishLanded() {
  Sounds::Play("splat1", 0.7f);
  Utils::Show(Live(fishAnimated, *this, "fishAnimated"), false);
  if (Touchable* f = Live(fishIdle, *this, "fishIdle")) {
    f->object().setActive(true);
    f->Enable(true);
  }
  // Takes off the same angle PullFish added, from 24 back to 10 for example. This relies on the
  // upward turn, 0.45 seconds long, having ended before this runs.
  if (eng::Object* rod = Live(fisher, *this, "fisher"))
    Utils::RotateLocal(rod, rod->localRotation() - ROD_PULL_ANGLE, PULL_HALF).setEase(eng::Ease::InOutQuad);
}

}  // namespace mw
