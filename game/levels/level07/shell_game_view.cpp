/*
 * Plays a three-cup shell game. Once the coin is in, the symbol is shown under cup 1 and hidden
 * again, then swaps run in a chain, each started by the end of the one before; only after the last
 * do the cups take touches. A touched cup reports to the view, which completes the puzzle or
 * replays the show. Cups keep a fixed index while cupsOrder tells which slot each stands on, so a
 * swap changes that table first and then moves the cups to match.
 */
#include "game/levels/level07/shell_game_view.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/level.h"
#include "game/scene/motion_input.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using VE = EventManager::ViewEventType;

namespace {

// The opening shuffle and the replay after a wrong pick share this timer name, so the single
// cancel in CancelGame drops whichever is pending.
constexpr const char* kShuffle = "Shuffle";
constexpr float kWooshVolume = 0.2f;

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Cup

void Cup::LiftUp(float delay) {
  // The target is fixed at the call, not when the delay ends, so the cup must not change slots in
  // between. It is measured from downY, not the present y, so a repeated lift goes no higher.
  eng::Vec3 p = object().localPosition();
  liftUpId =
      Utils::MoveLocal(&object(), {p.x, downY + liftHeight, p.z}, MOVE_TIME, eng::Ease::OutQuad, delay).onComplete([] {
        Sounds::Play("Woosh", kWooshVolume, true);
      });
}

void Cup::PutDown(float delay) {
  eng::Vec3 p = object().localPosition();
  putDownId = Utils::MoveLocal(&object(), {p.x, downY, p.z}, MOVE_TIME, eng::Ease::OutQuad, delay).onComplete([] {
    Sounds::Play("Woosh", kWooshVolume, true);
  });
}

void Cup::PutDownNow() {
  StopMoving();
  eng::Vec3 p = object().localPosition();
  object().setLocalPosition({p.x, downY, p.z});
}

void Cup::StopMoving() { world().tweens().killTarget(&object()); }

void Cup::onTouchDown() {
  if (!isEnabled || LevelPointerOverHud(world())) return;
  if (Level::instance && Level::instance->inCutScene) return;
  if (main) main->OnUpdate(this);
}

// ---------------------------------------------------------------------------------------------------------
// ShellGameView

void ShellGameView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("cups", &ShellGameView::cups)
      .required("symbol", &ShellGameView::symbol)
      .required("coinTouch", &ShellGameView::coinTouch)
      .field("coin", &ShellGameView::coin)
      .field("coinEnd", &ShellGameView::coinEnd)
      .field("coinScale", &ShellGameView::coinScale)
      .field("symbolOffset", &ShellGameView::symbolOffset)
      .field("swing", &ShellGameView::swing)
      .field("maxSwaps", &ShellGameView::maxSwaps)
      .field("swapSpeed", &ShellGameView::swapSpeed);
}

void ShellGameView::Init() {
  Puzzle::Init();
  // Exactly three entries, with missing ones null, to match the fixed size of positions and
  // cupsOrder, which share the index.
  cups.resize(3, nullptr);
  canSkip = coinInserted;
  for (size_t i = 0; i < cups.size(); ++i) {
    Cup* c = cups[i];
    if (!c) continue;
    c->main = this;
    c->downY = c->object().localPosition().y;
    c->Enable(false);
    positions[i] = c->object().localPosition();
    cupsOrder[i] = static_cast<int>(i);
  }
  // World height, unlike the local slot positions above, because SkipPuzzle places the symbol in
  // world coordinates.
  if (BaseComponent* s = symbol.get()) symbolEndPos = s->object().position().y;
  ready_ = true;
}

int ShellGameView::CupIndex(const Cup* cup) const {
  for (size_t i = 0; i < cups.size(); ++i)
    if (cups[i] == cup) return static_cast<int>(i);
  return -1;
}

// The reverse of SlotOf: with cupsOrder {1, 0, 2}, slot 0 holds cup 1.
int ShellGameView::CupOn(int slot) const {
  for (size_t i = 0; i < cupsOrder.size(); ++i)
    if (cupsOrder[i] == slot) return static_cast<int>(i);
  return -1;
}

void ShellGameView::Open(int source) {
  Puzzle::Open(source);
  if (coinInserted && !isComplete) StartGame();
}

void ShellGameView::Close() {
  Puzzle::Close();
  CancelGame();
}

