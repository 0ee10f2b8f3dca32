/*
 * Runs the views around the dock and its shed, which keep each other up to date through view
 * events. The shed and the plank views hold the progress and send it out; the dock view mirrors
 * the box sides and nails from those events. Scene objects are looked up at the moment of use,
 * because many are taken or destroyed during play. Longer actions are chained by scheduler timers
 * and tween callbacks: the plank moves after the second nail, and the exit opens once the hatch is
 * open and the diving gear is complete, in either order.
 */
#include "game/levels/level05/dock_views.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/jump_animation.h"
#include "game/scene/level.h"
#include "game/scene/puzzle.h"
#include "game/scene/scene_ref.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using VE = EventManager::ViewEventType;

namespace {

// Taken, used up or switched off for good.
bool Gone(const BaseComponent* c) { return !c || !c->isEnabled || c->object().isDestroyPending(); }

// Searching backwards from position 0 can match only at the start of the string, so the rest is
// not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// Sends the bottle back and forth between the two points without end. The shadow uses the same
// time and easing, so the two stay in step. Either object may be null.
void StartBottleDrift(eng::Object* bottle, eng::Object* shadow, eng::Vec2 from, eng::Vec2 to) {
  if (bottle) {
    Utils::SetLocalXY(bottle, from);
    Utils::MoveLocalXY(bottle, to, DRIFT_TIME, eng::Ease::InOutSine).setLoops(-1, eng::LoopType::Yoyo);
  }
  if (shadow) {
    // The shadow swells to 1.1 of its size in the scene and shrinks back.
    eng::Vec3 s = shadow->localScale();
    // The scene's size is the far end of the tween, so it must be read before this line enlarges
    // the shadow. A scale of 2 starts at 2.2, shrinks to 2 and swings back.
    shadow->setLocalScale({s.x * 1.1f, s.y * 1.1f, s.z});
    Utils::ScaleTo(shadow, s, DRIFT_TIME, eng::Ease::InOutSine).setLoops(-1, eng::LoopType::Yoyo);
  }
}

// ---------------------------------------------------------------------------------------------------------
// DockView

void DockView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("sides", &DockView::sides)
      .field("bottle", &DockView::bottle)
      .field("bottleShadow", &DockView::bottleShadow)
      .field("bottleFrom", &DockView::bottleFrom)
      .field("bottleTo", &DockView::bottleTo)
      .field("map", &DockView::map)
      .field("nail1", &DockView::nail1)
      .field("nail2", &DockView::nail2)
      .field("nail1Nailed", &DockView::nail1Nailed)
      .field("nail2Nailed", &DockView::nail2Nailed);
}

// The drift starts only if the bottle is active when the view is set up.
void DockView::Init() {
  View::Init();
  eng::Object* b = Live(bottle, *this, "bottle");
  if (b && b->activeSelf()) StartBottleDrift(b, bottleShadow.get(), bottleFrom, bottleTo);
}

void DockView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL5_BOX_SIDE_OPENED: {
      // The event carries the state of all sides, not just the one that changed, so handling it
      // again does no harm. Entry i belongs to sides[i], and the loop ends with the shorter list.
      const Value::List& open = data.AsList();
      for (size_t i = 0; i < sides.size() && i < open.size(); ++i)
        Utils::Show(Live(sides[i], *this, "sides"), open[i].AsBool());
      break;
    }
    case VE::LEVEL5_BAG_OPENED:
      // A piece already collected must not appear again when the bag is opened.
      if (Level::instance && !Level::instance->IsMapPieceCollected()) Utils::Show(Live(map, *this, "map"), true);
      break;
    case VE::LEVEL5_NAIL1_HIT:
      ShowNail(Live(nail1, *this, "nail1"), Live(nail1Nailed, *this, "nail1Nailed"), data.AsInt());
      break;
    case VE::LEVEL5_NAIL2_HIT:
      ShowNail(Live(nail2, *this, "nail2"), Live(nail2Nailed, *this, "nail2Nailed"), data.AsInt());
      break;
    default:
      break;
  }
}

// Shows the state for a total number of hits, not for a single step. One hit shows the loose nail,
// two or more show neither, and 0 changes nothing. The nailed picture is hidden in both branches,
// so a count of 2 is right even if the first hit was never seen.
void DockView::ShowNail(eng::Object* loose, eng::Object* nailed, int count) {
  if (count == 1) {
    Utils::Show(loose, true);
    Utils::Show(nailed, false);
  } else if (count >= 2) {
    Utils::Show(loose, false);
    Utils::Show(nailed, false);
  }
}

// ---------------------------------------------------------------------------------------------------------
// BoatView

void BoatView::Close() {
  View::Close();
  // A single component still in use keeps the view enabled. With no components at all, the view is
  // disabled at its first close.
  for (const auto& c : components)
    if (!Gone(c.get())) return;
  Enable(false);
}

// ---------------------------------------------------------------------------------------------------------
// ShedView

