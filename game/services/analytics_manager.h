// The front for the analytics service: the game's progress reported as named custom events, each with
// the parameters in `data` ("version"). Senders build names from the prefixes below (or the Name
// helpers) and call TrackCustomEvent; a chosen set of story events is reported straight from the bus.
//
// Nothing in the game waits for or depends on the service: without a sink, or when the sink fails,
// events are only logged.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/platform/analytics_sink.h"
#include "game/scene/event_manager.h"

namespace mw {

class AnalyticsManager {
 public:
  AnalyticsManager() = delete;
  using ViewEventType = EventManager::ViewEventType;

  static inline int gameVersion = 1;
  // Sent with every event; built by Init.
  static inline eng::AnalyticsSink::Params data;

  static constexpr std::string_view PUZZLE_COMPLETE = "PuzzleComplete_";
  static constexpr std::string_view COLLECT_ITEM = "CollectItem_";
  static constexpr std::string_view LEVEL_COMPLETE = "LevelComplete_";
  static constexpr std::string_view LEVEL_START = "LevelStart_";
  static constexpr std::string_view USE_ITEM = "UseItem_";
  static constexpr std::string_view HINT_USED = "ActivatedHint_";
  static constexpr std::string_view PUZZLE_SKIPPED = "PuzzleSkipped_";

  // The story events that are reported, under their own names.
  static constexpr std::array<ViewEventType, 58> EVENTS = {
      ViewEventType::LEVEL2_TOWER_DOOR_OPENED,
      ViewEventType::LEVEL2_FLOOR_LID_MOVED,
      ViewEventType::LEVEL3_CABINET_OPENED,
      ViewEventType::LEVEL3_CABLE_PLUGGED,
      ViewEventType::LEVEL3_CURTAIN_OPENED,
      ViewEventType::LEVEL3_CABINET_UNLOCKED,
      ViewEventType::LEVEL3_BUTTON_PRESSED,
      ViewEventType::LEVEL3_RADIO_LID_OPENED,
      ViewEventType::LEVEL3_PILLOW_MOVED,
      ViewEventType::LEVEL3_WATER_TOGGLED,
      ViewEventType::LEVEL4_LEG_LIFTED,
      ViewEventType::LEVEL4_BLANKET_MOVED,
      ViewEventType::LEVEL4_COVER2_OPENED,
      ViewEventType::LEVEL4_COVER1_OPENED,
      ViewEventType::LEVEL4_CLOTH_USED,
      ViewEventType::LEVEL4_CALENDAR_REMOVED,
      ViewEventType::LEVEL5_BOX_SIDE_OPENED,
      ViewEventType::LEVEL5_BAG_OPENED,
      ViewEventType::LEVEL5_PLANK_MOVED,
      ViewEventType::LEVEL5_WORM_CAN_OPENED,
      ViewEventType::LEVEL6_TRIDENT_COMPLETE,
      ViewEventType::LEVEL6_MOUTH_ENTERED,
      ViewEventType::LEVEL7_BALL_MOVED,
      ViewEventType::LEVEL7_TOWEL_MOVED,
      ViewEventType::LEVEL8_TEAPOT_MOVED,
      ViewEventType::LEVEL8_ANCHOR_PULLED,
      ViewEventType::LEVEL8_KEG_OPENED,
      ViewEventType::LEVEL8_CRATE_OPENED,
      ViewEventType::LEVEL8_LOCK_READY,
      ViewEventType::LEVEL9_SHAFT_UNLOCKED,
      ViewEventType::LEVEL9_SHAFT_OPENED,
      ViewEventType::LEVEL9_BROKEN_HOSE_REMOVED,
      ViewEventType::LEVEL9_DOG_PUSHED,
      ViewEventType::LEVEL9_ENGINE_FIXED,
      ViewEventType::LEVEL10_PILLOW_MOVED,
      ViewEventType::LEVEL10_SAFE_OPENED,
      ViewEventType::LEVEL10_SHAFT_UNLOCKED,
      ViewEventType::LEVEL10_SHAFT_OPENED,
      ViewEventType::LEVEL11_TENT_CURTAIN1_OFF,
      ViewEventType::LEVEL11_TENT_CURTAIN2_OFF,
      ViewEventType::LEVEL11_MAZE_OBSTACLE1_DISABLED,
      ViewEventType::LEVEL11_MAZE_OBSTACLE2_DISABLED,
      ViewEventType::LEVEL11_MAZE_SLIDER_COMPLETE,
      ViewEventType::LEVEL11_NERD_MOOD_CHANGED,
      ViewEventType::LEVEL11_TREE_DOOR_OPENED,
      ViewEventType::LEVEL12_BIRDCAGE_OPEN,
      ViewEventType::LEVEL12_EGG_RIPPED,
      ViewEventType::LEVEL12_EGG_BROKEN1,
      ViewEventType::LEVEL12_EGG_BROKEN2,
      ViewEventType::LEVEL12_EGG_COVER_OFF,
      ViewEventType::LEVEL12_PLANE_READY,
      ViewEventType::LEVEL12_UPDATE_LOCK,
      ViewEventType::LEVEL13_CAMERA_HINT_SEEN,
      ViewEventType::LEVEL13_WICK_BOX_OPENED,
      ViewEventType::LEVEL14_BANANAS_BAIT_SET,
      ViewEventType::LEVEL14_UPDATE_ROCKS,
      ViewEventType::LEVEL14_UPDATE_LIGHTS,
      ViewEventType::LEVEL15_ROCKET_FIRED,
  };

  // Where events go; null (the default) means the service is unavailable and events are only logged.
  static void SetSink(eng::AnalyticsSink* sink);

  // Builds `data` ("version" = gameVersion) and listens on the view channel of the event bus. Running
  // it again does not add a second listener.
  static void Init();

  // Sends the event with `data` to the service, then logs "*** TrackedEvent " + eventId. Failures of
  // the service are swallowed.
  static void TrackCustomEvent(std::string_view eventId);

  // Reports the story events listed in EVENTS under their names; other view events are ignored.
  static void HandleViewEvent(ViewEventType type, View* view, const Value& eventData);

  // Event names, as the senders report them.
  static std::string LevelStartName(int level);
  static std::string LevelCompleteName(int level);
  static std::string CollectItemName(std::string_view itemId);
  // The tapped object's name, then the item used on it.
  static std::string UseItemName(std::string_view objectName, std::string_view itemId);
  static std::string PuzzleCompleteName(std::string_view puzzleViewName);
  static std::string PuzzleSkippedName(std::string_view puzzleViewName);
  // Combination and pop-up view hints name their two items.
  static std::string HintUsedName(std::string_view hintKind, std::string_view item1, std::string_view item2);
  // Every other kind of hint names the hinted object.
  static std::string HintUsedName(std::string_view hintKind, std::string_view objectName);
};

}  // namespace mw
