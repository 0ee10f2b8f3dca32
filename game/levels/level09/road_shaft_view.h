// The shaft in the road, seen from above: slide the bolt, then swing the grate open to reach the
// canals below.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class RoadShaftView : public View {
 public:
  static constexpr const char* LATCH = "latch";
  static constexpr const char* CAGE_CLOSED = "cageClosed";
  static constexpr eng::Vec3 LATCH_OPEN{0.48f, -1.84f, 0};
  static constexpr float MOVE_TIME = 0.3f;

  // The bolt's touchable; it goes once slid open.
  BaseComponent* latch = nullptr;
  // The grate's touchable, switched on once the bolt is open.
  BaseComponent* closedShaft = nullptr;
  std::vector<eng::Object*> latchParts;
  eng::Object* openShaft = nullptr;
  BaseComponent* canalsInteractable = nullptr;

  static void describe(eng::Fields& f);

  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  eng::Weak<BaseComponent> latch_;
};

}  // namespace mw
