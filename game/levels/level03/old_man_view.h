// The old man in close-up. Shivering, he takes no notice of anything but the cure: a glass of water with
// the pill in it. Once he has drunk it the thermometer pops out of his mouth and he tells the lift's code.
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
  static constexpr float THANKS_DELAY = 0.7f;
  static constexpr float SPEAK_DELAY = 1;
  static constexpr float FRONT_Z = -10;
  static constexpr const char* kThanks = "Thanks";
  static constexpr const char* kSpeak = "Speak";

  eng::Object* openedCurtain = nullptr;
  Character* oldMan = nullptr;
  Touchable* glassTarget = nullptr;
  JumpAnimation* thermometer = nullptr;
  std::vector<eng::Object*> radioBolts;
  eng::Object* lidOpened = nullptr;
  eng::Object* shake = nullptr;
  eng::Object* oldManBody = nullptr;
  eng::Object* sickFace = nullptr;
  eng::Object* curedFace = nullptr;
  bool cureGiven = false;

  static void describe(eng::Fields& f);

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  const OldManShiver& Shiver() const { return shiver_; }

 private:
  void Thanks();
  void Speak();
  // Puts the glass target (true) or the old man (false) in front for touches.
  void GlassInFront(bool flag);

  OldManShiver shiver_;
  // The target goes away once the cure is given.
  eng::Weak<Touchable> glassTarget_;
};

}  // namespace mw
