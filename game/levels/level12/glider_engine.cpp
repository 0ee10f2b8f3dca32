/*
 * Runs the fuse, turn and clamp moves of the ring puzzle and decides when it is solved. A fuse tap
 * reaches the view as a component event and enables one button; that button then calls
 * RotateElements or FoldClamp on the view. The shared busy flag lets one button move run at a time
 * and is released by the last step of that move. Rotators cache their step when a turn ends, so
 * the check for completion is scheduled after the turns. Init has to come first, since it links
 * the parts to the view and records where the clamp hands rest.
 */
#include "game/levels/level12/glider_engine.h"

#include <cfenv>
#include <cmath>

#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/level.h"
#include "game/scene/motion_input.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;

// ---------------------------------------------------------------------------------------------------------
// GliderEnginePuzzleRotator

void GliderEnginePuzzleRotator::describe(eng::Fields& f) {
  f.field("main", &GliderEnginePuzzleRotator::main)
      .field("isLocked", &GliderEnginePuzzleRotator::isLocked)
      .field("correctPos", &GliderEnginePuzzleRotator::correctPos)
      .field("rotAmount", &GliderEnginePuzzleRotator::rotAmount);
}

void GliderEnginePuzzleRotator::awake() { ReadPosition(); }

int GliderEnginePuzzleRotator::StepOfAngle() const {
  // fmod keeps the sign, so -60 stays -60 and becomes 300 below, which is step 5 at 60 degrees a
  // step.
  float a = std::fmod(object().localRotation(), 360.0f);
  if (a < 0) a += 360;
  // Halves go to the even step, as the default rounding mode does.
  int step = static_cast<int>(std::nearbyint(a / rotAmount));
  // An angle just short of a full turn rounds up to one step too many: 355 / 60 gives 6, and 6 % 6
  // brings it back to 0. A rotAmount too large to fit a single step gives 0 instead of a modulo by
  // zero.
  int steps = static_cast<int>(std::lround(360 / rotAmount));
  return steps > 0 ? step % steps : 0;
}

// AllCorrect looks at the flag cached here and not at the angle, so this must run after anything
// that turns the element.
void GliderEnginePuzzleRotator::ReadPosition() {
  currentPos = StepOfAngle();
  rotIsCorrect = currentPos == correctPos;
}

void GliderEnginePuzzleRotator::Rotate() {
  // The target is taken from the present angle, so a turn begun during another would end between
  // steps; the view's busy flag prevents that. OutBack swings past the target, which is why the
  // position is read only on completion, and the weak reference covers an element destroyed before
  // then.
  eng::Weak<GliderEnginePuzzleRotator> self(this);
  Utils::RotateLocal(&object(), object().localRotation() - rotAmount, TURN_TIME)
      .setEase(eng::Ease::OutBack)
      .onComplete([self] {
        if (GliderEnginePuzzleRotator* r = self.get()) r->ReadPosition();
      });
}

// ---------------------------------------------------------------------------------------------------------
// GliderEnginePuzzleButton

void GliderEnginePuzzleButton::describe(eng::Fields& f) {
  f.field("main", &GliderEnginePuzzleButton::main).field("isClampButton", &GliderEnginePuzzleButton::isClampButton);
}

// The collider is the switch: the button object stays visible while disabled, and without a
// collider the call does nothing.
void GliderEnginePuzzleButton::Enable(bool flag) {
  if (auto* c = object().getComponent<eng::Collider>()) c->setEnabled(flag);
}

void GliderEnginePuzzleButton::onTouchDown() {
  // Touches meant for the HUD, or made during a cut scene, must not start a move. Until the view's
  // Init has set main, a touch does nothing either.
  if (LevelPointerOverHud(world()) || (Level::instance && Level::instance->inCutScene)) return;
  GliderEngineView* v = main.get();
  if (!v) return;
  if (isClampButton)
    v->FoldClamp();
  else
    v->RotateElements();
}

// ---------------------------------------------------------------------------------------------------------
// GliderEngineView

void GliderEngineView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("fuseGreenTap", &GliderEngineView::fuseGreenTap)
      .required("fuseRedTap", &GliderEngineView::fuseRedTap)
      .required("rotators", &GliderEngineView::rotators)
      .required("fuseGreen", &GliderEngineView::fuseGreen)
      .required("fuseRed", &GliderEngineView::fuseRed)
      .required("rotateButton", &GliderEngineView::rotateButton)
      .required("clampButton", &GliderEngineView::clampButton)
      .required("entireClamp", &GliderEngineView::entireClamp)
      .required("clampHand1", &GliderEngineView::clampHand1)
      .required("clampHand2", &GliderEngineView::clampHand2);
}

void GliderEngineView::Init() {
  Puzzle::Init();
  // Skipping stays off until FuseIn finds both fuses in place.
  canSkip = false;
  for (auto& r : rotators)
    if (GliderEnginePuzzleRotator* e = r.get()) e->main = this;
  for (auto* b : {rotateButton.get(), clampButton.get()})
    if (b) {
      b->main = this;
      b->Enable(false);
    }
  Utils::Show(fuseGreen.get(), false);
  Utils::Show(fuseRed.get(), false);
  // FoldClamp moves the hands to 1 and -1 and later needs these heights to bring them back, so
  // they are read before any fold.
  if (eng::Object* h = clampHand1.get()) hand1Y_ = h->localPosition().y;
  if (eng::Object* h = clampHand2.get()) hand2Y_ = h->localPosition().y;
}

void GliderEngineView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Action) return;
  if (component->componentId == FUSE_GREEN_TAP) FuseIn(true);
  if (component->componentId == FUSE_RED_TAP) FuseIn(false);
}

