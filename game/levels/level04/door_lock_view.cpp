#include "game/levels/level04/door_lock_view.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"
#include "game/scene/utils.h"

namespace mw {

bool DoorKeypadKey::IsDown() const { return downState && downState->activeSelf(); }

void DoorKeypadKey::Press(bool flag) { Utils::Show(downState, flag); }

void DoorKeypadKey::onTouchDown() {
  if (IsDown() || LevelPointerOverHud(world())) return;
  Press(true);
  if (main) main->OnUpdate(this);
  Sounds::Play("Click", 1, false);
}

void DoorKeypadKey::onTouchUp() {
  if (type == KeyType::Enter || type == KeyType::Restart) Press(false);
}

void DoorLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.field("keys", &DoorLockView::keys);
}

void DoorLockView::Init() {
  Puzzle::Init();
  for (DoorKeypadKey* k : keys)
    if (k) k->main = this;
  Reset();
}

void DoorLockView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Puzzle::HandleViewEvent(type, view, data);
  if (type == EventManager::ViewEventType::LEVEL4_CLOTH_USED) canSkip = true;
}

void DoorLockView::OnUpdate(IPuzzlePart* puzzlePart) {
  auto* key = dynamic_cast<DoorKeypadKey*>(puzzlePart);
  if (!key || isComplete) return;
  if (key->type == DoorKeypadKey::KeyType::Restart) {
    Reset();
  } else if (key->type == DoorKeypadKey::KeyType::Enter) {
    Check();
  } else if (currentKeyIndex < CODE_LENGTH) {
    currentCombination[static_cast<size_t>(currentKeyIndex)] = static_cast<int>(key->type);
    ++currentKeyIndex;
  }
}

void DoorLockView::Check() {
  if (currentKeyIndex != CODE_LENGTH || currentCombination != correctCombination) {
    Sounds::Play("wrong", 0.3f, true);
    return;
  }
  if (!isComplete) OnComplete();
}

void DoorLockView::Reset() {
  currentCombination = {};
  currentKeyIndex = 0;
  for (DoorKeypadKey* k : keys)
    if (k) k->Press(false);
}

void DoorLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  Reset();
  for (DoorKeypadKey* k : keys) {
    if (!k || !k->IsDigit()) continue;
    int digit = static_cast<int>(k->type);
    if (std::find(correctCombination.begin(), correctCombination.end(), digit) != correctCombination.end())
      k->Press(true);
  }
  currentCombination = correctCombination;
  currentKeyIndex = CODE_LENGTH;
  if (!isComplete) OnComplete();
}

}  // namespace mw
