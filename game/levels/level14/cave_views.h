// The cave's rooms and close-ups. The projector's light falls on the cave, the winch and the wall: white
// once the accumulator powers it, one colour while its switch is up (LitView). What the steps of the scene
// can say is declared there; the code below keeps the switches, the winch, the rocks and the mirrored
// lever handles.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class JumpAnimation;
class Rotator;
class Slider;
class Touchable;

// A view lit by the projector: its white light once charged, and one picture per coloured light.
class LitView : public View {
 public:
  static constexpr int COLOURS = 4;
  eng::Weak<eng::Object> whiteLight;
  // Yellow, green, orange, red.
  std::vector<eng::Weak<eng::Object>> lights;
  bool charged = false;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 protected:
  // The lit colour (-1: the white light) once the projector is charged.
  virtual void ShowLights(int colour);
};

// The cave: the projector and its switches, the winch's ring and crank, the monkey, the rocks at the
// exit, the lever handles and the car. Mirrors what happens in the close-ups.
class CaveView : public LitView {
 public:
  static constexpr int LEVERS_VIEW = 5;
  static constexpr int LIGHTS_LOCK_VIEW = 7;
  static constexpr float SWITCH_UP_Y = -2.152f;
  static constexpr float SWITCH_DOWN_Y = -2.41f;

  std::vector<eng::Weak<eng::Object>> switches;
  std::vector<eng::Weak<Slider>> handles;
  std::vector<eng::Weak<eng::Object>> rocks;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 protected:
  void ShowLights(int colour) override;
};

// The wall across the cave: under the right coloured light it shows the marks of the lever panel.
class WallView : public LitView {};

// The rocks at the exit and the winch that pays its ring out over the water.
class RocksView : public LitView {
 public:
  static constexpr const char* LEVER = "leverPivot";
  static constexpr const char* HOOK_TARGET = "hookTarget";
  static constexpr const char* BANANAS_TARGET = "bananas2Target";
  static constexpr const char* ROCKS_TARGET = "rocksTarget";
  static constexpr int LEVERS_VIEW = 5;
  static constexpr const char* KINKY_ITEM = "Kinky14";
  // The ring is pulled in (things can be hung on it) up to this progress, and paid out from the other.
  static constexpr float RING_THRESHOLD = 0.03f;
  static constexpr float RING2_THRESHOLD = 0.97f;
  static constexpr float RING_START_X = 0.56f;
  static constexpr float RING_TRAVEL = 4.97f;
  static constexpr float RING_Y = 1.015f;
  static constexpr float RESET_DELAY = 1;
  // The first rock of each group; the last entry ends the last group.
  static constexpr int rockStacks[] = {0, 3, 6, 10};
  // Given when the last rocks have gone: the scene lights the way out.
  static constexpr std::string_view TUNNEL_CLEAR = "TunnelClear";

  eng::Weak<Rotator> lever;
  eng::Weak<eng::Object> wheel1;
  eng::Weak<eng::Object> wheel2;
  eng::Weak<eng::Object> ring;
  eng::Weak<Touchable> hookTarget;
  eng::Weak<Touchable> bananasTarget;
  eng::Weak<Touchable> rocksTarget;
  eng::Weak<BaseComponent> exit;
  std::vector<eng::Weak<JumpAnimation>> rocks;

  bool hookUsed = false;
  bool bananasUsed = false;
  bool baitSet = false;
  // Groups of rocks cleared so far.
  int cleared = 0;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void Close() override;
  std::span<const std::string_view> Cues() const override {
    static constexpr std::string_view kCues[] = {TUNNEL_CLEAR};
    return kCues;
  }

  // Places the wheels, the ring and the targets for the crank's angle. Once the bait is out over the
  // water the ring stays there, as the cave shows it, whatever the crank does after.
  void UpdateParts();

 private:
  void BaitUsed();
  void ClearNextRocks();
};

// The switch box of the projector, where the accumulator goes: one switch per colour.
class LightsView : public View {
 public:
  static constexpr const char* ACCUMULATOR_TARGET = "accumulatorTarget";
  static constexpr const char* POINTS[] = {"yellowPoint", "greenPoint", "orangePoint", "redPoint"};
  static constexpr float SPARK_INTERVAL = 1.45f;
  static constexpr float SPARK_VOLUME = 0.6f;
  static constexpr float SWITCH_UP_Y = 2.4f;
  static constexpr float SWITCH_DOWN_Y = 1.315f;
  static constexpr float SWITCH_TIME = 0.2f;

  eng::Weak<Touchable> accumulatorTarget;
  std::vector<eng::Weak<Touchable>> switches;
  eng::Weak<eng::Object> cables1;
  eng::Weak<eng::Object> cables2;
  eng::Weak<eng::Object> accumulator;

  // The lit colour, -1 for none.
  int current = -1;
  bool accumulatorIn = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  // Presses the switch of a colour (0 to 3).
  void Switch(int colour);
  static int ColourOf(const std::string& componentId);

 private:
  void Spark();
  void EnableSwitches(bool flag);
  int moving_ = 0;
};

// The cardboard box behind its lights lock, the hook inside and the bananas beside it. Declared in the
// scene.
class BananasView : public View {
 public:
  static constexpr int PUZZLE_LOCK_VIEW = 7;
  static constexpr const char* HOOK = "hook";
};

// The big monkey before the lever panel, and later the car that brings out the toy. The monkey scaring
// the player, the car and the map piece are declared in the scene; the code mirrors the levers' handles.
class BigMonkeyView : public View {
 public:
  static constexpr int LEVERS_VIEW = 5;
  static constexpr const char* BIG_MONKEY = "bigMonkey";
  static constexpr const char* SCARE = "scare";
  static constexpr const char* OFFER_MAP = "OfferMap";

  std::vector<eng::Weak<Slider>> handles;
  eng::Weak<BaseComponent> map;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  // "OfferMap": the map piece can be taken once the car has stopped, unless it is on the map already.
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {OFFER_MAP};
    return kMessages;
  }
};

}  // namespace mw
