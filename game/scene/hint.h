// One candidate action the hint engine can point the player at: tap a component, use an item on it,
// give an item to a reactor, combine two items, or open a view.
#pragma once
#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/base_component.h"

namespace mw {

struct ItemCombination;

class Hint {
 public:
  // The numeric values enter the score.
  enum class HintType { InventoryReaction = 0, Touch = 1, UseItem = 2, CombineItems = 3, OpenView = 4 };

  static constexpr int BONUS_VIEW_MATCH = 10;
  static constexpr int BONUS_COMBINE_ITEMS = 1000;

  HintType hintType = HintType::Touch;
  int viewId = -1;
  int score = 0;
  std::string name;
  // Item ids; empty means none.
  std::string item1;
  std::string item2;
  // The component to point at; reads as null once its object has been destroyed.
  eng::Weak<BaseComponent> component;

  // Filled by the hint engine's gathering.
  void SetData(BaseComponent* targetComponent, int closeup);
  void SetData(const ItemCombination& combination);
  void SetData(int view, const std::string& viewName, const std::string& popUpItem = "");
  void CalculateScore(int currentCloseup = -1);
  // 1 when a scores lower than b, -1 when higher, 0 when equal: sorting puts the best first.
  static int Compare(const Hint& a, const Hint& b);
  int CompareTo(const Hint& other) const { return Compare(*this, other); }

  // "Touch, name: Door, score: 19"
  std::string ToString() const;
};

}  // namespace mw

ENG_ENUM_NAMES(mw::Hint::HintType, {"InventoryReaction", mw::Hint::HintType::InventoryReaction},
               {"Touch", mw::Hint::HintType::Touch}, {"UseItem", mw::Hint::HintType::UseItem},
               {"CombineItems", mw::Hint::HintType::CombineItems}, {"OpenView", mw::Hint::HintType::OpenView})

inline std::string mw::Hint::ToString() const {
  return std::string(eng::enumName(hintType)) + ", name: " + name + ", score: " + std::to_string(score);
}
