/*
 * Switches the sprite on the same object between two picture names; without a sprite nothing
 * happens.
 */
#include "game/scene/sprite_button.h"

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace mw {

void SpriteButton::SetState(bool flag) {
  if (auto* sprite = object().getComponent<eng::Sprite>()) sprite->picture = flag ? onSprite : offSprite;
}

}  // namespace mw
