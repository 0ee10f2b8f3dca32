/*
 * Exercises a static event bus whose five channels each keep an ordered list of handlers that a
 * fire runs before it returns, along with the tables that turn event numbers into names and back.
 * Handlers on objects leave their trace in journal, while free functions overwrite recorded, and
 * the tests compare that trace with the expected order or arguments. Channels and traces outlive a
 * single case, so the EventBus fixture empties the channels before and after each of its tests and
 * the journal before it. The EventNames tests touch no channel and need no fixture.
 */
#include "game/scene/event_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using mw::EventManager;
using mw::Value;
using ViewType = EventManager::ViewEventType;

// Entries stand in call order across all listeners, so their positions show how nested fires
// interleave as well as who was called.
std::vector<std::string> journal;

// The game's item, level, puzzle and view types are only declared here; the bus passes their pointers through
// untouched, so stand-in addresses are enough to check that.
template <class T>
T* FakeAddress(std::uintptr_t n) {
  // Gives distinct 64-byte aligned addresses that are not null for n from 1 up: 1 becomes 64 and 4
  // becomes 256. They may be compared but never dereferenced, since no object lives there.
  return reinterpret_cast<T*>(n * 64);
}

// A receiver with an overridable handler, as levels and views have.
class Listener {
 public:
  explicit Listener(std::string name) : name_(std::move(name)) {}
  virtual ~Listener() = default;
  virtual void HandleViewEvent(ViewType type, mw::View* view, const Value& data) {
    journal.push_back(name_ + ":" + std::string(EventManager::NameOf(type)));
  }
  // Has the same signature as the real handler but is never subscribed. It lets a test show that
  // removal matches the method as well as the object.
  void HandleOther(ViewType type, mw::View*, const Value&) { journal.push_back(name_ + ":other"); }
  // The method is a template argument and the object a run-time one, and the pair identifies the
  // subscription. Naming the base method still reaches a subclass override, because a call through
  // a pointer to a virtual member dispatches on the object's real type.
  void Subscribe() { EventManager::OnViewEvent.Subscribe<&Listener::HandleViewEvent>(this); }
  // Has to name the same method as Subscribe. One call takes away one occurrence, so a listener
  // subscribed twice needs two calls.
  void Unsubscribe() { EventManager::OnViewEvent.Unsubscribe<&Listener::HandleViewEvent>(this); }

 protected:
  std::string name_;
};

class EventBus : public ::testing::Test {
 protected:
  void SetUp() override {
    EventManager::Clear();
    journal.clear();
  }
  // The test body's listeners are already destroyed here, and any still subscribed have left dead
  // addresses in the channels. Nothing may fire between the end of the body and this call.
  void TearDown() override { EventManager::Clear(); }
};

// Leaves the source view and the data at their defaults, for tests where just the order of calls
// matters.
void Fire(ViewType type) { EventManager::FireViewEvent(type); }

TEST_F(EventBus, DeliversInSubscriptionOrderAndRemovesTheLastOccurrence) {
  Fire(ViewType::LEVEL1_HATCH_OPENED);  // nobody listens: nothing happens
  Listener a("a"), b("b"), c("c");
  a.Subscribe();
  b.Subscribe();
  a.Subscribe();  // twice: runs twice
  Fire(ViewType::LEVEL1_HATCH_OPENED);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a:LEVEL1_HATCH_OPENED", "b:LEVEL1_HATCH_OPENED", "a:LEVEL1_HATCH_OPENED"}));

  journal.clear();
  // The list goes from a, b, a to a, b. Removing the first copy instead would leave b, a, which
  // the next fire would show.
  a.Unsubscribe();  // the later copy goes, so a still runs before b
  c.Unsubscribe();  // never subscribed: nothing changes
  EventManager::OnViewEvent.Subscribe<&Listener::HandleViewEvent>(static_cast<Listener*>(nullptr));  // skipped
  EventManager::OnViewEvent.Unsubscribe<&Listener::HandleOther>(&b);  // b, but another handler: no match
  // Three subscriptions less one removal. Had the null receiver been stored, this would be 3; had
  // HandleOther matched b, it would be 1.
  EXPECT_EQ(EventManager::OnViewEvent.Count(), 2u);
  Fire(ViewType::LEVEL1_BOLT_SCREWED);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:LEVEL1_BOLT_SCREWED", "b:LEVEL1_BOLT_SCREWED"}));

  journal.clear();
  a.Unsubscribe();
  b.Unsubscribe();
  Fire(ViewType::LEVEL1_BOLT_SCREWED);
  EXPECT_TRUE(journal.empty());
}

