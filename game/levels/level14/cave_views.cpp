/*
 * Runs the cave's views, which keep in step by firing view events instead of calling each other.
 * The light panel announces the accumulator and the chosen colour, and the lit views follow. The
 * rocks view takes a hook and bananas on a ring, cranks them out as bait, and clears the rocks
 * group by group. The cave view and the monkey view mirror the handles, and the cave view also
 * hides cleared rocks.
 */
#include "game/levels/level14/cave_views.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/scene/jump_animation.h"
#include "game/scene/level.h"
#include "game/scene/rotator.h"
#include "game/scene/scene_ref.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using VE = EventManager::ViewEventType;

namespace {

// Sets each handle at once to the number the lever panel sent for it (state × 0.5).
void MirrorHandles(std::vector<eng::Weak<Slider>>& handles, const Value& data) {
  // Data that isn't a list is ignored, and if the lengths differ only the handles that have a
  // number move.
  if (!data.IsList()) return;
  const Value::List& states = data.AsList();
  for (size_t i = 0; i < handles.size() && i < states.size(); ++i)
    if (Slider* s = handles[i].get()) s->SetPosition(states[i].AsFloat(), true);
}

void SetLocalY(eng::Object* o, float y) {
  if (!o) return;
  eng::Vec3 p = o->localPosition();
  o->setLocalPosition({p.x, y, p.z});
}

}  // namespace

// --- LitView ---

void LitView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("whiteLight", &LitView::whiteLight)
      .required("lights", &LitView::lights)
      .field("charged", &LitView::charged);
}

// Colour changes are ignored until the accumulator is in. ShowLights is called on the derived
// view, so in CaveView the same event also moves the switches.
void LitView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL14_ACCUMULATOR_USED) {
    charged = true;
    Utils::Show(Live(whiteLight, *this, "whiteLight"), true);
  } else if (type == VE::LEVEL14_UPDATE_LIGHTS && charged) {
    ShowLights(data.AsInt(-1));
  }
}

// Takes an index into lights, or -1 for the white light alone: 2 shows lights[2] and hides the
// white light and the others.
void LitView::ShowLights(int colour) {
  Utils::Show(Live(whiteLight, *this, "whiteLight"), colour == -1);
  for (size_t i = 0; i < lights.size(); ++i)
    Utils::Show(Live(lights[i], *this, "lights"), static_cast<int>(i) == colour);
}

// --- CaveView ---

void CaveView::describe(eng::Fields& f) {
  LitView::describe(f);
  f.required("switches", &CaveView::switches)
      .required("handles", &CaveView::handles)
      .required("rocks", &CaveView::rocks);
}

void CaveView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  LitView::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL14_UPDATE_HANDLES) {
    MirrorHandles(handles, data);
  } else if (type == VE::LEVEL14_UPDATE_ROCKS) {
    // The number is a running total counted from the front, not the size of the last group: 5
    // hides rocks 0 to 4, whichever were hidden before.
    int n = std::min(data.AsInt(0), static_cast<int>(rocks.size()));
    for (int i = 0; i < n; ++i) Utils::Show(Live(rocks[static_cast<size_t>(i)], *this, "rocks"), false);
  }
}

// A colour of -1 matches no switch, so all of them go down.
void CaveView::ShowLights(int colour) {
  LitView::ShowLights(colour);
  for (size_t i = 0; i < switches.size(); ++i)
    SetLocalY(Live(switches[i], *this, "switches"), static_cast<int>(i) == colour ? SWITCH_UP_Y : SWITCH_DOWN_Y);
}

// --- RocksView ---

void RocksView::describe(eng::Fields& f) {
  LitView::describe(f);
  f.required("lever", &RocksView::lever)
      .field("wheel1", &RocksView::wheel1)
      .field("wheel2", &RocksView::wheel2)
      .required("ring", &RocksView::ring)
      .required("hookTarget", &RocksView::hookTarget)
      .required("bananasTarget", &RocksView::bananasTarget)
      .required("rocksTarget", &RocksView::rocksTarget)
      .required("exit", &RocksView::exit)
      .required("rocks", &RocksView::rocks);
}

void RocksView::Init() {
  LitView::Init();
  UpdateParts();
}