void ShedView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("sides", &ShedView::sides)
      .field("sidesClosed", &ShedView::sidesClosed)
      .field("kep", &ShedView::kep)
      .field("netPullTo", &ShedView::netPullTo);
}

void ShedView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Action) return;
  const std::string& id = component->componentId;
  // The id must be the prefix plus exactly one character, which is read as the side's number. A 3
  // opens side 3, stored at index 2; anything outside 1 to 4 is ignored.
  if (StartsWith(id, BOX_SIDE) && id.size() == std::char_traits<char>::length(BOX_SIDE) + 1) {
    int n = id.back() - '0';
    if (n >= 1 && n <= 4) OpenSide(n);
  } else if (id == KEP_WHOLE) {
    TakeNet();
  }
}

// Sides count from 1 and are stored from 0; the caller has checked the range. The flag is set even
// if the side has no object to show, so listeners still learn of it.
void ShedView::OpenSide(int n) {
  openedSides[static_cast<size_t>(n - 1)] = true;
  if (static_cast<size_t>(n - 1) < sides.size())
    if (eng::Object* side = Live(sides[static_cast<size_t>(n - 1)], *this, "sides")) Utils::FadeShown(side, 1, 0.3f);
  // A copy of all the flags goes out, which lets DockView set each side without a memory of its
  // own.
  Value::List flags(openedSides.begin(), openedSides.end());
  EventManager::FireViewEvent(VE::LEVEL5_BOX_SIDE_OPENED, this, Value(flags));
}

void ShedView::TakeNet() {
  eng::Object* net = Live(kep, *this, "kep");
  if (!net) return;
  // The net is pulled off its nail in front of everything, then goes into the bar from where it is.
  if (auto* t = net->getComponent<Touchable>()) t->KillClones();
  net->setSortingOrder(NET_ORDER);
  // The tween may finish after the net has been destroyed elsewhere, so the callback holds it
  // weakly and gives no item if it is gone.
  eng::Weak<eng::Object> w(net);
  Utils::MoveLocalXY(net, netPullTo, NET_PULL_TIME, eng::Ease::OutCirc).onComplete([w] {
    eng::Object* o = w.get();
    if (!o) return;
    // The position must be read before the object is destroyed, as the item starts its way into
    // the inventory from there.
    eng::Vec2 from = Utils::WorldToCanvasPosition(o->position());
    o->destroy();
    if (Inventory::instance) Inventory::instance->CollectItem(NET_ITEM, from);
  });
}

// ---------------------------------------------------------------------------------------------------------
// PlankView

void PlankView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("nail1", &PlankView::nail1)
      .field("nail2", &PlankView::nail2)
      .field("nail1Nailed", &PlankView::nail1Nailed)
      .field("nail2Nailed", &PlankView::nail2Nailed)
      .required("plankSlider", &PlankView::plankSlider)
      .required("oxygenBottle", &PlankView::oxygenBottle);
}

// Both nails share HitNail, each with its own counter, pictures and event. Using the bottle
// disables this view.
void PlankView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Action) return;
  const std::string& id = component->componentId;
  if (id == NAIL1_TARGET)
    HitNail(component, nail1Count, Live(nail1, *this, "nail1"), Live(nail1Nailed, *this, "nail1Nailed"),
            VE::LEVEL5_NAIL1_HIT);
  else if (id == NAIL2_TARGET)
    HitNail(component, nail2Count, Live(nail2, *this, "nail2"), Live(nail2Nailed, *this, "nail2Nailed"),
            VE::LEVEL5_NAIL2_HIT);
  else if (id == BOTTLE)
    Enable(false);
}

// Counts one hit on a nail. The first loosens it, the second pulls it out and kills its target.
// The counter is passed by reference, so the total stays in the view between hits.
void PlankView::HitNail(BaseComponent* target, int& count, JumpAnimation* loose, eng::Object* nailed, VE evt) {
  ++count;
  // The new total goes out before this view changes its own pictures, and it is sent for every
  // hit.
  EventManager::FireViewEvent(evt, this, count);
  if (count == 1) {
    Sounds::Play("nailCreak", 1, true);
    if (loose) loose->object().setActive(true);
    Utils::Show(nailed, false);
    return;
  }
  if (count != 2) return;
  Sounds::Play("popNail", 1, true);
  target->Kill(true, false);
  Utils::Show(nailed, false);
  if (loose) {
    // The loose nail is activated before its jump is played, since it may still be inactive at
    // this point.
    loose->object().setActive(true);
    loose->Play(nullptr, {}, true);
  }
  // Checked only on a nail's second hit. With one nail out and the other hit once the sum is 3 and
  // the plank stays; the last pull makes it 4. The tool is then taken from the inventory, as no
  // nail is left for it.
  if (nail1Count + nail2Count == 4) {
    if (Inventory::instance) Inventory::instance->RemoveItemOfType(TESLA_ITEM);
    world().scheduler().invoke(this, "MovePlank", PLANK_DELAY, [this] { MovePlank(); });
  }
}

