/*
 * Reports named events to an optional sink and logs each one. Init builds the shared parameters
 * and subscribes HandleViewEvent, which lets through the view events listed in EVENTS and hands
 * their names to TrackCustomEvent. Other senders call TrackCustomEvent themselves, with names that
 * the helpers below assemble through Join. SetSink and Init are independent, but an event tracked
 * before Init carries no version.
 */
#include "game/services/analytics_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace mw {
namespace {

// Not owned: it has to stay alive until SetSink replaces it.
eng::AnalyticsSink* sink = nullptr;

// The parts are only views. A temporary such as std::to_string(level) lives until the caller's
// full expression ends, by which time its text has been copied.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}

}  // namespace

void AnalyticsManager::SetSink(eng::AnalyticsSink* s) { sink = s; }

void AnalyticsManager::Init() {
  data.clear();
  // Copied once, so a later change of gameVersion shows only after another Init.
  data["version"] = std::to_string(gameVersion);
  // Removing the handler before adding it keeps a repeated Init from reporting each event twice.
  EventManager::OnViewEvent.Unsubscribe<&AnalyticsManager::HandleViewEvent>();
  EventManager::OnViewEvent.Subscribe<&AnalyticsManager::HandleViewEvent>();
}

void AnalyticsManager::TrackCustomEvent(std::string_view eventId) {
  if (sink) {
    // An exception stops here, so it cannot unwind into the bus or the game code that raised the
    // event.
    try {
      sink->track(eventId, data);
    } catch (const std::exception& e) {
      eng::log(std::string("AnalyticsManager: the service failed: ") + e.what());
    } catch (...) {
      eng::log("AnalyticsManager: the service failed");
    }
  }
  // Reached with no sink and after a failure too, so this log line does not prove delivery.
  eng::log("*** TrackedEvent " + std::string(eventId));
}

void AnalyticsManager::HandleViewEvent(ViewEventType type, View*, const Value&) {
  if (std::find(EVENTS.begin(), EVENTS.end(), type) == EVENTS.end()) return;
  TrackCustomEvent(EventManager::NameOf(type));
}

std::string AnalyticsManager::LevelStartName(int level) { return Join({LEVEL_START, std::to_string(level)}); }
std::string AnalyticsManager::LevelCompleteName(int level) { return Join({LEVEL_COMPLETE, std::to_string(level)}); }
std::string AnalyticsManager::CollectItemName(std::string_view itemId) { return Join({COLLECT_ITEM, itemId}); }
// For example, "Door" and "key" give "UseItem_Door_key".
std::string AnalyticsManager::UseItemName(std::string_view objectName, std::string_view itemId) {
  return Join({USE_ITEM, objectName, "_", itemId});
}
std::string AnalyticsManager::PuzzleCompleteName(std::string_view puzzleViewName) {
  return Join({PUZZLE_COMPLETE, puzzleViewName});
}
std::string AnalyticsManager::PuzzleSkippedName(std::string_view puzzleViewName) {
  return Join({PUZZLE_SKIPPED, puzzleViewName});
}
std::string AnalyticsManager::HintUsedName(std::string_view hintKind, std::string_view item1, std::string_view item2) {
  return Join({HINT_USED, hintKind, "_", item1, "_", item2});
}
std::string AnalyticsManager::HintUsedName(std::string_view hintKind, std::string_view objectName) {
  return Join({HINT_USED, hintKind, "_", objectName});
}

}  // namespace mw
