// The close-ups around the bodybuilder: the sun bed (the beach ball rolls off a weight disk, the towel
// slides off the map piece), the barbell that takes the two disks, the tattoo with the door's colour code;
// and the shore before the ship, whose door mirrors the colour lock and opens on the exit.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Slider;

class SunBedView : public View {
 public:
  static constexpr const char* BEACH_BALL = "ball";
  static constexpr const char* CLOTH = "cloth";

  eng::Weak<Slider> ball;
  eng::Weak<Slider> towel;
  eng::Weak<BaseComponent> disk;
  eng::Weak<BaseComponent> map;
  eng::Weak<eng::Object> ballShadow, shadowStart, shadowEnd;

  static void describe(eng::Fields& f);
  void Init() override;
  void Close() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void update() override;
};

class BarbellView : public View {
 public:
  static constexpr const char* LEFT_DISK_TARGET = "leftDiskTarget";
  static constexpr const char* RIGHT_DISK_TARGET = "rightDiskTarget";
  static constexpr float DISK_DELAY = 0.2f;
  static constexpr float DISK_TIME = 0.3f;

  // The disk pictures, and where each slides onto the bar (local).
  eng::Weak<eng::Object> leftDisk, rightDisk;
  eng::Vec2 leftDiskEnd{}, rightDiskEnd{};
  int placed = 0;

  static void describe(eng::Fields& f);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

// The bodybuilder's tattoo, seen close: the five colours of the ship door's lock.
class TattooView : public View {};

class ShoreView : public View {
 public:
  static constexpr int SHIP_DOOR_VIEW = 9;
  static constexpr int RED_DETECTOR = 1;
  static constexpr int BLUE_DETECTOR = 10;

  // The door's five buttons, and the picture of each colour state.
  std::vector<eng::Weak<eng::Object>> buttons;
  std::vector<std::string> colors;
  eng::Weak<eng::Object> redFlag, redHole, blueFlag, blueHole;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
};

}  // namespace mw
