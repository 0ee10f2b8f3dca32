/*
 * Runs the monkey's dance and the music pictures from scheduler timers and tweens. In BarView the
 * coin target's events fire LEVEL7_JUKEBOX_PLAYED and start the coin's drop, which leads to the
 * pictures and the dance; DancingView starts both straight from that view event. Close stops the
 * dance and Open resumes it by means of playingMusic, which stays true once set. The hooks
 * OnMusicStarted and OnDanceStopped tie DancingView's bounce to the same start and stop, and its
 * virtual Lift decides what a loaded barbell changes.
 */
#include "game/levels/level07/jukebox_views.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level07/jukebox.h"
#include "game/scene/character.h"
#include "game/scene/effects/jump.h"
#include "game/scene/level.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using VE = EventManager::ViewEventType;

namespace {

// Scheduler calls are found again by owner and name, so starting, asking and cancelling must use
// the same string.
constexpr const char* kDance = "Dance";
constexpr const char* kBounce = "Bounce";
constexpr int kRedDetector = 1;
constexpr int kBlueDetector = 10;

}  // namespace

void ShowDugHole(const View* sender, eng::Object* redFlag, eng::Object* redHole, eng::Object* blueFlag,
                 eng::Object* blueHole) {
  if (!sender) return;
  if (sender->id == kRedDetector) {
    Utils::Show(redFlag, false);
    Utils::Show(redHole, true);
  } else if (sender->id == kBlueDetector) {
    Utils::Show(blueFlag, false);
    Utils::Show(blueHole, true);
  }
}

// ---------------------------------------------------------------------------------------------------------
// JukeboxView

void JukeboxView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("jukeBox", &JukeboxView::jukeBox)
      .field("monkey2", &JukeboxView::monkey2)
      .field("notes", &JukeboxView::notes)
      .field("disk", &JukeboxView::disk)
      .field("monkeyLeftArm1", &JukeboxView::monkeyLeftArm1)
      .field("monkeyLeftArm2", &JukeboxView::monkeyLeftArm2)
      .field("monkeyRightArm1", &JukeboxView::monkeyRightArm1)
      .field("monkeyRightArm2", &JukeboxView::monkeyRightArm2)
      .field("monkeyGroundWithoutDisk", &JukeboxView::monkeyGroundWithoutDisk);
}

// Before the jukebox has played, opening starts nothing; afterwards the pictures are set again and
// the first jump comes without delay.
void JukeboxView::Open(int source) {
  View::Open(source);
  if (!playingMusic) return;
  StartMusicPictures();
  StartDance(0);
}

void JukeboxView::Close() {
  View::Close();
  StopDance();
}

void JukeboxView::HandleViewEvent(VE type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL7_WEIGHT_TAKEN) GroundMonkey(monkeyGroundWithoutDisk);
}

// Can be called again on each opening: SetBool ignores a flag that is already set, and
// DancingView's hook cancels its bounce before starting a new one.
void JukeboxView::StartMusicPictures() {
  playingMusic = true;
  if (Jukebox* j = jukeBox.get()) j->SetBool(MUSIC_BOOL, true);
  Utils::FadeShown(notes.get(), 1, NOTES_FADE_TIME);
  for (eng::Object* down : {monkeyLeftArm1.get(), monkeyRightArm1.get()})
    if (down) Utils::FadeTo(down, 0, ARMS_SWITCH_TIME);
  for (eng::Object* up : {monkeyLeftArm2.get(), monkeyRightArm2.get()}) Utils::FadeShown(up, 1, ARMS_SWITCH_TIME);
  OnMusicStarted();
}

// The old timer goes first, so a second call replaces the dance instead of doubling it. With a
// delay of 3 the steps fall at 3, 4.5 and 6 seconds.
void JukeboxView::StartDance(float delay) {
  world().scheduler().cancel(this, kDance);
  world().scheduler().invokeRepeating(this, kDance, delay, DANCE_PERIOD, [this] { DanceStep(); });
}

bool JukeboxView::Dancing() const { return world().scheduler().isInvoking(this, kDance); }

// The monkey rests at the ground his Jump holds now, with or without the disk. The hook runs even
// when there is no monkey, so the bounce stops too.
void JukeboxView::StopDance() {
  world().scheduler().cancel(this, kDance);
  if (Jump* m = monkey2.get()) GroundMonkey(m->ground);
  OnDanceStopped();
}

// Ends a jump in mid-air: the speed and the moving flag are reset along with the height, so no
// leftover jump carries him off and the next DanceStep may jump again.
void JukeboxView::GroundMonkey(float y) {
  Jump* m = monkey2.get();
  if (!m) return;
  m->SetGround(y);
  m->velocity = {};
  m->moving = false;
  eng::Vec3 p = m->object().localPosition();
  m->object().setLocalPosition({p.x, y, p.z});
}

