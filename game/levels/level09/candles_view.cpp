/*
 * Runs the spark plug puzzle from the wrench to the last swap. Component events first clear the
 * broken plug and then, once the new one is in, enable the candles. From there each tap reaches
 * OnUpdate, which collects candle1 and candle2 and schedules StartSwap. A candle keeps its index
 * in the list for good, while its slot changes with each swap; IsSolved compares the two through
 * correctSlots.
 */
#include "game/levels/level09/candles_view.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/levels/level09/candle.h"
#include "game/scene/scene_ref.h"
#include "game/scene/utils.h"

namespace mw {

void CandlesView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("candles", &CandlesView::candles)
      .required("brokenCandle", &CandlesView::brokenCandle)
      .required("wrench", &CandlesView::wrench)
      .field("colors", &CandlesView::colors)
      .required("candleTarget", &CandlesView::candleTarget);
}

void CandlesView::Init() {
  Puzzle::Init();
  correctPositions.clear();
  for (size_t i = 0; i < candles.size(); ++i) {
    Candle* c = candles[i];
    if (!c) continue;
    // Candle i starts on slot i, whatever slot the scene gave it, and its starting position is
    // recorded as that slot's place for SkipPuzzle.
    c->slot = static_cast<int>(i);
    c->main = this;
    c->lastPosition = c->object().localPosition();
    correctPositions.push_back(c->lastPosition);
  }
}

// The table lists each lead from both ends, so the order of the arguments does not matter: 0 and 3
// are joined, 0 and 1 are not. Keep both entries in step when changing a lead.
bool CandlesView::IsConnected(int a, int b) const {
  if (a < 0 || a >= SLOTS) return false;
  const auto& n = connections[a];
  return std::find(n.begin(), n.end(), b) != n.end();
}

bool CandlesView::IsSolved() const {
  // Candle 0 has to stand on slot 4, candle 1 on slot 2 and so on; empty entries are passed over.
  for (size_t i = 0; i < candles.size() && i < SLOTS; ++i)
    if (candles[i] && candles[i]->slot != correctSlots[i]) return false;
  return true;
}

void CandlesView::EnableCandles(bool flag) {
  for (Candle* c : candles)
    if (c) c->Enable(flag);
}

void CandlesView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                        const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != BaseComponent::ComponentEventType::ActionComplete) return;
  if (component->componentId == WRENCH_TARGET) {
    world().scheduler().invoke(this, "RemoveBrokenCandle", 0.3f, [this] { RemoveBrokenCandle(); });
  } else if (component->componentId == CANDLE_TARGET) {
    for (eng::Object* c : colors)
      if (c) Utils::FadeTo(c, 1, 0.3f).setDelay(0.3f);
    EnableCandles(true);
    canSkip = true;
  }
}

void CandlesView::RemoveBrokenCandle() {
  eng::TweenHandle turn;
  for (eng::Object* o : {brokenCandle.get(), wrench.get()}) {
    if (!o) continue;
    turn = Utils::RotateLocal(o, 120, 1);
    Utils::FadeTo(o, 0, 0.15f).setDelay(1);
  }
  auto enableTarget = [this] {
    if (BaseComponent* t = Live(candleTarget, *this, "candleTarget")) t->Enable(true);
  };
  // Both turns last 1, so the last one started can stand for the pair. With neither object present
  // there is no turn to wait for, and the target is enabled straight away.
  if (turn.isActive())
    turn.onComplete(enableTarget);
  else
    enableTarget();
}

void CandlesView::OnUpdate(IPuzzlePart* part) {
  auto* candle = dynamic_cast<Candle*>(part);
  if (!candle) return;
  if (!candle1) {
    candle1 = candle;
    candle->Select(true);
    return;
  }
  if (candle == candle1 && candle->isSelected) {
    candle->Select(false);
    candle1 = nullptr;
    return;
  }
  // A candle with no lead to the first is ignored, and the first stays chosen.
  if (!candle2 && IsConnected(candle1->slot, candle->slot)) {
    candle2 = candle;
    candle->Select(true);
    // Taps are shut off until the arcs end, since a second tap on candle1 would drop it and leave
    // StartSwap without a pair. SWAP_DELAY (0.5) also outlasts the lift (0.1), so the arcs start
    // from the raised positions.
    EnableCandles(false);
    world().scheduler().invoke(this, "Swap", SWAP_DELAY, [this] { StartSwap(); });
  }
}

void CandlesView::StartSwap() {
  Candle* a = candle1;
  Candle* b = candle2;
  if (!a || !b) return;
  // Swaps 0-2 and 2-4 use the height 2.1, swaps 0-3 and 1-4 use 3.1. The second candle gets the
  // negative height, so the two pass on opposite sides.
  float h = (a->slot == LOW_ARC_SLOT || b->slot == LOW_ARC_SLOT) ? LOW_ARC_HEIGHT : ARC_HEIGHT;
  eng::Vec3 pa = a->object().localPosition();
  eng::Vec3 pb = b->object().localPosition();
  auto arc = [this](Candle* c, eng::Vec3 from, eng::Vec3 to, float height) {
    eng::Object* o = &c->object();
    eng::Weak<eng::Object> w(o);
    eng::Vec3 mid{(from.x + to.x) * 0.5f, from.y + height, from.z};
    return world()
        .tweens()
        .path(
            o, [w] { return w ? w->localPosition() : eng::Vec3{}; },
            [w](eng::Vec3 p) {
              if (w) w->setLocalPosition(p);
            },
            {from, mid, to, to}, SWAP_TIME, eng::PathType::CatmullRom)
        .setEase(eng::Ease::OutCubic);
  };
  arc(a, pa, pb, h).onComplete([this] {
    EnableCandles(true);
    if (candle1) candle1->Select(false);
    if (candle2) candle2->Select(false);
    candle1 = nullptr;
    candle2 = nullptr;
  });
  arc(b, pb, pa, -h);
  // Slots and resting places change hands as the arcs begin. IsSolved therefore judges the new
  // arrangement at once, and the Select(false) at the end of the arc lowers each candle to its new
  // place.
  std::swap(a->slot, b->slot);
  std::swap(a->lastPosition, b->lastPosition);
  if (!isComplete && IsSolved()) OnComplete();
}

void CandlesView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  // The name has to match the one used in OnUpdate, or a pending swap would still fire after the
  // skip.
  world().scheduler().cancel(this, "Swap");
  for (size_t i = 0; i < candles.size() && i < SLOTS; ++i) {
    Candle* c = candles[i];
    if (!c) continue;
    int s = correctSlots[i];
    // A lift or arc still running would overwrite the position set below. Candle 0, for example,
    // goes to slot 4 and takes correctPositions[4].
    world().tweens().killTarget(&c->object());
    if (s < static_cast<int>(correctPositions.size())) {
      c->lastPosition = correctPositions[s];
      c->object().setLocalPosition(c->lastPosition);
    }
    c->slot = s;
    c->isSelected = false;
    // Skipped before the new plug went in: it stands in its socket all the same.
    c->object().setActive(true);
  }
  for (eng::Object* o : {brokenCandle.get(), wrench.get()})
    if (o) o->setActive(false);
  for (eng::Object* c : colors)
    if (c) Utils::SetAlpha(*c, 1);
  candle1 = nullptr;
  candle2 = nullptr;
  EnableCandles(false);
  OnComplete();
}

}  // namespace mw
