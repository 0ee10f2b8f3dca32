// The big nest and its close-ups: the bird-man with the chick's egg (BirdmanView), the bird cage with its
// dial lock (BirdCageView), the chocolate egg (EasterEggView) and a small nest (NestView). The big nest
// mirrors what happens in them; most of it is declared in the scene, the code keeps the dial, the egg's
// tearing and breaking, and the eggs and parts shown in the tree as the trades go on.
#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Character;
class Slider;
class Touchable;

class BigNestView : public View {
 public:
  static constexpr int TREE_PUZZLE_VIEW = 10;
  static constexpr const char* BLUE_BIRD = "blueBird";
  static constexpr float LOCK_STEP = -36;

  // The cage's dial as seen from afar.
  eng::Weak<eng::Object> doorLock;
  // The eggs on the tree's platform and the parts it hands out, in order.
  std::vector<eng::Weak<eng::Object>> eggsPlacedInTree;
  std::vector<eng::Weak<eng::Object>> itemsToGiveTree;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 private:
  int eggsShown_ = 0;
};

class BirdmanView : public View {
 public:
  static constexpr int TREE_PUZZLE_VIEW = 10;
  // The message the scene sends when the bird-man has finished jumping for joy.
  static constexpr const char* THANKS = "Thanks";

  eng::Weak<Character> birdman;
  eng::Weak<eng::Object> chickEggBroken;

  static void describe(eng::Fields& f);
  void Init() override;
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {THANKS};
    return kMessages;
  }
};

class BirdCageView : public View {
 public:
  static constexpr int STATES = 10;
  static constexpr int START_STATE = 7;
  static constexpr float STEP = -36;
  static constexpr float TURN_TIME = 0.4f;
  static constexpr float OPEN_TIME = 0.3f;
  static constexpr const char* CAGE_LOCK = "cageLock";
  static constexpr const char* CELL_DOOR = "cellDoor";

  eng::Weak<Touchable> cageLock;
  eng::Weak<Touchable> cellDoor;
  eng::Weak<Touchable> eggTap;
  eng::Weak<Touchable> mapPiece;
  eng::Weak<eng::Object> doorOpen;
  eng::Weak<eng::Object> cageLockSprite;
  int state = START_STATE;
  bool turning = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void Close() override;
  // Whether the door opens at this dial state.
  static bool Opens(int state) { return state == 0 || state == 5 || state == 10; }

 private:
  void TurnDial();
  void OpenCage();
};

class EasterEggView : public View {
 public:
  static constexpr float TEAR_SCALE = 1.05f;
  static constexpr float TEAR_GROWTH = 0.75f;
  static constexpr float BREAK_FADE = 0.1f;

  eng::Weak<Slider> eggRipSlider;
  eng::Weak<Touchable> eggTap;
  eng::Weak<Touchable> eggCap;
  eng::Weak<Touchable> eggPickupTap;
  // The egg whole, cracked and broken open.
  std::vector<eng::Weak<eng::Object>> states;
  int breaks = 0;

  static void describe(eng::Fields& f);
  void Init() override;
  void update() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

// A small nest with one egg; the view closes for good once it is taken.
class NestView : public View {
 public:
  static constexpr const char* EGG = "egg3";
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

}  // namespace mw
