// The brick canal under the road: a wall cabinet with the new candle (and the level's map piece), the
// hose on a hook, and a spider swinging on its thread. The cabinet is declared in the scene; the spider
// swings here.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Swing;

class CanalsView : public View {
 public:
  static constexpr const char* SPIDER = "spider";
  static constexpr float SPIDER_PUSH = 30;

  eng::Weak<Swing> spider;

  static void describe(eng::Fields& f);

  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

}  // namespace mw
