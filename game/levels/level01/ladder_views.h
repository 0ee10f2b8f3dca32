// The escape side of the submarine: the ladder room under the shaft (view 1), the ladder up the shaft,
// the hatch close-up at its top with the wrench and the crane, and the tool room next to the cabin. The
// scene declares what the views show as the story moves on; the code keeps the shark's random peeks,
// the wrench and the crane turning the bolt and the latches, and the door that leads on to the cabin.
#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Rotator;
class Touchable;

class LadderRoomView : public View {
 public:
  std::vector<eng::Weak<eng::Object>> shaftLocks;  // four latches round the shaft mouth
  eng::Weak<eng::Object> shark;

  static constexpr eng::Vec2 SHARK_SHOWN{2.605f, 0.935f};
  static constexpr eng::Vec2 SHARK_HIDDEN{3.819f, 0.935f};
  // The scene's message when the hatch opens: the first two latches turn back.
  static constexpr const char* TURN_LOCKS = "TurnLocks";

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {TURN_LOCKS};
    return kMessages;
  }

 private:
  // Waits a random while, then the shark peeks in and swims off again; no more once the submarine is on
  // the surface (the porthole shows the waves, not the deep).
  void SharkCycle();
  void SharkPeek();
  bool surfaced_ = false;
};

class ShaftLadderView : public View {};

class SubmarineShaftView : public View {
 public:
  static constexpr const char* WRENCH = "wrenchPivot";
  static constexpr const char* CRANE = "crane";
  static constexpr float WRENCH_THRESHOLD = 10;
  static constexpr float CRANE_THRESHOLD = 10;

  eng::Weak<eng::Object> bolt;
  // The wrench goes away once the bolt is out.
  eng::Weak<Rotator> wrench;
  eng::Weak<Rotator> crane;
  std::vector<eng::Weak<eng::Object>> holders;  // four latch dogs round the lid

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  void WrenchTurned();
  void EnableCrane();
  void CraneTurned();

  float holderAngle_ = 0;
};

class WrenchView : public View {
 public:
  static constexpr const char* DOOR = "door2";

  eng::Weak<eng::Object> shark;
  eng::Weak<Touchable> cabinBedsInteractable;
  eng::Weak<Touchable> doorInteractable;

  static constexpr eng::Vec2 SHARK_SHOWN{-2.835f, 1.765f};
  static constexpr eng::Vec2 SHARK_HIDDEN{-0.514f, 1.907f};
  static constexpr int CABIN_VIEW = 2;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

}  // namespace mw
