// The hang glider and its close-ups: the glider on its branch (HangGliderView), the wing with the
// propeller (GliderWingView), the tool box at the foot of the ladder (ToolBoxView) and the controls with
// their three status lights and the key slot (GliderController). What the glider shows of the repairs and
// the readiness is declared in the scene; the controls keep the count of green lights and start the engine.
#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class SpriteAnim;

// Whether every touchable of the view is used up or switched off (the view has nothing left to offer).
bool AllTouchablesDone(const View& view);

// The glider on its branch. Declared in the scene.
class HangGliderView : public View {};

// The torn wing and the broken propeller; the new parts go in and fade into place (declared).
class GliderWingView : public View {
 public:
  static constexpr const char* BLUE_BIRD = "blueBird";
};

class ToolBoxView : public View {
 public:
  void Close() override;

 private:
  bool done_ = false;
};

class GliderController : public View {
 public:
  static constexpr int LIGHTS = 3;
  static constexpr const char* KEY_TAP = "keyTap";
  static constexpr float RED_OUT_TIME = 1;
  static constexpr float GREEN_IN_DELAY = 1;
  static constexpr float GREEN_IN_TIME = 1;
  // With the key already in, the engine starts this long after the third light.
  static constexpr float ENGINE_START_DELAY = 6;
  static constexpr float END_DELAY = 4;

  // The lamps in the order propeller, wing, engine.
  std::vector<eng::Weak<eng::Object>> redLights;
  std::vector<eng::Weak<eng::Object>> greenLights;
  eng::Weak<eng::Object> keyUsed;
  // What runs when the engine starts (the propeller spinning up).
  eng::Weak<SpriteAnim> finalAnimation;

  int greenLightsCount = 0;
  bool keyIn = false;
  bool engineStarted = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  void ActivatePropeller() { TurnGreen(0); }
  void ActivateWingLight() { TurnGreen(1); }
  void ActivateEngineLight() { TurnGreen(2); }
  // Once only: the engine runs, the scene shakes and the level completes END_DELAY later.
  void StartEngine();

 private:
  void TurnGreen(int light);
  std::vector<bool> green_ = std::vector<bool>(LIGHTS, false);
};

}  // namespace mw