void ShellGameView::HandleViewEvent(VE type, View* view, const Value& data) {
  Puzzle::HandleViewEvent(type, view, data);
  // The coin went into the jukebox: a hint still pointing at this game's slot is stale.
  if (type == VE::LEVEL7_JUKEBOX_PLAYED && level && level->hint) {
    BaseComponent* target = coinTouch.get();
    if (target && level->hint->component.get() == target) level->DeactivateHint();
  }
}

void ShellGameView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component->componentId == COIN_TARGET) {
    if (evt == CE::Action) EventManager::FireViewEvent(VE::LEVEL7_COIN1_INSERTED, this);
    if (evt == CE::ActionComplete) CoinInGame();
  } else if (component->componentId == SYMBOL && evt == CE::Action) {
    // The prize is taken: nothing more to play for.
    Enable(false);
  }
}

void ShellGameView::CoinInGame() {
  auto ready = [this] {
    // In through the slot.
    Utils::Show(coin.get(), false);
    Sounds::Play("coinDrop", 1, false);
    canSkip = true;
    coinInserted = true;
    // If the player has left the view meanwhile, the flag alone is kept and Open starts the game
    // later.
    if (level && level->currentView == this) StartGame();
  };
  eng::Object* c = coin.get();
  if (!c) {
    ready();
    return;
  }
  c->setActive(true);
  Utils::ScaleTo(c, {coinScale, coinScale, 1}, COIN_TIME, eng::Ease::OutQuad, COIN_DELAY);
  eng::Weak<ShellGameView> self(this);
  Utils::MoveLocalXY(c, coinEnd, COIN_TIME, eng::Ease::OutQuad, COIN_DELAY).onComplete([self, ready] {
    // The ready lambda holds a plain this, so the weak pointer is checked before it runs.
    if (self.get()) ready();
  });
}

void ShellGameView::EnableCups(bool flag) {
  for (Cup* c : cups)
    if (c) c->Enable(flag);
}

void ShellGameView::PlaceSymbolUnder(int cup) {
  BaseComponent* s = symbol.get();
  Cup* c = cups[static_cast<size_t>(cup)];
  if (!s || !c) return;
  eng::Vec3 at = c->object().localPosition();
  eng::Vec3 z = s->object().localPosition();
  // The height comes from downY, not the cup's present y, so the symbol stays on the counter while
  // the cup lifts or swings.
  s->object().setLocalPosition({at.x + symbolOffset.x, c->downY + symbolOffset.y, z.z});
}

void ShellGameView::StartGame() {
  // Ends what is left of an earlier round. The cups keep the slots they had reached, as cupsOrder
  // is not reset.
  CancelGame();
  isPlaying = true;
  swapsCount = 0;
  EnableCups(false);
  Cup* hider = cups[static_cast<size_t>(SYMBOL_CUP)];
  if (!hider) return;
  // Show where the symbol is: it lies under cup 1, which lifts and goes down again; then the shuffle.
  hider->PutDownNow();
  PlaceSymbolUnder(SYMBOL_CUP);
  updateSymbol = false;
  // The lift runs from 1 to 1.5 s and the put-down from 2 to 2.5 s, so the cup is at rest when the
  // shuffle starts at 3 s. Keep that order when changing the delays or MOVE_TIME.
  hider->LiftUp(SHOW_LIFT_DELAY);
  hider->PutDown(SHOW_DOWN_DELAY);
  world().scheduler().invoke(this, kShuffle, SHUFFLE_DELAY, [this] {
    updateSymbol = true;
    Swap();
  });
}