void GliderEngineView::FuseIn(bool green) {
  eng::Object* fuse = (green ? fuseGreen : fuseRed).get();
  if (!fuse) return;
  // Button moves are refused for the 0.35 seconds in which the fuse settles from 1.2 to its normal
  // size.
  busy = true;
  fuse->setActive(true);
  fuse->setLocalScale({1.2f, 1.2f, 1});
  Utils::ScaleTo(fuse, {1, 1, 1}, FUSE_TIME, eng::Ease::OutQuad).onComplete([this] { busy = false; });
  // The pairing is crossed with the buttons' names: green brings the clamp button alive, red the
  // rotate button.
  if (GliderEnginePuzzleButton* b = (green ? clampButton : rotateButton).get()) b->Enable(true);
  eng::Object* g = fuseGreen.get();
  eng::Object* r = fuseRed.get();
  // Judged from both objects and not from the argument, so the fuses may go in in either order.
  canSkip = g && r && g->activeSelf() && r->activeSelf();
}

void GliderEngineView::Pulse(eng::Object* fuse) {
  if (!fuse) return;
  // Two yoyo loops are one shrink to 0.94 and one return to the size the fuse had.
  Utils::ScaleTo(fuse, {0.94f, 0.94f, 1}, PULSE_TIME, eng::Ease::OutQuad).setLoops(2, eng::LoopType::Yoyo);
}

void GliderEngineView::RotateElements() {
  if (busy || isComplete) return;
  busy = true;
  Sounds::Play("Click", 0.5f, true);
  Pulse(fuseRed.get());
  for (auto& r : rotators)
    if (GliderEnginePuzzleRotator* e = r.get(); e && !e->isLocked) e->Rotate();
  // The delay of 0.55 must stay longer than the rotators' TURN_TIME of 0.5, or the check would see
  // the steps from before the turn. CheckComplete also releases busy when the puzzle is not yet
  // solved.
  world().scheduler().invoke(this, "CheckComplete", TEST_DELAY, [this] { CheckComplete(); });
}

// Timeline in seconds: the hands open from 0 to 0.2, the clamp turns from 0.3 to 0.7, the locks
// move at 0.7, and the hands close from 1.3 to 1.5, when busy is released. No completion check
// follows, because a fold changes no element's angle.
void GliderEngineView::FoldClamp() {
  if (busy || isComplete) return;
  busy = true;
  Sounds::Play("Click", 0.5f, true);
  Pulse(fuseGreen.get());
  Utils::MoveLocalY(clampHand1.get(), 1, HANDS_TIME).setEase(eng::Ease::OutQuad);
  Utils::MoveLocalY(clampHand2.get(), -1, HANDS_TIME).setEase(eng::Ease::OutQuad);
  eng::Object* clamp = entireClamp.get();
  if (!clamp) {
    // With no clamp the callback that releases busy would never be set up, and both buttons would
    // stay blocked.
    busy = false;
    return;
  }
  Utils::RotateLocal(clamp, clamp->localRotation() - STEP, CLAMP_TIME).setDelay(CLAMP_DELAY).onComplete([this] {
    MoveLocks();
    ++clampPos;
    Utils::MoveLocalY(clampHand1.get(), hand1Y_, HANDS_TIME).setEase(eng::Ease::OutQuad).setDelay(HANDS_CLOSE_DELAY);
    Utils::MoveLocalY(clampHand2.get(), hand2Y_, HANDS_TIME)
        .setEase(eng::Ease::OutQuad)
        .setDelay(HANDS_CLOSE_DELAY)
        .onComplete([this] { busy = false; });
  });
}

// Passes each lock to the next element in list order, so rotators must be listed in the order of
// the ring. With six elements, locks on 2 and 5 move to 3 and 0. The new state is built in a
// separate vector, since writing in place would carry one lock along through the whole loop.
void GliderEngineView::MoveLocks() {
  size_t n = rotators.size();
  std::vector<bool> locked(n, false);
  for (size_t i = 0; i < n; ++i)
    if (GliderEnginePuzzleRotator* e = rotators[i].get(); e && e->isLocked) locked[(i + 1) % n] = true;
  for (size_t i = 0; i < n; ++i)
    if (GliderEnginePuzzleRotator* e = rotators[i].get()) e->isLocked = locked[i];
}

// Elements that no longer exist are passed over, and an empty list counts as correct.
bool GliderEngineView::AllCorrect() const {
  for (auto& r : rotators)
    if (GliderEnginePuzzleRotator* e = r.get(); e && !e->rotIsCorrect) return false;
  return true;
}

void GliderEngineView::CheckComplete() {
  if (isComplete) return;
  if (!AllCorrect()) {
    busy = false;
    return;
  }
  // On this path busy is left set, so no further move can start while the view closes down.
  Enable(false);
  Puzzle::OnComplete();
}

void GliderEngineView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  // A check still pending from an ordinary turn would otherwise run in the middle of the skip.
  world().scheduler().cancel(this, "CheckComplete");
  for (size_t i = 0; i < rotators.size(); ++i) {
    GliderEnginePuzzleRotator* e = rotators[i].get();
    if (!e) continue;
    eng::Weak<GliderEnginePuzzleRotator> self(e);
    // Locks are ignored here. Element 2 goes to -120 degrees, which reads as step 4. Completion is
    // reported below without waiting for these turns or testing their result.
    Utils::RotateLocal(&e->object(), -STEP * static_cast<float>(i), SKIP_TIME)
        .setEase(eng::Ease::OutBack)
        .onComplete([self] {
          if (GliderEnginePuzzleRotator* r = self.get()) r->ReadPosition();
        });
  }
  busy = true;
  Enable(false);
  Puzzle::OnComplete();
}

}  // namespace mw
