// The helm: three lamps on its panel light up as the sails come down, the compass goes in and the anchor
// comes up. Then the player steers: while the wheel is within 15 degrees of the compass arrow the ship
// advances along its route on the chart; every leg the heading changes. After eleven legs the ship
// reaches the island.
#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class Rotator;

class HelmView : public Puzzle {
 public:
  static constexpr const char* COMPASS_TARGET = "compassTarget";
  static constexpr float PROGRESS_SPEED = 0.03f;
  static constexpr float ARROW_THRESHOLD = 15;
  static constexpr int LEGS = 11;
  static constexpr int LAMPS = 3;
  static constexpr int SAILS_LAMP = 0, COMPASS_LAMP = 1, ANCHOR_LAMP = 2;
  static constexpr float SAILS_LAMP_DELAY = 5;
  static constexpr float COMPASS_LAMP_DELAY = 0.5f;
  static constexpr float ANCHOR_LAMP_DELAY = 2.7f;
  static constexpr float LAMP_FADE = 0.3f;
  static constexpr float SKIP_HEADING = 80;

  // Lit and dark lamps: 0 sails, 1 compass, 2 anchor.
  std::vector<eng::Weak<eng::Object>> openTops;
  std::vector<eng::Weak<eng::Object>> closedTops;
  std::array<bool, LAMPS> activeTops{};
  std::array<float, LEGS> compassRotations{115, -30, -140, -75, 50, 120, 80, -90, 300, 240, -100};
  // The route's control points: 3n + 1 of them, each cubic piece sharing its end with the next.
  std::vector<eng::Weak<eng::Object>> mapShipPath;
  eng::Weak<eng::Object> mapShip;
  eng::Weak<eng::Object> duvadu1;
  eng::Weak<eng::Object> duvadu2;
  eng::Weak<eng::Object> duvaduGroup;
  eng::Weak<Rotator> compassArrow;
  eng::Weak<Rotator> helm;
  // The wheel's warm edge, shown while it can be turned.
  eng::Weak<eng::Object> wheelGlow;
  bool sailing = false;
  bool matching = false;
  float progress = 0;
  float timer = 0;
  float timeThreshold = 1 / PROGRESS_SPEED / LEGS;
  int step = 0;
  float coefficient = 3.775f;

  static void describe(eng::Fields& f);

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void OnComplete() override;
  void SkipPuzzle() override;
  void update() override;

  void LightTop(int lamp, float delay);
  // One frame of sailing: the match test, the drifting scenery and the ship's advance.
  void Sail(float dt);
  // Whether two angles in degrees lie within the threshold once each is brought into 0..360.
  static bool Matches(float arrow, float wheel);
  // The route's point and heading (degrees) at t in 0..1.
  eng::Vec2 RouteAt(float t, float* heading = nullptr) const;

 private:
  void StartSailing();
  void PlaceShip();
  std::vector<eng::Vec2> route_;
  float scenery1X_ = 0, scenery2X_ = 0;
};

}  // namespace mw
