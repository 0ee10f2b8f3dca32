// The pelican on its post beside the metal box. Tapped, it bobs; given the fish, it opens its bill, gulps
// the fish and hands over the key it kept in its pouch. The fish's target lies over the pelican and comes
// in front while the fish is selected. The box opening after its gauge lock is declared in the scene.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class JumpAnimation;
class Touchable;

class PelicanView : public View {
 public:
  static constexpr int GAGUE_LOCK_VIEW = 8;
  static constexpr const char* FISH_ITEM = "Fish5";
  static constexpr const char* KEY_ITEM = "Key5";
  static constexpr const char* METAL_BOX = "metalBoxTouch";
  static constexpr const char* PELICAN_PECK = "pelicanPeck";
  static constexpr const char* PELICAN_TARGET = "pelicanSound";
  static constexpr const char* FISH_USED = "fishUsed";
  static constexpr float FRONT_Z = -10;
  static constexpr float BOB_TIME = 0.15f;
  static constexpr float MOUTH_ANGLE = 30;
  static constexpr float MOUTH_TIME = 0.3f;
  static constexpr float FISH_FADE_DELAY = 0.5f;
  static constexpr float FISH_FADE_TIME = 0.3f;
  static constexpr float JUMP_DELAY = 0.7f;
  static constexpr float KEY_DELAY = 2;
  static constexpr float CLOSE_DELAY = 0.5f;

  eng::Weak<eng::Object> pelicanTarget;
  eng::Weak<Touchable> pelicanSound;
  // The lower bill, turning about its hinge.
  eng::Weak<eng::Object> pelicanMouth;
  // The pelican as a whole, for its bob.
  eng::Weak<eng::Object> pelicanWhole;
  // The full pouch, shown once the fish is in.
  eng::Weak<eng::Object> peckMask;
  eng::Weak<JumpAnimation> fish;

  static void describe(eng::Fields& f);
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  bool fed() const { return fed_; }

 private:
  void BringTargetForward(bool flag);
  void Bob();
  void Feed();
  void GiveKey();

  bool fed_ = false;
};

}  // namespace mw
