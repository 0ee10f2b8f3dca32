// The close-ups around Level 2's street: the floor lid with a fish under it, the market stall with its
// amphora, the balcony and the ladder up to it, and the mail boxes. Each closes for good once nothing is
// left to do in it. What they show as the story goes on is declared in the scene; the code keeps what
// needs counting or looking round the view.
#pragma once
#include <string_view>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Touchable;
class BreakAnimation;

// The lid slides off its hole, the fish under it can be taken, then the view closes (all in the scene).
class FloorLidView : public View {
 public:
  static constexpr const char* LID = "lid";
  static constexpr const char* FISH = "fish3";
};

class MarketView : public View {
 public:
  static constexpr const char* VASE = "amfora";
  // Any component whose id contains this is one of the stall's fish.
  static constexpr const char* FISH = "fish";
  // The message the amphora's reaction sends when the hammer lands.
  static constexpr const char* BREAK = "Break";

  BreakAnimation* breakAnim = nullptr;

  static void describe(eng::Fields& f);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {BREAK};
    return kMessages;
  }
  int FishAvailable() const { return fishAvailable_; }

 private:
  int fishAvailable_ = 2;
};

class BalconyView : public View {
 public:
  static constexpr const char* NEWSPAPER = "newspaper";

  Touchable* key = nullptr;
  Touchable* hammer = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void Close() override;

 private:
  eng::Weak<Touchable> key_;
  eng::Weak<Touchable> hammer_;
};

// The amphora's shards fall here (declared in the scene).
class BalconyLadderView : public View {};

class MailView : public View {
 public:
  static constexpr const char* LOCKED_BOX = "lockedDoor";
  // Any component whose id contains this is a box door that opens on a tap.
  static constexpr const char* MAIL_BOX = "mailDoor";
  static constexpr const char* ENVELOPE = "envelope";
  static constexpr int ENVELOPE_ORDER = 20;

  Touchable* mapMailDoor = nullptr;
  Touchable* mapEnvelope = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void Close() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

}  // namespace mw
