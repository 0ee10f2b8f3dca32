// The old man in close-up. Shivering, he takes no notice of anything but the cure: a glass of water with
// the pill in it. Once he has drunk it the thermometer pops out of his mouth and he tells the lift's code
// (the scene declares the timing; the thermometer's jump and his words are asked of this class).
#pragma once
#include <vector>

#include "engine/scene/weak.h"
#include "game/levels/level03/old_man_shiver.h"
#include "game/scene/view.h"

namespace mw {

class Character;
class JumpAnimation;
class Touchable;

class OldManView : public View {
 public:
  static constexpr const char* GLASS_ITEM = "Glass33";
  static constexpr const char* GLASS_TARGET = "glassFullTarget";
  static constexpr float SHIVER_VOLUME = 0.2f;
  static constexpr float FRONT_Z = -10;
  // Messages of the scene's steps.
  static constexpr const char* JUMP_THERMOMETER = "JumpThermometer";
  static constexpr const char* SPEAK = "Speak";

  Character* oldMan = nullptr;
  Touchable* glassTarget = nullptr;
  JumpAnimation* thermometer = nullptr;
  std::vector<eng::Object*> radioBolts;
  eng::Object* shake = nullptr;
  eng::Object* oldManBody = nullptr;
  bool cureGiven = false;

  static void describe(eng::Fields& f);

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {JUMP_THERMOMETER, SPEAK};
    return kMessages;
  }

  const OldManShiver& Shiver() const { return shiver_; }

 private:
  // Puts the glass target (true) or the old man (false) in front for touches.
  void GlassInFront(bool flag);

  OldManShiver shiver_;
  // The target goes away once the cure is given.
  eng::Weak<Touchable> glassTarget_;
};

}  // namespace mw
