// The tower door and its fish lock. The four fish targets overlap on the round lock: selecting a fish in
// the bar brings its own target to the front so the tap lands on it. With all four fish in place the lock
// turns once round and the door can be opened; through it lies the exit. Putting a fish in and opening
// the door are declared in the scene.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class TowerDoorView : public View {
 public:
  static constexpr const char* YELLOW_FISH = "YellowFish2";
  static constexpr const char* VIOLET_FISH = "VioletFish2";
  static constexpr const char* PINK_FISH = "PinkFish2";
  static constexpr const char* GREEN_FISH = "GreenFish2";
  static constexpr const char* YELLOW_FISH_TARGET = "fish1Target";
  static constexpr const char* VIOLET_FISH_TARGET = "fish2Target";
  static constexpr const char* PINK_FISH_TARGET = "fish3Target";
  static constexpr const char* GREEN_FISH_TARGET = "fish4Target";
  static constexpr const char* DOOR_TOUCH = "door";
  static constexpr float FRONT_Z = -5;
  static constexpr float LOCK_DELAY = 1;
  static constexpr float LOCK_TURN_TIME = 1;

  // In the order yellow, violet, pink, green.
  std::vector<eng::Object*> fishTargets;
  std::vector<eng::Object*> fish;
  eng::Object* doorLock = nullptr;
  BaseComponent* door = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  // Index of a fish item (yellow 0 … green 3), or -1.
  static int FishIndexOfItem(const std::string& itemId);
  bool LockTurned() const { return lockTurned_; }

 private:
  bool AllFishShown() const;
  void TurnLock();

  std::vector<eng::Weak<eng::Object>> targets_;
  bool lockStarted_ = false;
  bool lockTurned_ = false;
};

}  // namespace mw
