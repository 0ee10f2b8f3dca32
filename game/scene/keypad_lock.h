// A door keypad: a puzzle view whose keys are KeypadNumber components. The player enters the digits of
// the code, then enter; a digit stays pressed once used, a wrong code buzzes and leaves the keys down until
// the reset key clears them. Until the story event `skipAfter` (when the scene names one) the hints window
// cannot skip the lock, since the player has not yet been shown the code.
//
//   {"class": "KeypadLock", "id": 2, "parentId": 1, "code": [6, 2, 9, 4], "skipAfter": "LEVEL4_CLOTH_USED",
//    "keys": ["./Key1", ...], "objects": ["./Key1", ...]}
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/event_manager.h"
#include "game/scene/puzzle.h"

namespace mw {

// One key of a keypad. The enter and reset keys spring back when released.
class KeypadNumber : public eng::Component, public IPuzzlePart {
 public:
  enum class KeyType { Zero = 0, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Enter = 10, Restart = 11 };

  KeyType type = KeyType::Zero;
  // The key's pressed picture, shown while it is down.
  eng::Weak<eng::Object> downState;
  // The keypad's lock, told of every key that goes down (set by the lock).
  eng::Weak<Puzzle> main;
  std::string clickSound = "Click";

  static void describe(eng::Fields& f);
  void validate(eng::ValidationReport& report) const override;

  bool IsDigit() const { return static_cast<int>(type) <= 9; }
  bool IsDown() const;
  void ShowDown(bool flag);

  void onTouchDown() override;
  void onTouchUp() override;
};

class KeypadLock : public Puzzle {
 public:
  // The digits to enter, in order: any number of different digits (a key stays down once pressed, so a
  // digit cannot be entered twice).
  std::vector<int> correctCombination;
  std::vector<int> currentCombination;
  int currentKeyIndex = 0;
  std::vector<eng::Weak<KeypadNumber>> keys;
  // When given, the lock cannot be skipped until this story event has happened.
  std::optional<EventManager::ViewEventType> skipAfter;
  std::string wrongSound = "wrong";
  float wrongVolume = 0.3f;

  static void describe(eng::Fields& f);
  void validate(eng::ValidationReport& report) const override;

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void OnUpdate(IPuzzlePart* puzzlePart) override;
  void SkipPuzzle() override;

  // Enter: opens the lock if the whole code has been entered, else buzzes.
  void Check();
  // Clears what was entered and raises every key.
  void Reset();
};

}  // namespace mw

ENG_ENUM_NAMES(mw::KeypadNumber::KeyType, {"Zero", mw::KeypadNumber::KeyType::Zero},
               {"One", mw::KeypadNumber::KeyType::One}, {"Two", mw::KeypadNumber::KeyType::Two},
               {"Three", mw::KeypadNumber::KeyType::Three}, {"Four", mw::KeypadNumber::KeyType::Four},
               {"Five", mw::KeypadNumber::KeyType::Five}, {"Six", mw::KeypadNumber::KeyType::Six},
               {"Seven", mw::KeypadNumber::KeyType::Seven}, {"Eight", mw::KeypadNumber::KeyType::Eight},
               {"Nine", mw::KeypadNumber::KeyType::Nine}, {"Enter", mw::KeypadNumber::KeyType::Enter},
               {"Restart", mw::KeypadNumber::KeyType::Restart})
