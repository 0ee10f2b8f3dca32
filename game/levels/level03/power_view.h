// The electric box in close-up: the key opens its door; the fuse then goes into the empty socket, the
// green lamp lights and power runs up the tower. Nothing is left to do here after that.
#pragma once
#include "game/scene/view.h"

namespace mw {

class PowerView : public View {
 public:
  static constexpr const char* KEY_TARGET = "keyTarget";
  static constexpr const char* FUSE_TARGET = "fuseTarget";
  static constexpr float DOOR_DELAY = 0.3f;
  static constexpr float DOOR_FADE = 0.3f;
  static constexpr float LAMP_FADE = 0.5f;

  eng::Object* openedDoor = nullptr;
  eng::Object* openedDoorInner = nullptr;
  eng::Object* greenLamp = nullptr;

  static void describe(eng::Fields& f);

  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

}  // namespace mw
