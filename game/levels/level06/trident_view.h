// The trident close-up, a popup of the empty trident: three blades go into three slots and the diamond
// into the crossbar. A blade in the wrong slot is pushed back out into the bar; once every blade is right
// and the diamond is in, the trident charges and the bar gets the finished trident.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/event_manager.h"
#include "game/scene/view.h"

namespace mw {

class Touchable;

class TridentView : public View {
 public:
  static constexpr int WHALE_VIEW = 1;
  static constexpr int SLOTS = 3;
  static constexpr const char* FULL_TRIDENT = "TridentFull6";
  static constexpr const char* EMPTY_TRIDENT = "Trident6";
  static constexpr const char* DIAMOND_TARGET = "diamondTarget";
  static constexpr const char* BLADE1 = "Blade16";
  static constexpr const char* BLADE2 = "Blade26";
  static constexpr const char* BLADE3 = "Blade36";
  static constexpr const char* SLOT1 = "slot1Target";
  static constexpr const char* SLOT2 = "slot2Target";
  static constexpr const char* SLOT3 = "slot3Target";
  static constexpr float OPEN_TIME = 0.6f;
  static constexpr float CLOSED_Y = -7.02f;
  static constexpr float BLADE_DELAY = 0.2f;
  static constexpr float BLADE_TIME = 0.6f;
  static constexpr float BLADE_IN_Y = 1.56f;
  static constexpr float WRONG_DELAY = 1.3f;
  static constexpr float WRONG_TIME = 0.3f;
  static constexpr float BLADE_OUT_Y = 2.77f;
  static constexpr float FULL_TRIDENT_DELAY = 2;

  eng::Weak<eng::Object> trident;
  std::vector<eng::Weak<Touchable>> targets;
  // Indexed by blade: "Blade16" 0, "Blade26" 1, "Blade36" 2.
  std::vector<eng::Weak<eng::Object>> blades;
  // The sparks of each slot.
  std::vector<eng::Weak<eng::Object>> electricity;
  bool diamondActive = false;
  std::array<eng::Vec3, SLOTS> positions{};
  std::array<bool, SLOTS> correctBlades{};
  bool haveTrident = false;
  bool isComplete = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void Open(int source = 0) override;
  void Close() override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void HandleLevelEvent(EventManager::LevelEventType type, Level* level, const Value& data);
  void onDestroy() override;

  // Blade index of an item id (-1 for anything else); slot index of a target id.
  static int BladeIndex(const std::string& itemId);
  static int SlotIndex(const std::string& componentId);
  // Whether a blade is sitting in the slot (right or on its way back out).
  bool SlotBusy(int slot) const { return slot >= 0 && slot < SLOTS && bladeInSlot_[slot] >= 0; }

 private:
  void InsertBlade(int blade, int slot);
  void BladeTest();
  void EjectBlade(int blade, int slot);
  void FinishTrident();
  bool subscribed_ = false;
  std::array<int, SLOTS> bladeInSlot_{-1, -1, -1};
};

}  // namespace mw
