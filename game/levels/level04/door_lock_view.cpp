/*
 * Collects keypad digits until the code is full and compares them when Enter is pressed. Keys
 * report through OnUpdate, which works only after Init has made this view their main. Restart
 * clears the entry, and skipping fills in the right code and completes the puzzle.
 */
#include "game/levels/level04/door_lock_view.h"

#include <algorithm>

#include "game/audio/sounds.h"
#include "game/levels/level03/keypad_number.h"

namespace mw {

void DoorLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.field("keys", &DoorLockView::keys);
}

void DoorLockView::Init() {
  Puzzle::Init();
  for (KeypadNumber* k : keys)
    if (k) k->main = this;
  Reset();
}

void DoorLockView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Puzzle::HandleViewEvent(type, view, data);
  if (type == EventManager::ViewEventType::LEVEL4_CLOTH_USED) canSkip = true;
}

void DoorLockView::OnUpdate(IPuzzlePart* puzzlePart) {
  auto* key = dynamic_cast<KeypadNumber*>(puzzlePart);
  if (!key || isComplete) return;
  if (key->type == KeypadNumber::KeyType::Restart) {
    Reset();
  } else if (key->type == KeypadNumber::KeyType::Enter) {
    Check();
  } else if (currentKeyIndex < CODE_LENGTH) {
    currentCombination[static_cast<size_t>(currentKeyIndex)] = static_cast<int>(key->type);
    ++currentKeyIndex;
  }
}

void DoorLockView::Check() {
  // A wrong entry is not cleared here, so once it is full further digits do nothing until Restart.
  if (currentKeyIndex != CODE_LENGTH || currentCombination != correctCombination) {
    Sounds::Play("wrong", 0.3f, true);
    return;
  }
  if (!isComplete) OnComplete();
}

void DoorLockView::Reset() {
  currentCombination = {};
  currentKeyIndex = 0;
  for (KeypadNumber* k : keys)
    if (k) k->ShowDown(false);
}

void DoorLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  // The reset comes first, since it lifts every key; only then are the code's keys shown down. A
  // digit that occurs twice in the code still marks one key.
  Reset();
  for (KeypadNumber* k : keys) {
    if (!k || !k->IsDigit()) continue;
    int digit = static_cast<int>(k->type);
    if (std::find(correctCombination.begin(), correctCombination.end(), digit) != correctCombination.end())
      k->ShowDown(true);
  }
  currentCombination = correctCombination;
  currentKeyIndex = CODE_LENGTH;
  if (!isComplete) OnComplete();
}

}  // namespace mw
