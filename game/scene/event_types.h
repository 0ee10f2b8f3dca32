// The event type lists of the bus, one X-macro per enumeration. The enumerations and their name tables are both
// expanded from these lists (event_manager.h), so a value and its name can never drift apart. Story events are
// numbered densely from 0 in list order, so inserting or reordering renumbers every later value.
#pragma once

// Expanded with "name," this list gives Collect 0, Select 1, Deselect 2 and Combine 3; expanded
// with "#name," it gives the strings in the same order, so NameOf(Combine) reads index 3. The
// trailing comma is legal both in an enum and in an array initializer. The ENG_ENUM_NAMES table in
// inventory_reactor.h is written by hand, so a name added or changed here must be carried over
// there. An InventoryReactor skips an event whose item is null, so it stays silent on a Combine
// fired without one.
#define MW_INVENTORY_EVENT_TYPES(X) X(Collect) X(Select) X(Deselect) X(Combine)

// The values run from OpenView 0 to EndCutscene 4. NameOf() turns the value into an unsigned index
// before its range check, so 5 is too large and -1 wraps to a huge number, and both give an empty
// name. FromName() compares whole strings: "GoBack" gives 2, "goback" gives nullopt. InfoBox fires
// InfoBoxTapped with the current level and leaves the data at its empty default; a tap that only
// completes the text being typed does not fire it.
#define MW_LEVEL_EVENT_TYPES(X) X(OpenView) X(CloseView) X(GoBack) X(InfoBoxTapped) X(EndCutscene)

// With a single entry, Complete is 0 and the name table has size 1. A zero-initialised
// PuzzleEventType therefore already equals Complete, so zero cannot serve as "no event"; use an
// optional for that, as FromName() does. The E{} that NameOf() and FromName() pass to Table() is
// that same zero value, but there only its type matters, as it picks the overload. Entries added
// after Complete leave its value alone, while one placed before it would move it to 1.
#define MW_PUZZLE_EVENT_TYPES(X) X(Complete)

// Collect is 0, CollectionComplete 1 and WindowClosed 2. Collect also stands in the inventory list
// without a clash, because both expand into scoped enumerations. The string alone does not tell
// them apart: FromName() needs the enumeration as its template argument, and "Collect" gives a
// different type for each, though both hold 0. These events carry a plain int instead of an object
// pointer, and FireMapPieceEvent() has no default for it, so the caller has to pass an id even for
// WindowClosed.
#define MW_MAP_PIECE_EVENT_TYPES(X) X(Collect) X(CollectionComplete) X(WindowClosed)

