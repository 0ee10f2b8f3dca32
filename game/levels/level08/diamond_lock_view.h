// The diamond lock on the store room's wardrobe: four diamonds go into four sockets, then lie in a row of
// five slots, the blue pair on the left and the gold pair on the right with the middle slot empty. Each
// diamond moves only its own way, one step into the empty slot or a jump over one neighbour into it; the
// lock opens when the two pairs have changed sides. A dead end lights the reset button's hint.
#pragma once
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class DiamondLockView;
class GlowEffect;
class Touchable;

class Diamond : public eng::Component, public IPuzzlePart {
 public:
  enum class DiamondType { Left = 0, Right = 1 };
  DiamondType type = DiamondType::Right;
  // Its slot, 0..4.
  int position = 0;
  DiamondLockView* main = nullptr;
  // Ignores touches (until the lock has woken).
  bool busy = true;

  static void describe(eng::Fields& f);
  void onTouchDown() override;
};

class DiamondLockView : public Puzzle {
 public:
  static constexpr int SLOTS = 5;
  static constexpr const char* DIAMOND_TARGET = "diamondTarget";
  static constexpr const char* RESET_BUTTON = "resetButton";
  static constexpr float MIDDLE_SLOT_X = 1.53f;
  static constexpr float MOVE_TIME = 0.1f;
  static constexpr float WAKE_FADE_DELAY = 0.5f;
  static constexpr float GLOW_STOP_DELAY = 2;
  static constexpr float COLOURS_SWITCH_DELAY = 2.5f;
  static constexpr float FADE_TIME = 0.3f;
  static constexpr float RESET_PRESS_TIME = 0.15f;

  std::vector<eng::Weak<Touchable>> targets;
  std::array<bool, 4> activeDiamonds{};
  eng::Weak<eng::Object> blueArrow;
  eng::Weak<eng::Object> yellowArrow;
  eng::Weak<eng::Object> emptySlotSprite;
  eng::Weak<GlowEffect> blueIndicator;
  eng::Weak<GlowEffect> goldIndicator;
  eng::Weak<Touchable> resetTouch;
  // In the order Right, Right, Left, Left.
  std::vector<Diamond*> diamonds;
  std::array<float, SLOTS> slots{};
  int emptySlot = 2;

  static void describe(eng::Fields& f);

  void Init() override;
  void Close() override;
  void OnUpdate(IPuzzlePart* part) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;

  // Whether the diamond may step or jump into the empty slot.
  bool CanMove(const Diamond& d) const;
  bool AnyMove() const;
  bool IsSolved() const;
  // Completes the lock when solved; otherwise lights the reset hint at a dead end.
  void Check();
  void Reset();
  // The slot a diamond at array index i starts in.
  static int StartSlot(const Diamond& d, int index) {
    return d.type == Diamond::DiamondType::Right ? index : index + 1;
  }

 private:
  void SocketFilled();
  void Wake();
  void SwitchColours();
  void Place(Diamond& d, int slot, bool glide);
};

}  // namespace mw

ENG_ENUM_NAMES(mw::Diamond::DiamondType, {"Left", mw::Diamond::DiamondType::Left},
               {"Right", mw::Diamond::DiamondType::Right})
