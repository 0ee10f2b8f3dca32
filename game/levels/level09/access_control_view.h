// The card reader at the bridge: a red cross blinks until the girl's card goes in; then the card
// slides into the slot, the reader clicks and the green arrow blinks.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Blinkable;

class AccessControlView : public View {
 public:
  static constexpr const char* CARD_TARGET = "cardTarget";
  static constexpr eng::Vec3 CARD_INSERTED{1.78f, -1.95f, 0};

  Blinkable* redSign = nullptr;
  Blinkable* greenSign = nullptr;
  // The card as it shows in the slot once used.
  eng::Object* card = nullptr;

  static void describe(eng::Fields& f);

  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

}  // namespace mw