// A subclass override is what runs, and the base's subscription removes it again.
class DoorView : public Listener {
 public:
  DoorView() : Listener("door") {}
  void HandleViewEvent(ViewType type, mw::View* view, const Value& data) override {
    // The qualified call runs the base version directly, so the base's entry comes before the
    // override's own in the journal.
    Listener::HandleViewEvent(type, view, data);
    journal.push_back("door override " + data.ToString());
  }
};

TEST_F(EventBus, OverriddenHandlerRunsThroughTheBaseSubscription) {
  DoorView door;
  door.Subscribe();
  EventManager::FireViewEvent(ViewType::LEVEL4_DOOR_OPENED, nullptr, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"door:LEVEL4_DOOR_OPENED", "door override 2"}));
  // Succeeds although the override is what ran: the stored pair is Listener::HandleViewEvent and
  // this object, and the inherited Unsubscribe names exactly that pair.
  door.Unsubscribe();
  EXPECT_EQ(EventManager::OnViewEvent.Count(), 0u);
}

// Reacts to the first event it hears by running an action, then records like a Listener.
class Actor : public Listener {
 public:
  Actor(std::string name, std::function<void()> action) : Listener(std::move(name)), action_(std::move(action)) {}
  void HandleViewEvent(ViewType type, mw::View* view, const Value& data) override {
    // Recording comes before the action, so whatever a nested fire writes lands after this actor's
    // own entry.
    Listener::HandleViewEvent(type, view, data);
    // The action is moved out and the member emptied before the call. A nested fire that reaches
    // this actor again therefore just records instead of recursing, and an action that throws is
    // still used up.
    if (auto act = std::exchange(action_, nullptr)) act();
  }

 private:
  std::function<void()> action_;
};

TEST_F(EventBus, ChangesDuringAFireApplyFromTheNextFire) {
  Listener late("late"), removed("removed");
  // Subscribed first, so its changes happen while the same fire still has handlers to call: one of
  // them has just been removed, and a new one has just been added.
  Actor actor("actor", [&] {
    late.Subscribe();
    removed.Unsubscribe();
  });
  actor.Subscribe();
  removed.Subscribe();
  // Unsubscribes itself from inside its own call.
  Actor leaver("leaver", [&] { leaver.Unsubscribe(); });
  leaver.Subscribe();

  Fire(ViewType::LEVEL2_AMPHORA_BROKEN);
  // The removed listener still hears the event after its Unsubscribe, and late does not. A
  // receiver therefore has to stay alive until the current fire ends, even once it has left the
  // channel.
  EXPECT_EQ(journal, (std::vector<std::string>{"actor:LEVEL2_AMPHORA_BROKEN", "removed:LEVEL2_AMPHORA_BROKEN",
                                               "leaver:LEVEL2_AMPHORA_BROKEN"}))
      << "the list as it was when the fire began";

  journal.clear();
  Fire(ViewType::LEVEL2_BANANA_GIVEN);
  // The list was actor, removed, leaver, then gained late at the end and lost the two in the
  // middle.
  EXPECT_EQ(journal, (std::vector<std::string>{"actor:LEVEL2_BANANA_GIVEN", "late:LEVEL2_BANANA_GIVEN"}));
}

