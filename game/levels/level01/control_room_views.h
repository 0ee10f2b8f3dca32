// The control-room side of the submarine: the main room (view 0), the control panel close-up with the
// surfacing lever (view 9) and the periscope area with the leak and the door to the ladder room (view 8).
// The scene declares what follows the leak, the drain and the doors; the code keeps the octopus's
// random peeks, the girl and the surfacing with its endless bobbing on the waves.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Character;
class GirlAnimator;
class Slider;

class ControlRoomView : public View {
 public:
  eng::Weak<eng::Object> bubbles;
  eng::Weak<eng::Object> lever;
  eng::Weak<eng::Object> octopus;
  eng::Weak<eng::Object> expression1;
  eng::Weak<eng::Object> expression2;
  eng::Weak<eng::Object> background;
  eng::Weak<GirlAnimator> girl;
  eng::Weak<eng::Object> wave1;
  eng::Weak<eng::Object> submarine1;
  eng::Weak<eng::Object> wave2;
  eng::Weak<eng::Object> submarine2;

  static constexpr eng::Vec2 LEVER_PULLED{-1.72f, 0.04f};
  static constexpr eng::Vec2 OCTOPUS_SHOWN{4.067f, 1.025f};
  static constexpr eng::Vec2 OCTOPUS_HIDDEN{4.823f, 0.002f};
  static constexpr float SURFACED_Y = -5.17f;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 private:
  void OctopusCycle();
  void Surface();
};

class ControlPanelView : public View {
 public:
  static constexpr const char* LEVER = "lever";
  // Where every view's sea picture sits once the submarine is on the surface.
  static constexpr eng::Vec2 SEA_DOWN{0, -7.49f};

  eng::Weak<eng::Object> background;
  eng::Weak<eng::Object> seaweed;
  eng::Weak<eng::Object> bubbles;
  eng::Weak<Slider> lever;
  eng::Weak<Character> girl;
  eng::Weak<eng::Object> expression1;
  eng::Weak<eng::Object> expression2;
  eng::Weak<eng::Object> wave1;
  eng::Weak<eng::Object> submarine1;
  eng::Weak<eng::Object> wave2;
  eng::Weak<eng::Object> submarine2;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  void ShowSurface();
};

// The periscope area: everything it does is declared in the scene.
class PeriscopeView : public View {};

}  // namespace mw
