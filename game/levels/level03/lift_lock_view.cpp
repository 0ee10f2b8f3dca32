#include "game/levels/level03/lift_lock_view.h"

#include <algorithm>

#include "game/audio/sounds.h"
#include "game/levels/level03/keypad_number.h"

namespace mw {

void LiftLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.field("keys", &LiftLockView::keys);
}

void LiftLockView::Init() {
  Puzzle::Init();
  for (KeypadNumber* k : keys)
    if (k) k->main = this;
  Reset();
}

void LiftLockView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Puzzle::HandleViewEvent(type, view, data);
  if (type == EventManager::ViewEventType::LEVEL3_OLD_MAN_CURED) canSkip = true;
}

void LiftLockView::OnUpdate(IPuzzlePart* puzzlePart) {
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

void LiftLockView::Check() {
  if (currentCombination != correctCombination) {
    Sounds::Play("wrong", 0.3f, true);
    return;
  }
  if (!isComplete) OnComplete();
}

void LiftLockView::Reset() {
  currentCombination = {};
  currentKeyIndex = 0;
  for (KeypadNumber* k : keys)
    if (k) k->ShowDown(false);
}

void LiftLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  Reset();
  for (KeypadNumber* k : keys) {
    if (!k || !k->IsDigit()) continue;
    int digit = static_cast<int>(k->type);
    if (std::find(correctCombination.begin(), correctCombination.end(), digit) != correctCombination.end())
      k->ShowDown(true);
  }
  if (!isComplete) OnComplete();
}

}  // namespace mw