void JukeboxView::DanceStep() {
  if (Jump* m = monkey2.get(); m && !m->moving) m->DoJump();
  ShakeDisk();
}

// Seven steps of 0.1 s make a shake of 0.7 s, well within the 1.5 s between dance steps. Earlier
// tweens on the disk are killed first so that two shakes do not fight over its angle, and the last
// turn brings it back to 0.
void JukeboxView::ShakeDisk() {
  eng::Object* d = disk.get();
  if (!d || d->isDestroyPending()) return;
  world().tweens().killTarget(d);
  eng::Sequence s = world().tweens().sequence(d);
  s.append(Utils::RotateLocal(d, -SHAKE_ANGLE, SHAKE_STEP))
      .appendInterval(SHAKE_STEP)
      .append(Utils::RotateLocal(d, SHAKE_ANGLE, SHAKE_STEP))
      .append(Utils::RotateLocal(d, -SHAKE_ANGLE, SHAKE_STEP))
      .appendInterval(SHAKE_STEP)
      .append(Utils::RotateLocal(d, SHAKE_ANGLE, SHAKE_STEP))
      .append(Utils::RotateLocal(d, 0, SHAKE_STEP));
}

// ---------------------------------------------------------------------------------------------------------
// BarView

void BarView::describe(eng::Fields& f) {
  JukeboxView::describe(f);
  f.field("coin", &BarView::coin)
      .field("coinScale", &BarView::coinScale)
      .field("coinDropTo", &BarView::coinDropTo)
      .field("jukeBoxTarget", &BarView::jukeBoxTarget);
}

void BarView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  JukeboxView::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component->componentId == COIN_TARGET) {
    // Action announces the music to the other views, while the bar waits for ActionComplete to
    // start its own sequence.
    if (evt == CE::Action) EventManager::FireViewEvent(VE::LEVEL7_JUKEBOX_PLAYED, this);
    if (evt == CE::ActionComplete) CoinInserted();
  } else if (component->componentId == DISK && evt == CE::Action) {
    if (Jump* m = monkey2.get()) m->SetGround(monkeyGroundWithoutDisk);
    EventManager::FireViewEvent(VE::LEVEL7_WEIGHT_TAKEN, this);
  }
}

void BarView::HandleViewEvent(VE type, View* view, const Value& data) {
  // The bar's monkey drops onto the jukebox lid from its own dance, not at once.
  if (type == VE::LEVEL7_WEIGHT_TAKEN) {
    // Calling View directly skips JukeboxView's handler, which would ground the monkey at once.
    View::HandleViewEvent(type, view, data);
    return;
  }
  JukeboxView::HandleViewEvent(type, view, data);
  // The coin went into the cup game: a hint still pointing at the jukebox's slot is stale.
  if (type == VE::LEVEL7_COIN1_INSERTED && level && level->hint) {
    BaseComponent* target = jukeBoxTarget.get();
    if (target && level->hint->component.get() == target) level->DeactivateHint();
  }
}

// A coin grows from 0.5 to 1 s and drops from 1.5 to 1.8 s, and only then do the pictures start;
// without a coin they start at once. The dance timer is set in both cases.
void BarView::CoinInserted() {
  // The monkey's disk can be taken from now on.
  if (eng::Object* d = disk.get())
    if (auto* take = d->getComponent<BaseComponent>()) take->Enable(true);
  eng::Object* c = coin.get();
  if (c) {
    c->setActive(true);
    Utils::ScaleTo(c, coinScale, COIN_GROW_TIME, eng::Ease::OutBounce, COIN_GROW_DELAY);
    eng::Weak<BarView> self(this);
    Utils::MoveLocalXY(c, coinDropTo, COIN_DROP_TIME, eng::Ease::InCubic, COIN_DROP_DELAY).onComplete([self] {
      BarView* v = self.get();
      if (!v) return;
      Sounds::Play("coinDrop", 1, false);
      if (eng::Object* o = v->coin.get()) o->setActive(false);
      v->StartMusicPictures();
    });
  } else {
    StartMusicPictures();
  }
  // The first dance step (with the disk's shake) comes 3 s after the coin.
  StartDance(FIRST_DANCE_DELAY);
}

// ---------------------------------------------------------------------------------------------------------
// DancingView

void DancingView::describe(eng::Fields& f) {
  JukeboxView::describe(f);
  f.field("barbell", &DancingView::barbell)
      .field("hero1Pivot", &DancingView::hero1Pivot)
      .field("hero2Pivot", &DancingView::hero2Pivot)
      .field("barbellUpY", &DancingView::barbellUpY)
      .field("barbellDownY", &DancingView::barbellDownY)
      .field("hero1UpScale", &DancingView::hero1UpScale)
      .field("hero1DownScale", &DancingView::hero1DownScale)
      .field("hero2UpScale", &DancingView::hero2UpScale)
      .field("hero2DownScale", &DancingView::hero2DownScale)
      .field("redFlag", &DancingView::redFlag)
      .field("redHole", &DancingView::redHole)
      .field("blueFlag", &DancingView::blueFlag)
      .field("blueHole", &DancingView::blueHole);
}

