// The cupboard under the sink: a curtain hides the screwdriver and an empty glass.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class UnderSinkView : public View {
 public:
  static constexpr const char* CURTAIN = "curtain";
  static constexpr float CURTAIN_FADE = 0.3f;

  eng::Object* openedCurtain = nullptr;
  BaseComponent* screwdriver = nullptr;
  BaseComponent* glass = nullptr;

  static void describe(eng::Fields& f);

  void Init() override;
  void Close() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  eng::Weak<BaseComponent> screwdriver_;
  eng::Weak<BaseComponent> glass_;
};

}  // namespace mw
