// The glowing fish's light inside the whale's mouth: a soft round hole in a dark overlay that the player
// drags about. Only the components listed in `objectsToEnable` that lie inside the light can be touched.
// Two reveal markers (touchables that carry no play of their own) tell the hint system where the strings
// and the blade hide: a touch near one counts as finding it.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"

namespace eng {
struct Image;
class Sprite;
}  // namespace eng

namespace mw {

class BaseComponent;

class Flashlight : public eng::Component {
 public:
  // The dark overlay; its picture is made here, a hole cut at the light.
  eng::Weak<eng::Object> background;
  // The light's own picture (the fish and its glow).
  eng::Weak<eng::Object> lightObject;
  std::vector<eng::Weak<BaseComponent>> objectsToEnable;
  eng::Vec3 objectOffset{3.5f, 3.5f, 0};
  float smoothing = 0.1f;
  bool isEnabled = false;
  float size = 0;
  eng::Vec3 position{};
  // From the finger to the light, so the finger does not cover what it lights.
  eng::Vec3 offset{1.5f, 1.5f, 0};
  eng::Vec3 targetPosition{6.62f, 1.21f, 0};
  eng::Vec3 velocity{};
  eng::Vec3 minPosition{-3.96f, -1.86f, 0};
  eng::Vec3 maxPosition{6.9f, 1.91f, 0};
  bool dragging = false;
  eng::Weak<BaseComponent> stringsRevealHint;
  eng::Weak<BaseComponent> bladeRevealHint;
  float lightFade = 6;
  // The overlay's extent in the view's space (world units) and its texels per world unit.
  eng::Vec2 overlaySize{17, 11};
  float overlayDensity = 12;

  static constexpr float ON_SIZE = 4;
  static constexpr float REVEAL_DISTANCE = 0.8f;
  static constexpr float FINGER_DEPTH = 10;
  static constexpr float LIGHT_DEPTH = -10;
  // Horizontal bounds on 16:9-class screens, where less of the mouth shows.
  static constexpr float HD_MIN_X = -2.55f;
  static constexpr float HD_MAX_X = 5.48f;

  static void describe(eng::Fields& f);
  void Enable(bool flag);
  // One frame of the light: follow the target, switch the lit components, redraw the hole.
  void Step(float dt);
  // How dark the overlay is at a point of the view's space (0 clear, 1 fully dark).
  float DarknessAt(eng::Vec2 p) const;
  // Whether a point of the view's space is lit well enough to touch what lies there.
  bool InLight(eng::Vec2 p) const;

  void start() override;
  void update() override;
  void onTouchDown() override;
  void onTouchUp() override;
  void onDisable() override { dragging = false; }

 private:
  eng::Vec3 ViewPoint(eng::Vec3 world) const;
  void CheckReveal(const eng::Weak<BaseComponent>& reveal, eng::Vec3 p);
  void Redraw();
  std::shared_ptr<eng::Image> overlay_;
  eng::Vec3 drawnAt_{1e9f, 1e9f, 0};
  float drawnSize_ = -1;
};

}  // namespace mw
