// The process-wide event bus through which the parts of a level talk without holding references to each other:
// the inventory announces collected and selected items, the level controller view changes and the end of cut
// scenes, puzzles their completion, views story progress, map pieces their collection.
//
// Five independent channels, each an EventChannel (event_channel.h documents subscribing, identity and the
// delivery rules). Typical use:
//
//   EventManager::OnPuzzleEvent.Subscribe<&Level::HandlePuzzleEvent>(this);
//   EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL1_WATER_LOWERED, this);
//
// Every enumeration has a name table (level content, scene data and logs use the names):
//   EventManager::NameOf(type)                          -> "LEVEL1_WATER_LOWERED" ("" for a value out of range)
//   EventManager::FromName<EventManager::ViewEventType>("LEVEL1_WATER_LOWERED")  -> the value, or nullopt
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "game/scene/event_channel.h"
#include "game/scene/event_types.h"
#include "game/scene/value.h"

namespace mw {

class InventoryItem;
class Level;
class Puzzle;
class View;

class EventManager {
 public:
  EventManager() = delete;

#define MW_EVENT_ENUMERATOR(name) name,
  enum class InventoryEventType : int32_t { MW_INVENTORY_EVENT_TYPES(MW_EVENT_ENUMERATOR) };
  // The data of a level event is a boxed int (a view id, or 0) except for InfoBoxTapped, which has none.
  enum class LevelEventType : int32_t { MW_LEVEL_EVENT_TYPES(MW_EVENT_ENUMERATOR) };
  enum class PuzzleEventType : int32_t { MW_PUZZLE_EVENT_TYPES(MW_EVENT_ENUMERATOR) };
  // Story events; the data, if any, is defined by the level that fires it.
  enum class ViewEventType : int32_t { MW_VIEW_EVENT_TYPES(MW_EVENT_ENUMERATOR) };
  // The id is the number of the level whose piece it is, or 0 for WindowClosed.
  enum class MapPieceEventType : int32_t { MW_MAP_PIECE_EVENT_TYPES(MW_EVENT_ENUMERATOR) };
#undef MW_EVENT_ENUMERATOR

  // Callback signatures. The item of Combine is null; handlers must not assume one.
  using InventoryEvent = void(InventoryEventType type, InventoryItem* item);
  using LevelEvent = void(LevelEventType type, Level* level, const Value& data);
  using PuzzleEvent = void(PuzzleEventType type, Puzzle* puzzle, const Value& data);
  using ViewEvent = void(ViewEventType type, View* view, const Value& data);
  using MemoryEvent = void(MapPieceEventType type, int id);

  static inline constinit EventChannel<InventoryEvent> OnInventoryEvent;
  static inline constinit EventChannel<LevelEvent> OnLevelEvent;
  static inline constinit EventChannel<PuzzleEvent> OnPuzzleEvent;
  static inline constinit EventChannel<ViewEvent> OnViewEvent;
  static inline constinit EventChannel<MemoryEvent> OnMapPieceEvent;

  static void FireInventoryEvent(InventoryEventType type, InventoryItem* item);
  static void FireLevelEvent(LevelEventType type, Level* level, const Value& data = {});
  static void FirePuzzleEvent(PuzzleEventType type, Puzzle* puzzle, const Value& data = {});
  static void FireViewEvent(ViewEventType type, View* view = nullptr, const Value& data = {});
  static void FireMapPieceEvent(MapPieceEventType type, int id);

  // Drops every subscription on every channel (tests start from an empty bus).
  static void Clear();

  // Name tables, in value order (index = value).
  template <class E>
  static constexpr std::span<const std::string_view> Names() {
    return Table(E{});
  }
  template <class E>
  static constexpr std::string_view NameOf(E type) {
    const auto names = Table(E{});
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(type));
    return index < names.size() ? names[index] : std::string_view();
  }
  // Exact, case-sensitive match.
  template <class E>
  static constexpr std::optional<E> FromName(std::string_view name) {
    const auto names = Table(E{});
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return static_cast<E>(static_cast<int32_t>(i));
    }
    return std::nullopt;
  }

 private:
#define MW_EVENT_NAME(name) #name,
  static constexpr std::string_view kInventoryNames[] = {MW_INVENTORY_EVENT_TYPES(MW_EVENT_NAME)};
  static constexpr std::string_view kLevelNames[] = {MW_LEVEL_EVENT_TYPES(MW_EVENT_NAME)};
  static constexpr std::string_view kPuzzleNames[] = {MW_PUZZLE_EVENT_TYPES(MW_EVENT_NAME)};
  static constexpr std::string_view kViewNames[] = {MW_VIEW_EVENT_TYPES(MW_EVENT_NAME)};
  static constexpr std::string_view kMapPieceNames[] = {MW_MAP_PIECE_EVENT_TYPES(MW_EVENT_NAME)};
#undef MW_EVENT_NAME
  static_assert(std::size(kViewNames) == 155, "the story has 155 view events");

  static constexpr std::span<const std::string_view> Table(InventoryEventType) { return kInventoryNames; }
  static constexpr std::span<const std::string_view> Table(LevelEventType) { return kLevelNames; }
  static constexpr std::span<const std::string_view> Table(PuzzleEventType) { return kPuzzleNames; }
  static constexpr std::span<const std::string_view> Table(ViewEventType) { return kViewNames; }
  static constexpr std::span<const std::string_view> Table(MapPieceEventType) { return kMapPieceNames; }
};

}  // namespace mw
