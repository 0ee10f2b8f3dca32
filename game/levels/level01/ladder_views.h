// The escape side of the submarine: the ladder room under the shaft (view 1), the ladder up the shaft,
// the hatch close-up at its top with the wrench and the crane, and the tool room next to the cabin.
#pragma once
#include <vector>
#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class GlowEffect;
class Rotator;
class Touchable;

class LadderRoomView : public View {
 public:
  GlowEffect* lamp1 = nullptr;
  GlowEffect* lamp2 = nullptr;
  GlowEffect* lampGlow1 = nullptr;
  GlowEffect* lampGlow2 = nullptr;
  eng::Object* valve = nullptr;
  eng::Object* valveOpened = nullptr;
  eng::Object* bolt = nullptr;
  std::vector<eng::Object*> shaftLocks;  // four latches round the shaft mouth
  eng::Object* door = nullptr;
  eng::Object* door2 = nullptr;
  eng::Object* background = nullptr;
  eng::Object* shark = nullptr;

  static constexpr eng::Vec2 DOOR_OPENED{-4.45f, -0.42f};
  static constexpr eng::Vec2 DOOR2_OPENED{7.48f, -0.26f};
  static constexpr eng::Vec2 BOLT_SCREWED{-0.315f, 2.934f};
  static constexpr eng::Vec2 SHARK_SHOWN{2.605f, 0.935f};
  static constexpr eng::Vec2 SHARK_HIDDEN{3.819f, 0.935f};

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 private:
  void SharkCycle();
  void OpenHatch();
};

class ShaftLadderView : public View {
 public:
  eng::Object* lidOpened = nullptr;
  eng::Object* door = nullptr;
  eng::Object* background = nullptr;
  GlowEffect* lampGlow = nullptr;

  static constexpr eng::Vec2 DOOR_OPENED{-3.13f, -0.36f};

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
};

class SubmarineShaftView : public View {
 public:
  static constexpr const char* VALVE_TARGET = "valveTarget";
  static constexpr const char* BOLT_TARGET = "boltTarget";
  static constexpr const char* WRENCH = "wrenchPivot";
  static constexpr const char* CRANE = "crane";
  static constexpr float WRENCH_THRESHOLD = 10;
  static constexpr float CRANE_THRESHOLD = 10;

  eng::Object* bolt = nullptr;
  eng::Object* lid = nullptr;
  Rotator* wrench = nullptr;
  Rotator* crane = nullptr;
  Touchable* exit = nullptr;
  std::vector<eng::Object*> holders;  // four latch dogs round the lid
  eng::Object* background = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  void WrenchTurned();
  void EnableCrane();
  void CraneTurned();
  void OpenHatch();

  float holderAngle_ = 0;
  // The wrench goes away once the bolt is out; later events must not reach through a freed pointer.
  eng::Weak<Rotator> wrench_;
};

class WrenchView : public View {
 public:
  static constexpr const char* DOOR = "door2";

  eng::Object* background = nullptr;
  eng::Object* shark = nullptr;
  GlowEffect* lampGlow = nullptr;
  Touchable* cabinBedsInteractable = nullptr;
  Touchable* doorInteractable = nullptr;

  static constexpr eng::Vec2 SHARK_SHOWN{-2.835f, 1.765f};
  static constexpr eng::Vec2 SHARK_HIDDEN{-0.514f, 1.907f};
  static constexpr int CABIN_VIEW = 2;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

}  // namespace mw