// Derives the wheels, the ring and both drop targets from the crank's angle and progress, so it
// can be called again after any change. It also sets the bait off once the loaded ring is far
// enough out.
void RocksView::UpdateParts() {
  Rotator* crank = Live(lever, *this, "lever");
  if (!crank) return;
  for (auto* w : {&wheel1, &wheel2})
    if (eng::Object* o = w->get()) o->setLocalRotation(crank->currentAngle);
  // Once the bait is set the ring is held fully out, so resetting the crank to 0 later doesn't
  // draw it back in.
  float p = baitSet ? 1.0f : std::clamp(crank->currentProgress, 0.0f, 1.0f);
  if (eng::Object* r = Live(ring, *this, "ring")) {
    eng::Vec3 at = r->localPosition();
    r->setLocalPosition({RING_START_X + RING_TRAVEL * p, RING_Y, at.z});
  }
  // Things can be put on the ring only while it is pulled in, the hook first and then the bananas.
  bool pulledIn = p <= RING_THRESHOLD;
  if (Touchable* t = hookTarget.get()) {
    bool want = !hookUsed && pulledIn;
    // This runs on every crank update, so Enable is called only when the state really changes.
    if (t->isEnabled != want) t->Enable(want);
  }
  if (Touchable* t = bananasTarget.get()) {
    bool want = hookUsed && !bananasUsed && pulledIn;
    if (t->isEnabled != want) t->Enable(want);
  }
  if (crank->isEnabled && p >= RING2_THRESHOLD && hookUsed && bananasUsed && !baitSet) {
    // Set before the delayed call is scheduled, so later updates can't schedule it a second time.
    baitSet = true;
    crank->Enable(false, false);
    // The crank may be gone when the delay ends, so the callback holds a weak reference; the event
    // is fired either way.
    eng::Weak<Rotator> ref(crank);
    world().scheduler().invoke(this, "ResetLever", RESET_DELAY, [this, ref] {
      if (Rotator* r = ref.get()) {
        r->SetRotation(0);
        r->progress = 0;
        r->currentProgress = 0;
      }
      EventManager::FireViewEvent(VE::LEVEL14_BANANAS_BAIT_SET, this);
    });
  }
}

// For the hook and the bananas, Action only tells the other views; the flags change at
// ActionComplete, when the item is really on the ring.
void RocksView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  LitView::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  const std::string& id = component->componentId;
  if (id == LEVER && evt == CE::Update) {
    UpdateParts();
  } else if (id == HOOK_TARGET && evt == CE::Action) {
    EventManager::FireViewEvent(VE::LEVEL14_HOOK_USED, this);
  } else if (id == BANANAS_TARGET && evt == CE::Action) {
    EventManager::FireViewEvent(VE::LEVEL14_BANANAS_USED, this);
  } else if ((id == HOOK_TARGET || id == BANANAS_TARGET) && evt == CE::ActionComplete) {
    (id == HOOK_TARGET ? hookUsed : bananasUsed) = true;
    BaitUsed();
  } else if (id == ROCKS_TARGET && evt == CE::Action) {
    ClearNextRocks();
  }
}

// Runs after each of the two items, so that the hook's arrival opens the bananas' target; the
// crank gets its hint only when both are there.
void RocksView::BaitUsed() {
  UpdateParts();
  if (!hookUsed || !bananasUsed) return;
  // Both are on the ring: now the crank is what leads on.
  if (Rotator* crank = Live(lever, *this, "lever")) {
    crank->hasHint = true;
    crank->hintEnabled = true;
    crank->disableHintOnTap = false;
  }
}

void RocksView::ClearNextRocks() {
  // rockStacks holds the borders between groups, so there is one group fewer than entries: borders
  // 3 and 7 would clear rocks 3 to 6.
  constexpr int groups = static_cast<int>(std::size(rockStacks)) - 1;
  if (cleared >= groups) return;
  int from = rockStacks[cleared], to = rockStacks[cleared + 1];
  ++cleared;
  for (int i = from; i < to && i < static_cast<int>(rocks.size()); ++i)
    if (JumpAnimation* j = Live(rocks[static_cast<size_t>(i)], *this, "rocks")) j->Play(nullptr, {}, false);
  // Sends the end border, which is the total cleared so far, as CaveView expects.
  EventManager::FireViewEvent(VE::LEVEL14_UPDATE_ROCKS, this, to);
  // The exit opens, and the item and its target go, only after the last group; until then the item
  // is needed again.
  if (cleared < groups) return;
  if (BaseComponent* e = Live(exit, *this, "exit")) e->Enable(true);
  if (Touchable* t = rocksTarget.get()) t->Enable(false);
  if (Inventory::instance) Inventory::instance->RemoveItemOfType(KINKY_ITEM);
  Cue(TUNNEL_CLEAR);
}

