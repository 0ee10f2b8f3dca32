// The old radio in close-up: four bolts hold its lid; with the screwdriver they come out one by one, then
// the lid lifts off on the fuse kept inside. A pillow lies on the floor beside it. The lid and the pillow
// are declared in the scene; here: the bolts, and the view closing for good once nothing is left in it.
#pragma once
#include <array>
#include <vector>

#include "game/scene/view.h"

namespace mw {

class JumpAnimation;

class RadioView : public View {
 public:
  static constexpr const char* BOLT_TARGET = "boltTarget";
  static constexpr size_t BOLT_INDEX_AT = 10;  // right after the ten letters of "boltTarget"
  static constexpr const char* RADIO_LID = "kapak1";
  static constexpr const char* PILLOW = "pillow";
  static constexpr const char* SCREWDRIVER = "Screwdriver3";
  static constexpr int BOLTS = 4;

  std::vector<JumpAnimation*> bolts;
  BaseComponent* lid = nullptr;
  BaseComponent* pillow = nullptr;
  std::array<bool, BOLTS> removedBolts{};

  static void describe(eng::Fields& f);

  void Init() override;
  void Close() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  bool AllBoltsOut() const;

 private:
  void RemoveBolt(int index);
};

}  // namespace mw
