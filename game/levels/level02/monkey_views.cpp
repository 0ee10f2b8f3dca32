/*
 * Runs a swinging arm and a batted ball while a view is open, and in the close-up plays out the
 * throw that ends the game. ArmCycle repeats through tween callbacks and queues BallJump under one
 * timer name until BananaGiven is true. The banana's arrival then leads by timers from ThrowBall
 * to ChaseBall to StopLid, while update relaunches the ball whenever it has stopped moving.
 */
#include "game/levels/level02/monkey_views.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level02/level2_animators.h"
#include "game/scene/character.h"
#include "game/scene/effects/jump.h"
#include "game/scene/level.h"
#include "game/scene/utils.h"

namespace mw {

// ---------------------------------------------------------------------------------------------------------
// MonkeyBallView

void MonkeyBallView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("monkeyArm", &MonkeyBallView::monkeyArm).field("ball", &MonkeyBallView::ball);
}

void MonkeyBallView::Init() {
  View::Init();
  if (ball) ballStartPos = ball->object().localPosition();
}

void MonkeyBallView::Open(int source) {
  View::Open(source);
  // Any swing still running is killed first, or two loops would drive the same arm.
  StopArm();
  ArmCycle();
}

void MonkeyBallView::Close() {
  View::Close();
  StopArm();
  if (monkeyArm) monkeyArm->setLocalRotation(ARM_ANGLE);
  ResetBall();
}

void MonkeyBallView::StopArm() {
  if (monkeyArm) world().tweens().killTarget(monkeyArm);
}

void MonkeyBallView::ArmCycle() {
  if (!monkeyArm) return;
  // The arm swings from 0.5 to 0.9 seconds and the ball leaves at 0.6, in mid-swing. The return
  // runs from 1.8 to 2.3 seconds, when the next round starts.
  if (!BananaGiven()) world().scheduler().invoke(this, kBallJump, JUMP_DELAY, [this] { BallJump(); });
  eng::Weak<MonkeyBallView> self(this);
  Utils::RotateLocal(monkeyArm, -ARM_ANGLE, ARM_DOWN_TIME).setDelay(ARM_DOWN_DELAY).onComplete([self] {
    MonkeyBallView* v = self.get();
    if (!v || !v->monkeyArm) return;
    Utils::RotateLocal(v->monkeyArm, ARM_ANGLE, ARM_UP_TIME).setDelay(ARM_UP_DELAY).onComplete([self] {
      if (MonkeyBallView* w = self.get()) w->ArmCycle();
    });
  });
}

// Each jump starts from the saved position with no velocity, so repeated jumps do not drift. The
// sound is skipped while the level is inactive, but the ball still jumps.
void MonkeyBallView::BallJump() {
  if (!ball) return;
  world().scheduler().cancel(this, kBallJump);
  ball->velocity = {};
  ball->object().setLocalPosition(ballStartPos);
  if (level && level->object().activeInHierarchy()) Sounds::Play("Woosh", WooshVolume(), true);
  ball->DoJump();
}

void MonkeyBallView::ResetBall() {
  if (!ball) return;
  world().scheduler().cancel(this, kBallJump);
  ball->velocity = {};
  ball->moving = false;
  ball->object().setLocalPosition(ballStartPos);
  ball->object().setLocalRotation(0);
}

// ---------------------------------------------------------------------------------------------------------
// LandView

void LandView::describe(eng::Fields& f) {
  MonkeyBallView::describe(f);
  f.field("bananaUsed", &LandView::bananaUsed);
}

void LandView::Open(int source) {
  MonkeyBallView::Open(source);
  // The base has just queued the first jump, and this cancels it: the ball rests through the first
  // swing and is batted from the second, about 2.9 seconds after opening.
  ResetBall();
}

// ---------------------------------------------------------------------------------------------------------
// HangingMonkeyView

void HangingMonkeyView::describe(eng::Fields& f) {
  MonkeyBallView::describe(f);
  f.field("boy", &HangingMonkeyView::boy)
      .field("floorLidInteractable", &HangingMonkeyView::floorLidInteractable)
      .field("lid", &HangingMonkeyView::lid);
}

void HangingMonkeyView::Close() {
  MonkeyBallView::Close();
  if (!bananaGiven_) return;
  // The ball has gone down the street for good: no bounces are left for a later visit.
  ballBounces_ = MAX_BOUNCES;
  if (ball) Utils::Show(&ball->object(), false);
  if (boy) Utils::Show(&boy->object(), false);
}

void HangingMonkeyView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                              const Value& value) {
  MonkeyBallView::ReceiveComponentEvent(component, evt, value);
  // The banana's arrival; giving it (the story event, the cut scene) is declared in the scene.
  if (component && component->componentId == BANANA_TARGET && evt == BaseComponent::ComponentEventType::ActionComplete)
    ThrowBall();
}

void HangingMonkeyView::ThrowBall() {
  if (bananaGiven_) return;
  // Set first, so ArmCycle queues no more jumps and update may take over the ball.
  bananaGiven_ = true;
  if (boy)
    if (auto* talk = boy->object().getComponent<Character>()) talk->Enable(false);
  // The current swing may already have queued a jump, which would pull the ball back to its start
  // in the middle of the throw.
  world().scheduler().cancel(this, kBallJump);
  if (ball) {
    ball->SetGround(THROWN_GROUND);
    // Thrown from wherever the ball is: the higher it already is, the less it is thrown up.
    float t = std::clamp((ball->object().localPosition().y - 1.61f) / 1.64f, 0.0f, 1.0f);
    // At a height of 1.61 the upward force is 0.153, halfway up at 2.43 it is 0.0765, and from
    // 3.25 on it is 0.
    ball->force = {-0.15f, 0.17f * (1 - t) * 0.9f, 0};
    ball->DoJump();
    Sounds::Play("Woosh", 0.4f, true);
  }
  world().scheduler().invoke(this, "ChaseBall", CHASE_DELAY, [this] { ChaseBall(); });
}

void HangingMonkeyView::ChaseBall() {
  if (boy) boy->SetBool("bananaGiven", true);
  if (floorLidInteractable) floorLidInteractable->Enable(true);
  world().scheduler().invoke(this, "StopLid", LID_STOP_DELAY, [this] { StopLid(); });
}

void HangingMonkeyView::StopLid() {
  if (!lid) return;
  // The shake sets the rotation every frame, so it must be off before the settling tween or it
  // would overwrite it.
  if (auto* shake = lid->getComponent<LidShake>()) shake->setEnabled(false);
  Utils::RotateLocal(lid, 0, LID_SETTLE_TIME);
}

void HangingMonkeyView::update() {
  // The thrown ball bounces along the street five times, each bounce lower and quieter.
  if (!bananaGiven_ || !ball || ball->moving || ballBounces_ >= MAX_BOUNCES) return;
  ++ballBounces_;
  // The first bounce replaces the throw's upward force, which depended on the ball's height, so
  // that the bounces start alike. It gets 0.2 * 0.9 = 0.18.
  if (ballBounces_ == 1) ball->force.y = 0.2f;
  ball->force = {-0.15f, ball->force.y * 0.9f, 0};
  ball->DoJump();
  // The volume argument falls from 2 on the first bounce to about 0.67 on the second and 0.22 on
  // the fifth.
  Sounds::Play("ballHit", 1 / (static_cast<float>(ballBounces_) - 0.5f), true);
}

}  // namespace mw