TEST_F(EventBus, NestedFiresAreDeliveredAtOnce) {
  Actor first("first", [] { Fire(ViewType::LEVEL3_FUSE_USED); });
  Listener second("second");
  first.Subscribe();
  second.Subscribe();
  // Nested across channels too: a puzzle handler that fires a story event.
  struct PuzzleWatcher {
    // The class shares no base with Listener. A method with the channel's parameter types is
    // enough to subscribe.
    void HandlePuzzleEvent(EventManager::PuzzleEventType, mw::Puzzle*, const Value&) {
      journal.push_back("puzzle");
      Fire(ViewType::LEVEL3_LIFT_STARTED);
    }
  } watcher;
  EventManager::OnPuzzleEvent.Subscribe<&PuzzleWatcher::HandlePuzzleEvent>(&watcher);

  Fire(ViewType::LEVEL3_LIGHT_ACTIVATED);
  // The inner event runs to its end inside first's handler, so second hears LEVEL3_FUSE_USED
  // before the LEVEL3_LIGHT_ACTIVATED that caused it. Handlers can't assume that events arrive in
  // the order they were fired.
  EXPECT_EQ(journal, (std::vector<std::string>{"first:LEVEL3_LIGHT_ACTIVATED", "first:LEVEL3_FUSE_USED",
                                               "second:LEVEL3_FUSE_USED", "second:LEVEL3_LIGHT_ACTIVATED"}));

  journal.clear();
  EventManager::FirePuzzleEvent(EventManager::PuzzleEventType::Complete, nullptr);
  // The puzzle entry leads because it is written before the nested fire. By now first has used up
  // its action, so it adds no further event.
  EXPECT_EQ(journal, (std::vector<std::string>{"puzzle", "first:LEVEL3_LIFT_STARTED", "second:LEVEL3_LIFT_STARTED"}));
}

TEST_F(EventBus, AFailureReachesTheFirerAndSkipsOnlyTheRestOfThatEvent) {
  Listener before("before"), after("after");
  Actor thrower("thrower", [] { throw std::runtime_error("broken handler"); });
  before.Subscribe();
  thrower.Subscribe();
  after.Subscribe();

  // The exception leaves through the fire call itself, so whoever fires an event has to be ready
  // for what its handlers throw.
  EXPECT_THROW(Fire(ViewType::LEVEL5_PELICAN_FED), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"before:LEVEL5_PELICAN_FED", "thrower:LEVEL5_PELICAN_FED"}));

  journal.clear();
  Fire(ViewType::LEVEL5_SHED_UNLOCKED);  // the thrower only threw once
  // The throw changed neither the list nor its order: the thrower is still subscribed in second
  // place, and the handler skipped last time is called again.
  EXPECT_EQ(journal, (std::vector<std::string>{"before:LEVEL5_SHED_UNLOCKED", "thrower:LEVEL5_SHED_UNLOCKED",
                                               "after:LEVEL5_SHED_UNLOCKED"}));
}

// Static handlers for the channels whose subscribers are static classes (the progress model, analytics).
struct Recorded {
  // No event has the number -1, so a handler that never ran can't pass for one that received event
  // 0.
  int type = -1;
  // An untyped pointer lets one field hold an item, level, puzzle or view. It is just compared by
  // address.
  const void* source = nullptr;
  Value data;
  // Runs on across channels, because each handler carries the old count forward while replacing
  // the other fields.
  int calls = 0;
};
Recorded recorded;
void RecordInventory(EventManager::InventoryEventType t, mw::InventoryItem* item) {
  // The right-hand side is built in full before the assignment, so recorded.calls is still the old
  // count when it is read. The empty braces clear data left by an earlier event, as this channel
  // passes none.
  recorded = {static_cast<int>(t), item, {}, recorded.calls + 1};
}
void RecordLevel(EventManager::LevelEventType t, mw::Level* level, const Value& data) {
  recorded = {static_cast<int>(t), level, data, recorded.calls + 1};
}
void RecordPuzzle(EventManager::PuzzleEventType t, mw::Puzzle* puzzle, const Value& data) {
  recorded = {static_cast<int>(t), puzzle, data, recorded.calls + 1};
}
void RecordView(ViewType t, mw::View* view, const Value& data) {
  recorded = {static_cast<int>(t), view, data, recorded.calls + 1};
}
void RecordMapPiece(EventManager::MapPieceEventType t, int id) {
  // A map piece comes as a plain number, so it is stored as the data and the source is set to
  // null.
  recorded = {static_cast<int>(t), nullptr, id, recorded.calls + 1};
}

