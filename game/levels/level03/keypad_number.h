// One key of a door keypad (the tower lift's, the hospital corridor's). A digit stays pressed once used,
// until the reset key clears the keypad; the enter and reset keys spring back when released.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "game/scene/puzzle.h"

namespace mw {

class KeypadNumber : public eng::Component, public IPuzzlePart {
 public:
  enum class KeyType { Zero = 0, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Enter = 10, Restart = 11 };

  KeyType type = KeyType::Zero;
  eng::Object* downState = nullptr;
  // The keypad's lock, told of every key that goes down.
  Puzzle* main = nullptr;

  static void describe(eng::Fields& f) {
    f.field("type", &KeypadNumber::type).field("downState", &KeypadNumber::downState);
  }

  bool IsDigit() const { return static_cast<int>(type) <= 9; }
  bool IsDown() const;
  void ShowDown(bool flag);

  void onTouchDown() override;
  void onTouchUp() override;
};

}  // namespace mw

ENG_ENUM_NAMES(mw::KeypadNumber::KeyType, {"Zero", mw::KeypadNumber::KeyType::Zero},
               {"One", mw::KeypadNumber::KeyType::One}, {"Two", mw::KeypadNumber::KeyType::Two},
               {"Three", mw::KeypadNumber::KeyType::Three}, {"Four", mw::KeypadNumber::KeyType::Four},
               {"Five", mw::KeypadNumber::KeyType::Five}, {"Six", mw::KeypadNumber::KeyType::Six},
               {"Seven", mw::KeypadNumber::KeyType::Seven}, {"Eight", mw::KeypadNumber::KeyType::Eight},
               {"Nine", mw::KeypadNumber::KeyType::Nine}, {"Enter", mw::KeypadNumber::KeyType::Enter},
               {"Restart", mw::KeypadNumber::KeyType::Restart})
