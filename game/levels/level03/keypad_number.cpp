#include "game/levels/level03/keypad_number.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"
#include "game/scene/utils.h"

namespace mw {

bool KeypadNumber::IsDown() const { return downState && downState->activeSelf(); }

void KeypadNumber::ShowDown(bool flag) { Utils::Show(downState, flag); }

void KeypadNumber::onTouchDown() {
  if (IsDown() || LevelPointerOverHud(world())) return;
  ShowDown(true);
  if (main) main->OnUpdate(this);
  Sounds::Play("Click", 1, false);
}

void KeypadNumber::onTouchUp() {
  if (type == KeyType::Enter || type == KeyType::Restart) ShowDown(false);
}

}  // namespace mw
