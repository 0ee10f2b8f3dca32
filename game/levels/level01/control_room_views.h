// The control-room side of the submarine: the main room (view 0), the control panel close-up with the
// surfacing lever (view 9) and the periscope area with the leak and the door to the ladder room (view 8).
#pragma once
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Character;
class GirlAnimator;
class GlowEffect;
class Slider;
class Touchable;

class ControlRoomView : public View {
 public:
  eng::Object* water = nullptr;
  eng::Object* waterLeak = nullptr;
  eng::Object* waterMovement1 = nullptr;
  eng::Object* waterMovement2 = nullptr;
  eng::Object* bubbles = nullptr;
  eng::Object* tape = nullptr;
  eng::Object* lever = nullptr;
  GlowEffect* lamp = nullptr;
  GlowEffect* lamp2 = nullptr;
  eng::Object* octopus = nullptr;
  eng::Object* expression1 = nullptr;
  eng::Object* expression2 = nullptr;
  eng::Object* door = nullptr;
  eng::Object* background = nullptr;
  GirlAnimator* girl = nullptr;
  eng::Object* wave1 = nullptr;
  eng::Object* submarine1 = nullptr;
  eng::Object* wave2 = nullptr;
  eng::Object* submarine2 = nullptr;
  Touchable* periscopeInteractable = nullptr;
  Touchable* ventsInteractable = nullptr;

  static constexpr eng::Vec2 DOOR_OPENED{7.48f, -0.33f};
  static constexpr eng::Vec2 LEVER_PULLED{-1.72f, 0.04f};
  static constexpr eng::Vec2 OCTOPUS_SHOWN{4.067f, 1.025f};
  static constexpr eng::Vec2 OCTOPUS_HIDDEN{4.823f, 0.002f};
  static constexpr float DRAINED_WATER_Y = -3.12f;
  static constexpr float SURFACED_Y = -5.17f;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 private:
  void OctopusCycle();
  void StopLeak();
  void Drain();
  void Surface();
};

class ControlPanelView : public View {
 public:
  static constexpr const char* LEVER = "lever";

  eng::Object* water = nullptr;
  eng::Object* background = nullptr;
  eng::Object* seaweed = nullptr;
  eng::Object* bubbles = nullptr;
  Slider* lever = nullptr;
  Character* girl = nullptr;
  eng::Object* expression1 = nullptr;
  eng::Object* expression2 = nullptr;
  eng::Object* wave1 = nullptr;
  eng::Object* submarine1 = nullptr;
  eng::Object* wave2 = nullptr;
  eng::Object* submarine2 = nullptr;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  void ShowSurface();
};

class PeriscopeView : public View {
 public:
  static constexpr const char* TAPE_TARGET = "tapeTarget";
  static constexpr const char* DOOR = "door";

  eng::Object* water = nullptr;
  eng::Object* background = nullptr;
  GlowEffect* lamp = nullptr;
  eng::Object* lampGlow = nullptr;
  eng::Object* waterLeak = nullptr;
  Touchable* ladderRoomInteractable = nullptr;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

}  // namespace mw
