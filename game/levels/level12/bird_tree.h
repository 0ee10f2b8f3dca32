// The bird tree: its door is barred by horizontal bolts, which are held by vertical pegs. Pegs and bolts
// are dragged along their one axis as far as whatever blocks them allows (found by ray casts against the
// objects each one lists as its blockers); a bolt released out of its locked range counts as open. With
// every bolt open the door swings open on a platform that trades eggs for parts: the first part costs one
// egg, the next two, and so on.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class BirdTreeView;
class Touchable;

// Drag along one axis after the finger, gliding with critically damped smoothing; a part of the tree's lock.
class BirdTreeSliderBase : public eng::Component, public IPuzzlePart {
 public:
  // What stops it: the objects its ray casts can hit (their colliders).
  std::vector<eng::Weak<eng::Object>> layerMask;
  float smoothing = 0.1f;
  eng::Vec3 targetPosition{};
  eng::Vec3 velocity{};
  eng::Vec3 offset{};
  eng::Vec3 screenPoint{};
  bool dragging = false;

  static constexpr float RAY_LENGTH = 50;

  static void describe(eng::Fields& f);
  void awake() override;
  void update() override;

 protected:
  // The nearest blocking hit along a ray, if any.
  bool CastRay(eng::Vec2 origin, eng::Vec2 direction, eng::Vec2* hit) const;
  eng::Vec3 Finger() const;
  // Sets the target for a finger at `finger` (world).
  virtual void Follow(eng::Vec3 finger) = 0;
  bool IsBlocker(const eng::Object* o) const;
};

class BirdTreeHorizontalSlider : public BirdTreeSliderBase {
 public:
  // Where the bolt may go when nothing blocks it (world x).
  static constexpr float FREE_MIN_X = -0.75f;
  static constexpr float FREE_MAX_X = 3.75f;

  eng::Weak<BirdTreeView> main;
  bool isUnlocked = false;
  bool isEnabled = true;
  // Half the bolt's length: how far its middle stays from what blocks it.
  float raycastOffset = 0.5f;
  float minX = 0;
  float maxX = 0;
  // The locked range (world x): the bolt is open when released outside it.
  float unlockedMin = 0;
  float unlockedMax = 0;
  float targetX = 0;

  static void describe(eng::Fields& f);
  void Enable(bool flag) { isEnabled = flag; }
  // The range the bolt can move in now.
  void ComputeRange();

  void onTouchDown() override;
  void onTouchUp() override;

 protected:
  void Follow(eng::Vec3 finger) override;
};

class BirdTreeVerticalSlider : public BirdTreeSliderBase {
 public:
  // Below a peg with a blocker hanging from it, the blocker's length keeps it from going lower.
  static constexpr float BLOCKER_LENGTH = 2.175f;
  static constexpr float BLOCKER_SEAT = 0.9f;

  bool isUnlocked = false;
  eng::Weak<eng::Object> connectedBlocker;
  float minYDefault = -2;
  float maxYDefault = 2;
  // From the peg's middle to its top and bottom ends.
  float raycastOffsetUp = 0.5f;
  float raycastOffsetDown = 0.5f;
  float minY = 0;
  float maxY = 0;

  static void describe(eng::Fields& f);
  void ComputeRange();

  void onTouchDown() override;
  void onTouchUp() override;

 protected:
  void Follow(eng::Vec3 finger) override;
};

class BirdTreeView : public Puzzle {
 public:
  static constexpr float DOOR_FADE_TIME = 0.3f;
  static constexpr float DROP_TIME = 0.5f;
  static constexpr float PLATFORM_DELAY = 0.3f;
  static constexpr float PLATFORM_TIME = 1;
  static constexpr float PRESS_INTERVAL = 0.3f;
  static constexpr int PRESS_COUNT = 8;
  static constexpr float TAKE_DELAY = 0.35f;

  std::vector<eng::Weak<BirdTreeHorizontalSlider>> horizontalSliders;
  eng::Weak<eng::Object> doorClosed;
  eng::Weak<eng::Object> doorOpen;
  eng::Weak<eng::Object> doorShade;
  eng::Weak<Touchable> eggsTap;
  eng::Weak<eng::Object> platform;
  std::vector<eng::Weak<eng::Object>> eggsPlaced;
  std::vector<eng::Weak<Touchable>> itemsToGive;
  eng::Vec3 platformPosCache{};
  int eggCount = 0;
  int eggsForNextItem = 1;
  bool busy = false;
  bool doorOpened = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;
  // Opens the door once every bolt is open.
  void CheckIfUnlocked();

 private:
  void OpenDoor();
  void PlaceEgg();
  void StartTrade();
  void GiveItem();
  void ItemTaken();
  std::vector<eng::Vec3> eggRest_;
};

}  // namespace mw
