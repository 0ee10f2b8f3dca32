// The monkey and the boy playing ball, seen from afar on the street (LandView, the main view) and close
// up (HangingMonkeyView). Both run the same play: the monkey's free arm swings in a loop and bats the
// ball up on every swing until the banana is given. What the story shows in them (the fish in the tower
// door, the opened door, the shards, the moved lid, the boy gone) is declared in the scene.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Jump;
class Character;
class BoyAnimator;

class MonkeyBallView : public View {
 public:
  eng::Object* monkeyArm = nullptr;
  Jump* ball = nullptr;

  static constexpr float ARM_ANGLE = 9.92f;
  static constexpr float JUMP_DELAY = 0.6f;
  static constexpr float ARM_DOWN_DELAY = 0.5f;
  static constexpr float ARM_DOWN_TIME = 0.4f;
  static constexpr float ARM_UP_DELAY = 0.9f;
  static constexpr float ARM_UP_TIME = 0.5f;
  static constexpr const char* kBallJump = "BallJump";

  static void describe(eng::Fields& f);

  void Init() override;
  void Open(int source = 0) override;
  void Close() override;

 protected:
  virtual bool BananaGiven() const = 0;
  // Volume of the swish of a batted ball.
  virtual float WooshVolume() const = 0;
  void ArmCycle();
  void BallJump();
  void ResetBall();
  void StopArm();

  eng::Vec3 ballStartPos{};
};

class LandView : public MonkeyBallView {
 public:
  // The banana in the monkey's hand, shown once it is given.
  eng::Object* bananaUsed = nullptr;

  static void describe(eng::Fields& f);
  void Open(int source = 0) override;

 protected:
  bool BananaGiven() const override { return bananaUsed && bananaUsed->activeSelf(); }
  float WooshVolume() const override { return 0.2f; }
};

class HangingMonkeyView : public MonkeyBallView {
 public:
  static constexpr const char* BANANA_TARGET = "bananaTarget";
  static constexpr int MAX_BOUNCES = 5;
  static constexpr float THROWN_GROUND = -2.9f;
  static constexpr float CHASE_DELAY = 1;
  static constexpr float LID_STOP_DELAY = 0.5f;
  static constexpr float LID_SETTLE_TIME = 0.3f;

  BoyAnimator* boy = nullptr;
  BaseComponent* floorLidInteractable = nullptr;
  eng::Object* lid = nullptr;

  static void describe(eng::Fields& f);
  void Close() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void update() override;

  bool bananaGiven() const { return bananaGiven_; }
  int ballBounces() const { return ballBounces_; }

 protected:
  bool BananaGiven() const override { return bananaGiven_; }
  float WooshVolume() const override { return 0.4f; }

 private:
  void ThrowBall();
  void ChaseBall();
  void StopLid();

  bool bananaGiven_ = false;
  int ballBounces_ = 0;
};

}  // namespace mw