void ShellGameView::Swap() {
  int a = eng::random().range(0, 3);
  // The offset of 1 or 2, modulo 3, never gives a again: a = 2 with the larger offset gives (2 + 1
  // + 1) % 3 = 1.
  int b = (a + 1 + eng::random().range(0, 2)) % 3;
  cupToSwap1 = a;
  cupToSwap2 = b;
  // Done before the motion so that SlotOf already gives each cup's destination, and so that
  // CancelGame in mid-swap sets the cups on their new slots.
  std::swap(cupsOrder[static_cast<size_t>(a)], cupsOrder[static_cast<size_t>(b)]);
  auto move = [this](int cup, float bend) {
    eng::Object* o = &cups[static_cast<size_t>(cup)]->object();
    eng::Weak<eng::Object> w(o);
    eng::Vec3 from = o->localPosition();
    eng::Vec3 to = positions[static_cast<size_t>(SlotOf(cup))];
    to.y = cups[static_cast<size_t>(cup)]->downY;
    to.z = from.z;
    // The halfway point is pushed off the line by bend: going from x 0 to x 2 at one height with a
    // bend of 1.2, the cup passes x 1 at 1.2 above it. Opposite bends send the two cups round each
    // other.
    eng::Vec3 mid{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f + bend, from.z};
    return world()
        .tweens()
        .path(
            o, [w] { return w ? w->localPosition() : eng::Vec3{}; },
            [w](eng::Vec3 p) {
              if (w) w->setLocalPosition(p);
            },
            {from, from, mid, to, to}, swapSpeed, eng::PathType::CatmullRom)
        .setEase(eng::Ease::OutCubic);
  };
  Sounds::Play("Woosh", kWooshVolume, true);
  if (!cups[static_cast<size_t>(a)] || !cups[static_cast<size_t>(b)]) return;
  eng::Weak<ShellGameView> self(this);
  // The symbol moves with cup 1 in the same step, so it never lags out from under it.
  auto follow = [self] {
    if (ShellGameView* v = self.get(); v && v->updateSymbol) v->PlaceSymbolUnder(SYMBOL_CUP);
  };
  move(a, swing).onUpdate(follow);
  move(b, -swing).onUpdate(follow).onComplete([self] {
    if (ShellGameView* v = self.get()) v->SwapDone();
  });
}

void ShellGameView::SwapDone() {
  cupToSwap1 = cupToSwap2 = -1;
  // With maxSwaps at 15 the count runs from 1 to 15, and the fifteenth swap fails the test and
  // ends the chain.
  if (++swapsCount < maxSwaps) {
    Swap();
    return;
  }
  updateSymbol = false;
  EnableCups(true);
}

void ShellGameView::update() {
  if (updateSymbol) PlaceSymbolUnder(SYMBOL_CUP);
}

void ShellGameView::OnUpdate(IPuzzlePart* part) {
  Cup* cup = dynamic_cast<Cup*>(part);
  if (!cup || !cup->isEnabled || isComplete) return;
  // Comes first so that a second touch cannot pick another cup while this one is being shown.
  EnableCups(false);
  cup->LiftUp();
  if (CupIndex(cup) == SYMBOL_CUP) {
    isPlaying = false;
    if (BaseComponent* s = symbol.get()) s->Enable(true);
    OnComplete();
    return;
  }
  // Wrong: the cup goes down again and the game starts over.
  cup->PutDown(WRONG_DOWN_DELAY + Cup::MOVE_TIME);
  // The cup is up at 0.5 s, goes down from 1.5 to 2 s, and the new show begins at 2 s.
  world().scheduler().invoke(this, kShuffle, WRONG_DOWN_DELAY + 2 * Cup::MOVE_TIME, [this] { StartGame(); });
}

void ShellGameView::CancelGame() {
  world().scheduler().cancel(this, kShuffle);
  isPlaying = false;
  updateSymbol = false;
  cupToSwap1 = cupToSwap2 = -1;
  EnableCups(false);
  // Before Init the slot positions are still zero, and the loop would pile the cups up there.
  if (!ready_) return;
  for (size_t i = 0; i < cups.size(); ++i) {
    Cup* c = cups[i];
    if (!c) continue;
    c->StopMoving();
    eng::Vec3 at = positions[static_cast<size_t>(cupsOrder[i])];
    c->object().setLocalPosition({at.x, c->downY, c->object().localPosition().z});
  }
}

void ShellGameView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  // Must precede the lift below, because it kills the cups' tweens and sets them down. It also
  // puts cup 1 squarely on its slot, from which the symbol's x is taken.
  CancelGame();
  Cup* hider = cups[static_cast<size_t>(SYMBOL_CUP)];
  if (BaseComponent* s = symbol.get()) {
    eng::Vec3 p = s->object().position();
    float x = hider ? hider->object().position().x + symbolOffset.x : p.x;
    s->object().setPosition({x, symbolEndPos, p.z});
    s->Enable(true);
  }
  if (hider) hider->LiftUp(SKIP_LIFT_DELAY);
  OnComplete();
}

}  // namespace mw
