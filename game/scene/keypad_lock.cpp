/*
 * Runs a combination lock. A touched key shows its pressed picture and reports itself to the lock,
 * which appends a digit to the entry, compares the entry with the code on the enter key and clears
 * it on the reset key. Init has to run before the keys do anything useful, since it links each one
 * to the lock and sizes the entry to the code. A key that is down ignores touches, so a digit goes
 * in at most once between resets.
 */
#include "game/scene/keypad_lock.h"

#include <algorithm>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"
#include "game/scene/scene_ref.h"
#include "game/scene/story_event_field.h"
#include "game/scene/utils.h"

namespace mw {

void KeypadNumber::describe(eng::Fields& f) {
  f.field("type", &KeypadNumber::type).required("downState", &KeypadNumber::downState);
  f.field("clickSound", &KeypadNumber::clickSound);
}

bool KeypadNumber::IsDown() const {
  eng::Object* down = downState.get();
  return down && down->activeSelf();
}

void KeypadNumber::ShowDown(bool flag) { Utils::Show(Live(downState, *this, "downState"), flag); }

void KeypadNumber::onTouchDown() {
  // A key already down does not report again, which is what keeps one digit from filling two
  // places.
  if (IsDown() || LevelPointerOverHud(world())) return;
  ShowDown(true);
  // Told after the picture is shown: a reset hides the pressed pictures, and showing this one
  // afterwards would undo that for the reset key.
  if (Puzzle* lock = main.get()) lock->OnUpdate(this);
  Sounds::Play(clickSound, 1, false);
}

void KeypadNumber::onTouchUp() {
  if (type == KeyType::Enter || type == KeyType::Restart) ShowDown(false);
}

void KeypadLock::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("code", &KeypadLock::correctCombination).required("keys", &KeypadLock::keys);
  f.field("skipAfter", &KeypadLock::skipAfter);
  f.field("wrongSound", &KeypadLock::wrongSound).field("wrongVolume", &KeypadLock::wrongVolume);
}

void KeypadNumber::validate(eng::ValidationReport& report) const {
  if (!Sounds::Exists(clickSound))
    report.error(&object(),
                 "KeypadNumber.clickSound: no sound '" + clickSound + "' in the sound list (docs/sounds.md)");
}

void KeypadLock::validate(eng::ValidationReport& report) const {
  if (!Sounds::Exists(wrongSound))
    report.error(&object(), "KeypadLock.wrongSound: no sound '" + wrongSound + "' in the sound list (docs/sounds.md)");
  if (correctCombination.empty()) report.error(&object(), "KeypadLock.code: needs at least one digit");
  // Each digit is compared only with those before it, so 6, 2, 6 gives one error, at the second 6.
  for (size_t i = 0; i < correctCombination.size(); ++i) {
    int digit = correctCombination[i];
    if (digit < 0 || digit > 9)
      report.error(&object(), "KeypadLock.code: " + std::to_string(digit) + " is not a digit (0 to 9)");
    else if (std::find(correctCombination.begin(), correctCombination.begin() + i, digit) !=
             correctCombination.begin() + i)
      report.error(&object(), "KeypadLock.code: " + std::to_string(digit) +
                                  " comes twice, but a pressed key stays down until the reset");
  }
}

void KeypadLock::Init() {
  Puzzle::Init();
  if (skipAfter) canSkip = false;
  for (auto& ref : keys)
    if (KeypadNumber* k = Live(ref, *this, "keys")) k->main = this;
  // Comes after Puzzle::Init and the linking, and gives the entry its length; until then it has no
  // room for a digit.
  Reset();
}

void KeypadLock::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Puzzle::HandleViewEvent(type, view, data);
  if (skipAfter && type == *skipAfter) canSkip = true;
}

void KeypadLock::OnUpdate(IPuzzlePart* puzzlePart) {
  auto* key = dynamic_cast<KeypadNumber*>(puzzlePart);
  if (!key || isComplete) return;
  if (key->type == KeypadNumber::KeyType::Restart) {
    Reset();
  } else if (key->type == KeypadNumber::KeyType::Enter) {
    Check();
  } else if (static_cast<size_t>(currentKeyIndex) < currentCombination.size()) {
    // The values of Zero to Nine equal their digits, so the cast stores the digit itself. Once the
    // entry is full, further digits are not recorded.
    currentCombination[static_cast<size_t>(currentKeyIndex)] = static_cast<int>(key->type);
    ++currentKeyIndex;
  }
}

void KeypadLock::Check() {
  // The count matters because unused places hold 0: with the code 6, 2, 9, 0, entering only 6, 2,
  // 9 already gives an equal list, and just the index, 3 against 4, rejects it.
  if (static_cast<size_t>(currentKeyIndex) != correctCombination.size() || currentCombination != correctCombination) {
    Sounds::Play(wrongSound, wrongVolume, true);
    return;
  }
  if (!isComplete) OnComplete();
}

void KeypadLock::Reset() {
  currentCombination.assign(correctCombination.size(), 0);
  currentKeyIndex = 0;
  for (auto& ref : keys)
    if (KeypadNumber* k = Live(ref, *this, "keys")) k->ShowDown(false);
}

void KeypadLock::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  // Raises wrongly pressed keys first, so that only the digits of the code end up down.
  Reset();
  // The keys of the code's digits are left down, as if the player had entered it.
  for (auto& ref : keys) {
    KeypadNumber* k = Live(ref, *this, "keys");
    if (!k || !k->IsDigit()) continue;
    int digit = static_cast<int>(k->type);
    if (std::find(correctCombination.begin(), correctCombination.end(), digit) != correctCombination.end())
      k->ShowDown(true);
  }
  currentCombination = correctCombination;
  currentKeyIndex = static_cast<int>(correctCombination.size());
  if (!isComplete) OnComplete();
}

}  // namespace mw
