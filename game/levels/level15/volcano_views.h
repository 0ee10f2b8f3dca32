// The volcano level's rooms and close-ups. The volcano, the villain and the system box are declared in
// the scene; the crossbow's strings follow its pull, and the balloon mirrors the bottles, the map and the
// tablet the player has set.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class PressureArrow;
class Slider;

class VolcanoView : public View {
 public:
  static constexpr int BRIDGE_SYSTEM_VIEW = 2;
  static constexpr int CHEST_LOCK_VIEW = 3;
};

class Character;

class VillainView : public View {
 public:
  static constexpr int CHEST_LOCK_VIEW = 3;
  eng::Weak<Character> womanChar, villainChar;
  static void describe(eng::Fields& f);
  // "WomanFreed": the woman and the villain say their second lines from now on.
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {"WomanFreed"};
    return kMessages;
  }
};

class SystemBoxView : public View {};

class CrossbowView : public View {
 public:
  static constexpr int BRIDGE_SYSTEM_VIEW = 2;
  static constexpr float ROCKET_THRESHOLD = 0.8f;
  eng::Weak<Slider> rocket;
  eng::Weak<eng::Object> string1, string2;
  bool fired = false;

  static void describe(eng::Fields& f);
  void update() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  // The strings drawn back by a pull p (0 at rest, 1 fully drawn).
  void PoseStrings(float p);
};

class AirBalloonView : public View {
 public:
  static constexpr int TABLET_VIEW = 4;
  static constexpr int GAS_BOTTLE_VIEW = 6;
  eng::Weak<PressureArrow> arrow1, arrow2;
  eng::Weak<eng::Object> horizontalElement, verticalElement, magnifier, horizontalText, verticalText;
  std::vector<eng::Weak<eng::Object>> numbers;
  std::vector<eng::Weak<eng::Object>> tablet;
  eng::Weak<eng::Object> gas;
  std::string digitPictures = "Level15/Digits";

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  // Where the map's mirror puts a coordinate's marks: progress 0 and 1 of each slider, local to the map.
  static constexpr float MINI_LEFT = -0.82f, MINI_WIDTH = 1.64f, MINI_TOP = 0.8f, MINI_HEIGHT = 1.61f;
  void ShowMap(float hp, float hv, float vp, float vv);
};

}  // namespace mw
