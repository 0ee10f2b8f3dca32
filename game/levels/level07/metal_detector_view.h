// A patch of sand at one of the two flags, searched with the metal detector: the player drags the sand
// under the detector, whose lamps blink red while nothing is near, yellow and faster as the buried mark
// comes close, and green over it. The shovel then digs the mark up and a coin lies in the hole.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class Blinkable;
class Draggable;
class GlowEffect;

class MetalDetectorView : public Puzzle {
 public:
  static constexpr const char* DETECTOR = "MetalDetector7";
  static constexpr const char* MARK_TARGET = "mark";
  // Any component whose id contains this is the dug-up coin.
  static constexpr const char* COIN = "coin";
  static constexpr float MARK_THRESHOLD = 0.5f;
  static constexpr float GREEN_THRESHOLD = 8;
  // Distances from MARK_THRESHOLD up to this blink ever slower; beyond it at the slowest yellow rate.
  static constexpr float BLINK_RANGE = 7.5f;
  static constexpr float FASTEST_BLINK = 0.05f;
  static constexpr float BLINK_SPAN = 0.55f;
  static constexpr float RED_BLINK = 0.6f;
  static constexpr float DETECTOR_UP_TIME = 0.5f;
  static constexpr float DETECTOR_DOWN_DELAY = 1;
  static constexpr float MARK_FADE_TIME = 0.7f;
  static constexpr float DIG_FADE_TIME = 0.3f;

  eng::Weak<eng::Object> metalDetector;
  // The point under the detector's coil that senses metal.
  eng::Weak<eng::Object> detectorRange;
  eng::Weak<eng::Object> hole;
  eng::Weak<BaseComponent> mark;
  eng::Weak<BaseComponent> coin;
  // The sand, carrying the mark, the hole and the coin.
  eng::Weak<Draggable> background;
  eng::Weak<Blinkable> redLamp, yellowLamp;
  eng::Weak<eng::Object> greenLamp;
  eng::Weak<GlowEffect> redGlow, greenGlow, yellowGlow;
  // Where the sand must be (world) for the mark to lie under the detector.
  eng::Vec3 endPosition{};
  // The detector's local y in view and out of it (below the screen).
  float detectorUpY = -1.2f;
  float detectorDownY = -7.5f;

  bool detectorCollected = false;
  float dist = 999;

  static void describe(eng::Fields& f);
  void Init() override;
  void Open(int source = 0) override;
  void Close() override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;
  void update() override;

  bool Found() const { return found_; }
  // The yellow lamp's blink time (and the yellow glow's pulse) at a distance from the mark.
  static float BlinkTime(float distance);

 private:
  bool Searching() const { return detectorCollected && !found_; }
  void ShowDistance(float distance);
  void MarkFound();
  void Dig();

  bool found_ = false;
};

}  // namespace mw
