// The fisherman at the end of the dock, and the bottle drifting past. The net catches the bottle; the
// worm goes on his hook: the line drops into the water and a moment later he pulls out a fish and leaves
// it on the boards. The worm's target lies over him and comes in front while the worm is selected.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace eng {
class LineRenderer;
}

namespace mw {

class Character;
class Touchable;

class FisherView : public View {
 public:
  static constexpr int GAGUE_LOCK_VIEW = 8;
  static constexpr const char* BOTTLE_ITEM = "Bottle5";
  static constexpr const char* WORM_ITEM = "Worm5";
  static constexpr const char* BOTTLE_TARGET = "bottleTarget";
  static constexpr const char* WORM_TARGET = "wormTarget";
  static constexpr float FRONT_Z = -10;
  static constexpr float BAIT_DELAY = 1;
  static constexpr float BAIT_TIME = 0.7f;
  static constexpr float PULL_DELAY = 1.5f;
  static constexpr float PULL_HALF = 0.45f;
  static constexpr float FISH_LANDS = 1.08f;
  static constexpr float EXPRESSION_FADE = 0.6f;
  // The rod swings up by this much while he pulls.
  static constexpr float ROD_PULL_ANGLE = 14;

  eng::Weak<eng::Object> bottle;
  eng::Weak<eng::Object> bottleShadow;
  eng::Vec2 bottleFrom{};
  eng::Vec2 bottleTo{};
  eng::Weak<eng::Object> hook;
  eng::Weak<eng::Object> worm;
  eng::Weak<eng::Object> expression1;
  eng::Weak<eng::Object> expression2;
  eng::Weak<Touchable> wormTarget;
  eng::Weak<Touchable> bottleTarget;
  eng::Weak<Touchable> fishIdle;
  // The rod, swung up for the pull.
  eng::Weak<eng::Object> fisher;
  // The fish on the hook while it comes out of the water.
  eng::Weak<eng::Object> fishAnimated;
  eng::Weak<Character> fisherMan;
  // The fishing line: five points from the rod's tip to the hook.
  eng::Weak<eng::LineRenderer> rope;
  // Where points 1 to 4 swing to during the pull.
  std::vector<eng::Vec2> ropeEndPosition;
  // Point 4 once the line is in the water.
  eng::Vec2 baitedEnd{0.02653408f, -4.42f};
  // The hook hangs this far from point 4.
  eng::Vec2 hookOffset{0.098858f, -0.216883f};

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void update() override;

  bool baitSet() const { return baitSet_; }
  bool fishPulled() const { return fishPulled_; }

 private:
  void BringWormTargetForward(bool flag);
  void TakeBottle();
  void SetBait();
  void PullFish();
  void FishLanded();
  // Points 1 to 4 between their rest and their swing, 0 to 1.
  void SetSwing(float t);

  std::vector<eng::Vec2> ropeStartPosition_;
  bool baitSet_ = false;
  bool fishPulled_ = false;
};

}  // namespace mw