// Story events fired by level content, grouped by level.
#define MW_VIEW_EVENT_TYPES(X)                                                                                         \
  /* Level 1 */                                                                                                        \
  X(LEVEL1_HATCH_OPENED)                                                                                               \
  X(LEVEL1_BOLT_SCREWED) X(LEVEL1_SUBMARINE_RAISED) X(LEVEL1_WATER_LOWERED) X(LEVEL1_VALVE_PUT) X(LEVEL1_BOLT_PUT)     \
      X(LEVEL1_LOCKER_OPENED) X(LEVEL1_YELLOW_SHIRT_MOVED) X(LEVEL1_RED_SHIRT_MOVED) X(LEVEL1_LADDER_ROOM_DOOR_OPENED) \
          X(LEVEL1_CABIN_BEDS_DOOR_OPENED) X(LEVEL1_FISH_MOVE) X(LEVEL1_FISH_GROUP_MOVE)                               \
              X(LEVEL1_SHARK_PEEK) /* Level 2 */                                                                       \
      X(LEVEL2_YELLOW_FISH_PUT) X(LEVEL2_VIOLET_FISH_PUT) X(LEVEL2_PINK_FISH_PUT) X(LEVEL2_GREEN_FISH_PUT)             \
          X(LEVEL2_TOWER_DOOR_OPENED) X(LEVEL2_FLOOR_LID_MOVED) X(LEVEL2_AMPHORA_BROKEN)                               \
              X(LEVEL2_BANANA_GIVEN) /* Level 3 */                                                                     \
      X(LEVEL3_CABINET_OPENED) X(LEVEL3_ELECTRIC_BOX_OPENED) X(LEVEL3_FUSE_USED) X(LEVEL3_LIGHT_ACTIVATED)             \
          X(LEVEL3_CABLES_UPDATED) X(LEVEL3_CURTAIN_OPENED) X(LEVEL3_CABINET_UNLOCKED) X(LEVEL3_LIFT_STARTED)          \
              X(LEVEL3_OLD_MAN_CURED) X(LEVEL3_BOLTS_UPDATED) X(LEVEL3_RADIO_LID_OPENED) X(LEVEL3_CABLE_PLUGGED)       \
                  X(LEVEL3_BUTTON_PRESSED) X(LEVEL3_PILLOW_MOVED) X(LEVEL3_WATER_TOGGLED) /* Level 4 */                \
      X(LEVEL4_DOOR_OPENED) X(LEVEL4_LEG_LIFTED) X(LEVEL4_ROPE_PUT) X(LEVEL4_BLANKET_MOVED) X(LEVEL4_COVER2_OPENED)    \
          X(LEVEL4_COVER1_OPENED) X(LEVEL4_CLOTH_USED) X(LEVEL4_CALENDAR_REMOVED)                                      \
              X(LEVEL4_COCONUT_EMPTIED) /* Level 5 */                                                                  \
      X(LEVEL5_BOX_SIDE_OPENED) X(LEVEL5_BAG_OPENED) X(LEVEL5_BOTTLE_TAKEN) X(LEVEL5_PELICAN_FED)                      \
          X(LEVEL5_SHED_UNLOCKED) X(LEVEL5_PLANK_MOVED) X(LEVEL5_WORM_GIVEN) X(LEVEL5_NAIL2_HIT) X(LEVEL5_NAIL1_HIT)   \
              X(LEVEL5_WORM_CAN_OPENED) /* Level 6 */                                                                  \
      X(LEVEL6_UPDATE_STONES) X(LEVEL6_TRIDENT_COMPLETE) X(LEVEL6_TRIDENT_PLACED) X(LEVEL6_TRIDENT_STONE_MOVED)        \
          X(LEVEL6_TREASURE_OPENED) X(LEVEL6_MOUTH_ENTERED) X(LEVEL6_STRINGS_USED) /* Level 7 */                       \
      X(LEVEL7_BALL_MOVED) X(LEVEL7_JUKEBOX_PLAYED) X(LEVEL7_WEIGHT_TAKEN) X(LEVEL7_LEFT_DISK_PLACED)                  \
          X(LEVEL7_RIGHT_DISK_PLACED) X(LEVEL7_BARBELL_LOADED) X(LEVEL7_HOLE_DUG) X(LEVEL7_SKULL_PUT)                  \
              X(LEVEL7_UPDATE_COLORS) X(LEVEL7_TOWEL_MOVED) X(LEVEL7_COIN1_INSERTED) /* Level 8 */                     \
      X(LEVEL8_SAILS_DROPPED) X(LEVEL8_ROPE_CUT) X(LEVEL8_UPDATE_TOPS) X(LEVEL8_TEAPOT_MOVED) X(LEVEL8_HANDLE_PLACED)  \
          X(LEVEL8_ANCHOR_PULLED) X(LEVEL8_UPDATE_ANCHOR) X(LEVEL8_KEG_OPENED) X(LEVEL8_UPDATE_DIAMONDS)               \
              X(LEVEL8_LOCK_READY) X(LEVEL8_CANNONS_LOADED) X(LEVEL8_UPDATE_DIAMOND_POSITIONS) X(LEVEL8_COMPASS_PUT)   \
                  X(LEVEL8_CRATE_OPENED) /* Level 9 */                                                                 \
      X(LEVEL9_SHAFT_OPENED) X(LEVEL9_HOSE_REPLACED) X(LEVEL9_BRACKETS_PUT) X(LEVEL9_CARD_USED) X(LEVEL9_ENGINE_FIXED) \
          X(LEVEL9_DOG_PUSHED) X(LEVEL9_GREEN_ROTATOR_PUT) X(LEVEL9_BLUE_ROTATOR_PUT) X(LEVEL9_SHAFT_UNLOCKED)         \
              X(LEVEL9_BROKEN_HOSE_REMOVED) /* Level 10 */                                                             \
      X(LEVEL10_PILLOW_MOVED) X(LEVEL10_SAFE_UNLOCKED) X(LEVEL10_SAFE_OPENED) X(LEVEL10_SHAFT_UNLOCKED)                \
          X(LEVEL10_SHAFT_OPENED) X(LEVEL10_DISK_USED) X(LEVEL10_COAL_USED) X(LEVEL10_LIGHTER_USED)                    \
              X(LEVEL10_STEAK_USED) X(LEVEL10_LEOPARD_FED) /* Level 11 */                                              \
      X(LEVEL11_TENT_CURTAIN1_OFF) X(LEVEL11_TENT_CURTAIN2_OFF) X(LEVEL11_MAZE_OBSTACLE1_DISABLED)                     \
          X(LEVEL11_MAZE_OBSTACLE2_DISABLED) X(LEVEL11_MAZE_SLIDER_COMPLETE) X(LEVEL11_MOOD_UPDATED)                   \
              X(LEVEL11_APPLE_GIVEN_TO_PORKY) X(LEVEL11_PHOTO_APPLIED) X(LEVEL11_UPDATE_TREE_DOOR)                     \
                  X(LEVEL11_NERD_MOOD_CHANGED) X(LEVEL11_TREE_DOOR_OPENED) X(LEVEL11_GAME_STARTED) /* Level 12 */      \
      X(LEVEL12_PROPELLER_FIXED) X(LEVEL12_WING_FIXED) X(LEVEL12_BIRDCAGE_OPEN) X(LEVEL12_EGG_RIPPED)                  \
          X(LEVEL12_EGG_BROKEN1) X(LEVEL12_EGG_BROKEN2) X(LEVEL12_EGG_COVER_OFF) X(LEVEL12_EGG_PLACED_IN_TREE)         \
              X(LEVEL12_TREE_ITEM_GIVEN) X(LEVEL12_CHICK_RELEASED) X(LEVEL12_UPDATE_LOCK) X(LEVEL12_TOOLBOX_VIEW_DONE) \
                  X(LEVEL12_PLANE_READY) X(LEVEL12_KEY_USED) /* Level 13 */                                            \
      X(LEVEL13_DYNAMITE_USED) X(LEVEL13_WICK_USED) X(LEVEL13_DYNAMITE_LIT) X(LEVEL13_COCONUT_USED)                    \
          X(LEVEL13_CAMERA_HINT_SEEN) X(LEVEL13_WICK_BOX_OPENED) /* Level 14 */                                        \
      X(LEVEL14_ACCUMULATOR_USED) X(LEVEL14_UPDATE_LIGHTS) X(LEVEL14_HOOK_USED) X(LEVEL14_BANANAS_USED)                \
          X(LEVEL14_BANANAS_BAIT_SET) X(LEVEL14_UPDATE_ROCKS) X(LEVEL14_UPDATE_HANDLES) /* Level 15 */                 \
      X(LEVEL15_UPDATE_GAGUES) X(LEVEL15_TABLET_USED) X(LEVEL15_UPDATE_TABLET) X(LEVEL15_SYSTEM_UNLOCKED)              \
          X(LEVEL15_ROCKET_USED) X(LEVEL15_ROCKET_FIRED) X(LEVEL15_MATCHES_USED) X(LEVEL15_UPDATE_MAP)