// Enables the slider and sets it to its end position. The rest waits for SLIDER_REMOVE_DELAY: the
// slider is switched off, the bottle can be taken and the other views are told.
void PlankView::MovePlank() {
  Sounds::Play("creakWeak");
  if (Slider* s = Live(plankSlider, *this, "plankSlider")) {
    s->Enable(true);
    s->SetPosition(1);
  }
  world().scheduler().invoke(this, "PlankMoved", SLIDER_REMOVE_DELAY, [this] {
    // The slider is looked up again because it may be gone by the time the timer fires.
    if (Slider* s = plankSlider.get()) s->Enable(false);
    if (Touchable* b = Live(oxygenBottle, *this, "oxygenBottle")) b->Enable(true);
    EventManager::FireViewEvent(VE::LEVEL5_PLANK_MOVED, this);
  });
}

// ---------------------------------------------------------------------------------------------------------
// InsideShedView

void InsideShedView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("shedLockInteractable", &InsideShedView::shedLockInteractable)
      .required("exit", &InsideShedView::exit)
      .required("exitBlock", &InsideShedView::exitBlock)
      .field("lid", &InsideShedView::lid)
      .field("openedLid", &InsideShedView::openedLid)
      .field("poster", &InsideShedView::poster);
}

// Counts Collect events for the three parts of the gear without noting which part came, so the
// total is right only if each part is collected once.
void InsideShedView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  if (type != EventManager::InventoryEventType::Collect || !item) return;
  if (item->type == MASK || item->type == BOTTLE || item->type == SNORKEL) {
    ++swimsuitPartsCollected;
    CheckExit();
  }
}

void InsideShedView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  View::HandlePuzzleEvent(type, puzzle, data);
  // Only the completed shed lock matters here. Its door is disabled at once, so it takes no
  // touches while the hatch waits for its delay.
  if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->id != SHED_LOCK_VIEW) return;
  if (BaseComponent* door = Live(shedLockInteractable, *this, "shedLockInteractable")) door->Enable(false);
  world().scheduler().invoke(this, "OpenHatch", HATCH_DELAY, [this] { OpenHatch(); });
}

void InsideShedView::OpenHatch() {
  exitOpened = true;
  // The block goes on first and CheckExit comes last. If all the gear is already there, CheckExit
  // takes the block away again at once; otherwise it stays and answers taps with the poster.
  if (BaseComponent* block = Live(exitBlock, *this, "exitBlock")) block->Enable(true);
  if (eng::Object* l = Live(lid, *this, "lid")) Utils::FadeShown(l, 0, LID_FADE);
  if (eng::Object* o = Live(openedLid, *this, "openedLid")) Utils::FadeShown(o, 1, LID_FADE);
  Sounds::Play("creakWeak");
  CheckExit();
}

// Called after each part and after the hatch opens, so whichever comes last frees the exit. The
// block is switched off as the exit is switched on, so that it does not take the exit's taps.
void InsideShedView::CheckExit() {
  if (!exitOpened || swimsuitPartsCollected != SWIMSUIT_PARTS) return;
  if (BaseComponent* block = Live(exitBlock, *this, "exitBlock")) block->Enable(false);
  if (BaseComponent* e = Live(exit, *this, "exit")) e->Enable(true);
}

void InsideShedView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (component && component->componentId == EXIT_BLOCK && evt == CE::Action) PulsePoster();
}

void InsideShedView::PulsePoster() {
  eng::Object* p = Live(poster, *this, "poster");
  eng::Weak<BaseComponent> block = exitBlock;
  // Held weakly, because the block may be gone when the animation ends. Without a poster this runs
  // straight away, so the block still ends up enabled.
  auto again = [block] {
    if (BaseComponent* b = block.get()) b->Enable(true);
  };
  if (!p) {
    again();
    return;
  }
  // The poster of the diving gear nods at the player: it swells and rocks twice, then the hatch listens again.
  eng::Vec3 s = p->localScale();
  // Swells to 1.3 of the size in 0.15 seconds and returns to the exact size read above in another
  // 0.15.
  Utils::ScaleTo(p, s * 1.3f, 0.15f).setEase(eng::Ease::OutQuad).onComplete([p, s] {
    Utils::ScaleTo(p, s, 0.15f).setEase(eng::Ease::InQuad);
  });
  float r = p->localRotation();
  auto& tweens = world().tweens();
  auto get = [p] { return p->localRotation(); };
  auto set = [p](float v) { p->setLocalRotation(v); };
  auto seq = tweens.sequence(p);
  // Each round turns 10 degrees away and back to the starting angle r, beside the swelling. Two
  // rounds of two steps at 0.07 seconds take 0.28 seconds, after which the block is enabled again.
  // Using fixed end angles keeps the poster from drifting.
  for (int i = 0; i < 2; ++i)
    seq.append(tweens.to<float>(p, get, set, r - 10, 0.07f)).append(tweens.to<float>(p, get, set, r, 0.07f));
  seq.onComplete(again);
}

}  // namespace mw