void DancingView::HandleViewEvent(VE type, View* view, const Value& data) {
  JukeboxView::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL7_JUKEBOX_PLAYED:
      StartMusicPictures();
      StartDance(0);
      break;
    case VE::LEVEL7_BARBELL_LOADED:
      // Lift is virtual, so the beach or the bodybuilder view decides what happens half a second
      // later.
      world().scheduler().invoke(this, "Lift", LIFT_DELAY, [this] { Lift(); });
      break;
    case VE::LEVEL7_HOLE_DUG:
      ShowDugHole(view, redFlag.get(), redHole.get(), blueFlag.get(), blueHole.get());
      break;
    default:
      break;
  }
}

void DancingView::OnMusicStarted() {
  world().scheduler().cancel(this, kBounce);
  world().scheduler().invokeRepeating(this, kBounce, 0, BOUNCE_PERIOD, [this] { Bounce(); });
}

void DancingView::OnDanceStopped() { world().scheduler().cancel(this, kBounce); }

// Both tweens are queued at once and told apart by their delays: up from 0.3 to 0.5 s, down from
// 0.5 to 0.7 s, then still until the next call at 1.2 s. The barbell uses the same times to stay
// in step with the pivots.
void DancingView::Bounce() {
  // Down into the knees and up again on the beat; a loaded barbell goes up with him.
  auto bounce = [this](eng::Object* o, float up, float down) {
    if (!o) return;
    eng::Vec3 s = o->localScale();
    Utils::ScaleTo(o, {s.x, up, s.z}, 0.2f, eng::Ease::OutQuad, 0.3f);
    Utils::ScaleTo(o, {s.x, down, s.z}, 0.2f, eng::Ease::OutQuad, 0.5f);
  };
  bounce(hero1Pivot.get(), hero1UpScale, hero1DownScale);
  // Both pivots bounce whichever is shown, so the beach can swap one for the other without losing
  // the beat.
  bounce(hero2Pivot.get(), hero2UpScale, hero2DownScale);
  if (eng::Object* b = barbell.get(); b && barbellLoaded) {
    eng::Vec3 p = b->localPosition();
    Utils::MoveLocal(b, {p.x, barbellUpY, p.z}, 0.2f, eng::Ease::OutQuad, 0.3f);
    Utils::MoveLocal(b, {p.x, barbellDownY, p.z}, 0.2f, eng::Ease::OutQuad, 0.5f);
  }
}

void DancingView::Lift() { barbellLoaded = true; }

void BeachView::Lift() {
  Utils::Show(hero1Pivot.get(), false);
  Utils::Show(hero2Pivot.get(), true);
  DancingView::Lift();
}

void BodybuilderView::describe(eng::Fields& f) {
  DancingView::describe(f);
  f.field("hero", &BodybuilderView::hero)
      .field("heroArm", &BodybuilderView::heroArm)
      .field("heroHair", &BodybuilderView::heroHair)
      .field("hero2", &BodybuilderView::hero2)
      .field("barbellInteractable", &BodybuilderView::barbellInteractable)
      .field("tattooInteractable", &BodybuilderView::tattooInteractable)
      .field("sunBedInteractable", &BodybuilderView::sunBedInteractable)
      .field("bodyBuilder", &BodybuilderView::bodyBuilder);
}

// The interactables switch at once, but the picture waits POSE_DELAY: with LIFT_DELAY before it,
// the fade starts and the barbell counts as loaded 1 s after LEVEL7_BARBELL_LOADED.
void BodybuilderView::Lift() {
  if (BaseComponent* t = tattooInteractable.get()) t->Enable(true);
  if (BaseComponent* b = barbellInteractable.get()) b->Enable(false);
  if (BaseComponent* s = sunBedInteractable.get()) s->Enable(false);
  if (Character* c = bodyBuilder.get()) c->Enable(false);
  eng::Weak<BodybuilderView> self(this);
  world().scheduler().invoke(this, "Pose", POSE_DELAY, [self] {
    BodybuilderView* v = self.get();
    if (!v) return;
    for (eng::Object* o : {v->heroArm.get(), v->heroHair.get(), v->hero.get()})
      if (o) Utils::FadeTo(o, 0, POSE_FADE_TIME);
    Utils::FadeShown(v->hero2.get(), 1, POSE_FADE_TIME);
    // The qualified name calls the base version; a plain Lift() would come back to this override
    // and schedule the pose again.
    v->DancingView::Lift();
  });
}

}  // namespace mw