TEST_F(EventBus, EveryChannelPassesItsArgumentsThrough) {
  recorded = {};
  // A free function is identified by itself, so there is no receiver to pass here or when
  // unsubscribing.
  EventManager::OnInventoryEvent.Subscribe<&RecordInventory>();
  EventManager::OnLevelEvent.Subscribe<&RecordLevel>();
  EventManager::OnPuzzleEvent.Subscribe<&RecordPuzzle>();
  EventManager::OnViewEvent.Subscribe<&RecordView>();
  EventManager::OnMapPieceEvent.Subscribe<&RecordMapPiece>();

  auto* item = FakeAddress<mw::InventoryItem>(1);
  EventManager::FireInventoryEvent(EventManager::InventoryEventType::Select, item);
  // Compared as a number to pin the enumeration's order: Collect 0, Select 1, Deselect 2, Combine
  // 3.
  EXPECT_EQ(recorded.type, 1);
  EXPECT_EQ(recorded.source, item);
  EventManager::FireInventoryEvent(EventManager::InventoryEventType::Combine, nullptr);
  EXPECT_EQ(recorded.type, 3);
  EXPECT_EQ(recorded.source, nullptr) << "Combine carries no item";

  auto* level = FakeAddress<mw::Level>(2);
  EventManager::FireLevelEvent(EventManager::LevelEventType::EndCutscene, level, 4);
  EXPECT_EQ(recorded.type, 4);
  EXPECT_EQ(recorded.source, level);
  EXPECT_EQ(recorded.data, Value(4));

  auto* puzzle = FakeAddress<mw::Puzzle>(3);
  EventManager::FirePuzzleEvent(EventManager::PuzzleEventType::Complete, puzzle);
  EXPECT_EQ(recorded.type, 0);
  EXPECT_EQ(recorded.source, puzzle);
  // The fire passed no data, and the handler receives a none value in its place.
  EXPECT_TRUE(recorded.data.IsNone());

  auto* view = FakeAddress<mw::View>(4);
  const Value flags(Value::List{true, false, true, true});
  EventManager::FireViewEvent(ViewType::LEVEL8_UPDATE_DIAMONDS, view, flags);
  EXPECT_EQ(recorded.type, 82);
  EXPECT_EQ(recorded.source, view);
  EXPECT_EQ(recorded.data, flags);

  EventManager::FireMapPieceEvent(EventManager::MapPieceEventType::CollectionComplete, 7);
  EXPECT_EQ(recorded.type, 1);
  EXPECT_EQ(recorded.data, Value(7));
  // Two inventory events and one on each of the other four channels. A handler run twice or
  // reached from a wrong channel would push this past 6.
  EXPECT_EQ(recorded.calls, 6);

  // A static handler subscribed twice runs twice; one unsubscribe leaves one.
  EventManager::OnMapPieceEvent.Subscribe<&RecordMapPiece>();
  EventManager::FireMapPieceEvent(EventManager::MapPieceEventType::WindowClosed, 0);
  // One fire through two copies takes the count from 6 to 8. After one is removed, the next fire
  // adds just 1.
  EXPECT_EQ(recorded.calls, 8);
  EventManager::OnMapPieceEvent.Unsubscribe<&RecordMapPiece>();
  EventManager::FireMapPieceEvent(EventManager::MapPieceEventType::WindowClosed, 0);
  EXPECT_EQ(recorded.calls, 9);

  // Channels are independent: clearing one leaves the others.
  EventManager::OnViewEvent.Clear();
  EXPECT_EQ(EventManager::OnViewEvent.Count(), 0u);
  EXPECT_EQ(EventManager::OnPuzzleEvent.Count(), 1u);
  EventManager::Clear();
  EXPECT_EQ(EventManager::OnInventoryEvent.Count() + EventManager::OnLevelEvent.Count() +
                EventManager::OnPuzzleEvent.Count() + EventManager::OnMapPieceEvent.Count(),
            0u);
}

