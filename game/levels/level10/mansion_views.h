// The rooms and close-ups of Level 10 around the pool terrace. Most of what they show as the story goes on
// is declared in the scene; the code keeps the two decisions the steps cannot make: whether the map piece
// under the pillow is still to be found, and whether the shaft lock was turned far enough.
#pragma once
#include <string_view>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Character;
class Rotator;

// The terrace: the house with the exit and its leopard, the bench, the grill corner, the pool and the
// hatch of its pipe shaft. It mirrors what happens in the close-ups and plays the level's cut scenes.
class MansionView : public View {
 public:
  static constexpr int PIPES_VIEW = 1;
  static constexpr int DOOR_LIGHTS_VIEW = 3;
  static constexpr int TUBE_LOCK_VIEW = 4;
};

// The living room, where the rapper lounges by his turntables. What he says follows the story: the
// leopard and the safe at first, the pool once the leopard is fed, the pattern once the pool is drained.
class RapperView : public View {
 public:
  static constexpr int PIPES_VIEW = 1;
  static constexpr int DOOR_LIGHTS_VIEW = 3;
  static constexpr int TUBE_LOCK_VIEW = 4;
  static constexpr int FED_LINE = 1;
  static constexpr int DRAINED_LINE = 2;

  eng::Weak<Character> rapper;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
};

// The grill with the safe and the cabinet beside it: the key opens the safe, the coal, the lighter and the
// raw steak go on the grill (all declared in the scene).
class GrillView : public View {
 public:
  static constexpr int TUBE_LOCK_VIEW = 4;
};

// The drained pool's floor, whose lit tiles show the door lights' pattern. Nothing to do but look.
class LightsHintView : public View {};

// The garden bench: its big pillow slides off a key and, until it is collected, the level's map piece.
class BenchView : public View {
 public:
  static constexpr const char* PILLOW = "pillow";
  // The message the pillow's reaction sends once it has slid away.
  static constexpr const char* OFFER_MAP = "OfferMap";

  eng::Weak<BaseComponent> map;

  static void describe(eng::Fields& f);
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {OFFER_MAP};
    return kMessages;
  }
};

// The hatch of the pool's pipe shaft: its lock is turned clockwise, then the door can be opened.
class PoolShaftView : public View {
 public:
  static constexpr const char* LOCK = "element1Pivot";
  static constexpr const char* DOOR = "door";
  // The lock gives way when it rests at this angle or further clockwise.
  static constexpr float UNLOCK_ANGLE = -24.3f;

  static void describe(eng::Fields& f) { View::describe(f); }
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  bool Unlocked() const { return unlocked_; }

 private:
  bool unlocked_ = false;
};

}  // namespace mw
