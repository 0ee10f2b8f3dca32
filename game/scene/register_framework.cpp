/*
 * Fills the caller's class registry with the framework's scene and inventory classes, pairing each
 * C++ type with a text name.
 */
#include "game/scene/register_framework.h"

#include "engine/scene/registry.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/scene/break_animation.h"
#include "game/scene/button2d.h"
#include "game/scene/character.h"
#include "game/scene/default_animation.h"
#include "game/scene/inventory_reactor.h"
#include "game/scene/jump_animation.h"
#include "game/scene/keypad_lock.h"
#include "game/scene/level.h"
#include "game/scene/puzzle.h"
#include "game/scene/scale_down_animation.h"
#include "game/scene/sprite_button.h"
#include "game/scene/swing_animation.h"
#include "game/scene/touchable.h"
#include "game/scene/view.h"

namespace mw {

// The compiler doesn't check a string against its type: renaming a class in C++ leaves its
// registered name as it was until the literal is edited too.
void RegisterFrameworkClasses(eng::ClassRegistry& r) {
  r.add<Level>("Level");
  r.add<View>("View");
  r.add<Puzzle>("Puzzle");
  r.add<KeypadLock>("KeypadLock");
  // Has no include of its own above; the declaration arrives through another header, as does that
  // of BaseComponent below.
  r.add<KeypadNumber>("KeypadNumber");
  r.add<BaseComponent>("BaseComponent");
  r.add<Touchable>("Touchable");
  r.add<Button2D>("Button2D");
  r.add<SpriteButton>("SpriteButton");
  r.add<Character>("Character");
  r.add<InventoryReactor>("InventoryReactor");
  r.add<DefaultAnimation>("DefaultAnimation");
  r.add<ScaleDownAnimation>("ScaleDownAnimation");
  r.add<SwingAnimation>("SwingAnimation");
  r.add<JumpAnimation>("JumpAnimation");
  r.add<BreakAnimation>("BreakAnimation");
  // Declared under game/inventory, but these three share one registry with the scene classes.
  r.add<Inventory>("Inventory");
  r.add<InventoryItem>("InventoryItem");
  r.add<InventorySlot>("InventorySlot");
}

}  // namespace mw
