#include "game/scene/character.h"

#include "game/scene/level.h"
#include "game/scene/level_ui.h"
#include "game/scene/utils.h"
#include "game/text/language.h"

namespace mw {

void Character::Init() {
  BaseComponent::Init();
  hasHint = false;
}

void Character::onTouchDown() {
  Level* level = Level::instance;
  if (level ? level->IsPointerOverUIObject() : IsPointerOverUIObject()) return;
  DispatchEvent(ComponentEventType::Action);
  Say();
}

void Character::Say() {
  std::string text = Language::GetText(componentId + std::to_string(state));
  // A missing key reads as empty; the table's "null" also means there is nothing to say.
  if (text.empty() || text == Language::NULL_TEXT) return;
  if (LevelUI::instance) LevelUI::instance->DisplayMessage(text, 0, Utils::WorldToCanvasPosition(object().position()));
}

void Character::Hide() {
  if (LevelUI::instance) LevelUI::instance->HideMessage();
}

}  // namespace mw
