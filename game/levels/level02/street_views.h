// The close-ups around Level 2's street: the floor lid with a fish under it, the market stall with its
// amphora, the balcony and the ladder up to it, and the mail boxes. Each closes for good once nothing is
// left to do in it.
#pragma once
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Touchable;
class BreakAnimation;

class FloorLidView : public View {
 public:
  static constexpr const char* LID = "lid";
  static constexpr const char* FISH = "fish3";

  Touchable* fishItem = nullptr;
  eng::Object* doorOpened = nullptr;
  eng::Object* pinkFish = nullptr;
  eng::Object* violetFish = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 private:
  eng::Weak<Touchable> fishItem_;
};

class MarketView : public View {
 public:
  static constexpr const char* VASE = "amfora";
  static constexpr const char* FISH = "fish";
  static constexpr float PIECES_FADE_TIME = 0.3f;

  eng::Object* brokenPieces = nullptr;
  BreakAnimation* breakAnim = nullptr;

  static void describe(eng::Fields& f);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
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
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  eng::Weak<Touchable> key_;
  eng::Weak<Touchable> hammer_;
};

class BalconyLadderView : public View {
 public:
  eng::Object* brokenPieces = nullptr;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
};

class MailView : public View {
 public:
  static constexpr const char* LOCKED_BOX = "lockedDoor";
  static constexpr const char* MAIL_BOX = "mailDoor";
  static constexpr const char* ENVELOPE = "envelope";
  static constexpr float DOOR_FADE_TIME = 0.3f;
  static constexpr int ENVELOPE_ORDER = 20;

  Touchable* mapMailDoor = nullptr;
  Touchable* mapEnvelope = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void Close() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  void OpenBox(Touchable* door);
};

}  // namespace mw
