// The brick canal under the road: a wall cabinet with the new candle (and the level's map piece), the
// hose on a hook, and a spider swinging on its thread.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Swing;
class Touchable;

class CanalsView : public View {
 public:
  static constexpr const char* OPEN_CABINET = "openCabinet";
  static constexpr const char* SPIDER = "spider";
  static constexpr float FADE_TIME = 0.3f;
  static constexpr float SPIDER_PUSH = 30;

  Touchable* candle = nullptr;
  eng::Object* openedCabinet = nullptr;
  Touchable* map = nullptr;
  Swing* spider = nullptr;

  static void describe(eng::Fields& f);

  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  eng::Weak<Touchable> candle_;
  eng::Weak<Touchable> map_;
};

}  // namespace mw
