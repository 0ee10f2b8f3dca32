// The keypad of the corridor's exit door (a puzzle): four digits, then enter. A digit stays down once
// pressed; a wrong code buzzes and leaves the keys down until the reset key clears them. The code is
// written on the ward's mirror under the mist; the lock cannot be skipped before the mirror is wiped.
#pragma once
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "game/scene/puzzle.h"

namespace mw {

class DoorLockView;

class DoorKeypadKey : public eng::Component, public IPuzzlePart {
 public:
  enum class KeyType { Zero = 0, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Enter = 10, Restart = 11 };

  KeyType type = KeyType::Zero;
  eng::Object* downState = nullptr;
  DoorLockView* main = nullptr;

  static void describe(eng::Fields& f) {
    f.field("type", &DoorKeypadKey::type).field("downState", &DoorKeypadKey::downState);
  }

  bool IsDigit() const { return static_cast<int>(type) <= 9; }
  bool IsDown() const;
  void Press(bool flag);

  void onTouchDown() override;
  void onTouchUp() override;
};

class DoorLockView : public Puzzle {
 public:
  static constexpr int CODE_LENGTH = 4;
  // The code on the mirror (tools/artgen/level04/gen.py draws it there).
  static constexpr std::array<int, CODE_LENGTH> correctCombination{6, 2, 9, 4};

  std::vector<DoorKeypadKey*> keys;
  std::array<int, CODE_LENGTH> currentCombination{};
  int currentKeyIndex = 0;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void OnUpdate(IPuzzlePart* puzzlePart) override;
  void SkipPuzzle() override;

  void Check();
  void Reset();
};

}  // namespace mw

ENG_ENUM_NAMES(mw::DoorKeypadKey::KeyType, {"Zero", mw::DoorKeypadKey::KeyType::Zero},
               {"One", mw::DoorKeypadKey::KeyType::One}, {"Two", mw::DoorKeypadKey::KeyType::Two},
               {"Three", mw::DoorKeypadKey::KeyType::Three}, {"Four", mw::DoorKeypadKey::KeyType::Four},
               {"Five", mw::DoorKeypadKey::KeyType::Five}, {"Six", mw::DoorKeypadKey::KeyType::Six},
               {"Seven", mw::DoorKeypadKey::KeyType::Seven}, {"Eight", mw::DoorKeypadKey::KeyType::Eight},
               {"Nine", mw::DoorKeypadKey::KeyType::Nine}, {"Enter", mw::DoorKeypadKey::KeyType::Enter},
               {"Restart", mw::DoorKeypadKey::KeyType::Restart})