TEST(EventNames, StoryEventsAreNumberedInOrder) {
  // An assertion that stops the test, because the loops below index the names up to 154.
  ASSERT_EQ(EventManager::Names<ViewType>().size(), 155u);
  struct Known {
    int value;
    ViewType type;
    const char* name;
  };
  const Known known[] = {
      {0, ViewType::LEVEL1_HATCH_OPENED, "LEVEL1_HATCH_OPENED"},
      {3, ViewType::LEVEL1_WATER_LOWERED, "LEVEL1_WATER_LOWERED"},
      {13, ViewType::LEVEL1_SHARK_PEEK, "LEVEL1_SHARK_PEEK"},
      {36, ViewType::LEVEL3_WATER_TOGGLED, "LEVEL3_WATER_TOGGLED"},
      {57, ViewType::LEVEL6_TRIDENT_COMPLETE, "LEVEL6_TRIDENT_COMPLETE"},
      {85, ViewType::LEVEL8_UPDATE_DIAMOND_POSITIONS, "LEVEL8_UPDATE_DIAMOND_POSITIONS"},
      {110, ViewType::LEVEL11_MAZE_OBSTACLE1_DISABLED, "LEVEL11_MAZE_OBSTACLE1_DISABLED"},
      {133, ViewType::LEVEL12_KEY_USED, "LEVEL12_KEY_USED"},
      {147, ViewType::LEVEL15_UPDATE_GAGUES, "LEVEL15_UPDATE_GAGUES"},
      {154, ViewType::LEVEL15_UPDATE_MAP, "LEVEL15_UPDATE_MAP"},
  };
  for (const Known& k : known) {
    // The enumerator and its entry in the name table are checked separately. An event inserted or
    // dropped in just one of them shifts the later entries there and shows up at the next known
    // value.
    EXPECT_EQ(static_cast<int>(k.type), k.value) << k.name;
    EXPECT_EQ(EventManager::NameOf(k.type), k.name);
  }
  // Each level's events form one block starting where the story's numbering says.
  const int firstOfLevel[] = {0, 14, 22, 37, 46, 56, 63, 74, 88, 98, 108, 120, 134, 140, 147, 155};
  const auto names = EventManager::Names<ViewType>();
  for (int level = 1; level <= 15; ++level) {
    // The underscore matters: without it, the prefix for level 1 would also match the names of
    // levels 10 to 15.
    const std::string prefix = "LEVEL" + std::to_string(level) + "_";
    // Each entry is a level's first number and the next entry its end, exclusive: level 1 covers 0
    // to 13 and level 2 covers 14 to 21. The closing 155 ends level 15 at 154.
    for (int i = firstOfLevel[level - 1]; i < firstOfLevel[level]; ++i) {
      EXPECT_EQ(names[i].substr(0, prefix.size()), prefix) << "value " << i;
    }
  }
}

template <class E>
void ExpectRoundTrips(std::initializer_list<const char*> expected) {
  const auto names = EventManager::Names<E>();
  // Ends this helper but not the calling test, and keeps the loop below from indexing past the
  // names.
  ASSERT_EQ(names.size(), expected.size());
  int i = 0;
  for (const char* name : expected) EXPECT_EQ(names[i++], name);
  for (std::size_t v = 0; v < names.size(); ++v) {
    const E type = static_cast<E>(v);
    EXPECT_EQ(EventManager::FromName<E>(EventManager::NameOf(type)), type) << names[v];
  }
  // One past the last value and -1 both give an empty name, so a number out of range at either end
  // doesn't read outside the table.
  EXPECT_EQ(EventManager::NameOf(static_cast<E>(names.size())), "");
  EXPECT_EQ(EventManager::NameOf(static_cast<E>(-1)), "");
}

TEST(EventNames, RoundTripEveryEnumeration) {
  ExpectRoundTrips<EventManager::InventoryEventType>({"Collect", "Select", "Deselect", "Combine"});
  ExpectRoundTrips<EventManager::LevelEventType>({"OpenView", "CloseView", "GoBack", "InfoBoxTapped", "EndCutscene"});
  ExpectRoundTrips<EventManager::PuzzleEventType>({"Complete"});
  ExpectRoundTrips<EventManager::MapPieceEventType>({"Collect", "CollectionComplete", "WindowClosed"});
  const auto views = EventManager::Names<ViewType>();
  for (std::size_t v = 0; v < views.size(); ++v) {
    // If two events shared a name, the lookup could return just one of their numbers, and the
    // other would fail here.
    EXPECT_EQ(EventManager::FromName<ViewType>(views[v]), static_cast<ViewType>(v)) << views[v] << " is unique";
  }
  EXPECT_EQ(EventManager::NameOf(static_cast<ViewType>(155)), "");

  EXPECT_EQ(EventManager::FromName<ViewType>("level1_hatch_opened"), std::nullopt) << "names are case-sensitive";
  EXPECT_EQ(EventManager::FromName<ViewType>(""), std::nullopt);
  EXPECT_EQ(EventManager::FromName<ViewType>("LEVEL1_HATCH_OPENED "), std::nullopt);
  // Collect exists in the inventory and map piece enumerations, but a lookup searches just the
  // enumeration it is asked for.
  EXPECT_EQ(EventManager::FromName<EventManager::PuzzleEventType>("Collect"), std::nullopt);
}

}  // namespace