void RocksView::Close() {
  LitView::Close();
  // Left alone, the crank springs back and the ring comes in again.
  if (Rotator* crank = lever.get(); crank && !baitSet) {
    crank->SetRotation(0);
    // Both progress values are refreshed from the new angle before UpdateParts reads them to place
    // the ring and the targets.
    crank->UpdateProgress();
    crank->UpdateCurrentProgress();
  }
  UpdateParts();
}

// --- LightsView ---

void LightsView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("accumulatorTarget", &LightsView::accumulatorTarget)
      .required("switches", &LightsView::switches)
      .required("cables1", &LightsView::cables1)
      .required("cables2", &LightsView::cables2)
      .required("accumulator", &LightsView::accumulator);
}

void LightsView::Init() {
  View::Init();
  // The timer keeps running for as long as the view lives; Spark itself decides whether a tick
  // makes a sound.
  world().scheduler().invokeRepeating(this, "Spark", SPARK_INTERVAL, SPARK_INTERVAL, [this] { Spark(); });
}

void LightsView::Spark() {
  // The loose cables crackle while the player is looking at them and nothing is plugged in.
  if (accumulatorIn || !level || level->currentView != this || !level->enabled() ||
      !level->object().activeInHierarchy())
    return;
  Sounds::Play("Electricity1", SPARK_VOLUME);
}

// Gives the index of the id in POINTS, which serves as the colour number, or -1 for a component
// that isn't a switch.
int LightsView::ColourOf(const std::string& id) {
  for (int i = 0; i < 4; ++i)
    if (id == POINTS[i]) return i;
  return -1;
}

void LightsView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  const std::string& id = component->componentId;
  if (id == ACCUMULATOR_TARGET && evt == CE::Action) {
    EventManager::FireViewEvent(VE::LEVEL14_ACCUMULATOR_USED, this);
  } else if (id == ACCUMULATOR_TARGET && evt == CE::ActionComplete) {
    accumulatorIn = true;
    Utils::Show(Live(cables1, *this, "cables1"), false);
    Utils::Show(Live(cables2, *this, "cables2"), true);
    Utils::Show(Live(accumulator, *this, "accumulator"), true);
    for (auto& s : switches)
      if (Touchable* t = s.get()) {
        t->hasHint = true;
        t->hintEnabled = true;
      }
    // Switches may have been flipped before the accumulator was in, when the other views ignored
    // them. Sending the current colour now brings those views up to date.
    EventManager::FireViewEvent(VE::LEVEL14_UPDATE_LIGHTS, this, current);
  } else if (evt == CE::Action) {
    if (int colour = ColourOf(id); colour >= 0) Switch(colour);
  }
}

void LightsView::EnableSwitches(bool flag) {
  for (auto& s : switches)
    if (Touchable* t = s.get()) t->Enable(flag);
}

// Flips one switch and lowers the rest, with touches off until all have stopped. Pressing the
// raised switch turns it off: with 2 up, pressing 2 gives -1, while pressing 1 raises 1 and lowers
// 2.
void LightsView::Switch(int colour) {
  EnableSwitches(false);
  current = current == colour ? -1 : colour;
  moving_ = 0;
  for (size_t i = 0; i < switches.size(); ++i) {
    Touchable* t = switches[i].get();
    if (!t) continue;
    float y = static_cast<int>(i) == current ? SWITCH_UP_Y : SWITCH_DOWN_Y;
    ++moving_;
    // Each tween counts itself out when it ends, and the last one turns touches back on.
    Utils::MoveLocalY(&t->object(), y, SWITCH_TIME).setEase(eng::Ease::OutCirc).onComplete([this] {
      if (--moving_ == 0) EnableSwitches(true);
    });
  }
  if (moving_ == 0) EnableSwitches(true);
  // Fired while the switches are still moving, so the lights change at once.
  EventManager::FireViewEvent(VE::LEVEL14_UPDATE_LIGHTS, this, current);
}

// --- BigMonkeyView ---

void BigMonkeyView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("handles", &BigMonkeyView::handles).required("map", &BigMonkeyView::map);
}

void BigMonkeyView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL14_UPDATE_HANDLES) MirrorHandles(handles, data);
}

bool BigMonkeyView::onMessage(std::string_view message) {
  if (message != OFFER_MAP) return false;
  // A piece already collected isn't offered again, but the message still counts as handled.
  if (Level::instance && Level::instance->IsMapPieceCollected()) return true;
  if (BaseComponent* piece = Live(map, *this, "map")) piece->Enable(true);
  return true;
}

}  // namespace mw
