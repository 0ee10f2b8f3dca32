/*
 * Drives the static AnalyticsManager, directly and through EventManager view events, and checks
 * what comes out at the far end. A tracked event goes through an AnalyticsSink into a JSON Lines
 * file in a temporary folder, which Sent() parses back, and a log line is written alongside. The
 * manager and the bus are shared by all tests, so the fixture clears the bus and installs its own
 * sink before Init starts listening, and undoes both afterwards.
 */
#include "game/services/analytics_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/analytics_sink.h"
#include "engine/platform/data_folder.h"
#include "game/scene/event_manager.h"
#include "tests/game/test_support.h"

namespace {
using mw::AnalyticsManager;
using mw::EventManager;
using ViewEventType = mw::EventManager::ViewEventType;

class AnalyticsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Init adds a listener to the bus, so listeners left by an earlier test have to go first, or
    // events would be reported more than once.
    EventManager::Clear();
    AnalyticsManager::SetSink(&sink);
    AnalyticsManager::Init();
  }
  void TearDown() override {
    // The manager was given a pointer to this fixture's sink member, which dies with the fixture,
    // so it is detached here.
    AnalyticsManager::SetSink(nullptr);
    EventManager::Clear();
  }
  // Reads the whole file anew on each call, so the result covers everything sent since the file
  // was created. With no file the stream fails to open and the result is empty; a malformed line
  // makes parse throw and fails the test.
  std::vector<nlohmann::json> Sent() const {
    std::ifstream in(dir.path() / "data" / "analytics.jsonl");
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const auto& e : Sent()) names.push_back(e["name"]);
    return names;
  }

  // Declaration order matters: folder takes its path from dir and sink is built on folder, and
  // they are destroyed in reverse.
  mwtest::TempDir dir;
  eng::DataFolder folder{dir.path() / "data"};
  eng::AnalyticsSink sink{folder};
};

TEST_F(AnalyticsManagerTest, NamesAreThePrefixesFollowedByWhatHappened) {
  EXPECT_EQ(AnalyticsManager::LevelStartName(1), "LevelStart_1");
  EXPECT_EQ(AnalyticsManager::LevelCompleteName(3), "LevelComplete_3");
  EXPECT_EQ(AnalyticsManager::CollectItemName("MaskSnorkelBottle5"), "CollectItem_MaskSnorkelBottle5");
  EXPECT_EQ(AnalyticsManager::UseItemName("Locker", "Key1"), "UseItem_Locker_Key1");
  EXPECT_EQ(AnalyticsManager::PuzzleCompleteName("FishLockView"), "PuzzleComplete_FishLockView");
  EXPECT_EQ(AnalyticsManager::PuzzleSkippedName("FishLockView"), "PuzzleSkipped_FishLockView");
  EXPECT_EQ(AnalyticsManager::HintUsedName("CombineItems", "Tape1", "Scissors1"),
            "ActivatedHint_CombineItems_Tape1_Scissors1");
  // Without a third argument the name ends after the second, with no trailing underscore.
  EXPECT_EQ(AnalyticsManager::HintUsedName("UseItem", "Hatch"), "ActivatedHint_UseItem_Hatch");
}

TEST_F(AnalyticsManagerTest, EveryEventCarriesTheVersionAndIsLogged) {
  mwtest::LogRecorder log;
  AnalyticsManager::TrackCustomEvent(AnalyticsManager::LevelCompleteName(3));
  AnalyticsManager::TrackCustomEvent(AnalyticsManager::UseItemName("Locker", "Key1"));

  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["name"], "LevelComplete_3");
  EXPECT_EQ(sent[1]["name"], "UseItem_Locker_Key1");
  // Compares the whole params object, so an additional parameter fails just as a missing version
  // does.
  for (const auto& e : sent) EXPECT_EQ(e["params"], (nlohmann::json{{"version", "1"}})) << e.dump();
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"*** TrackedEvent LevelComplete_3", "*** TrackedEvent UseItem_Locker_Key1"}));
}

TEST_F(AnalyticsManagerTest, ListedStoryEventsFromTheBusAreReportedUnderTheirNames) {
  EventManager::FireViewEvent(ViewEventType::LEVEL1_WATER_LOWERED);  // not one of the reported ones
  EventManager::FireViewEvent(ViewEventType::LEVEL15_ROCKET_FIRED, nullptr, 3);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"LEVEL15_ROCKET_FIRED"}));

  // Every listed event, and only those, in the order they happen.
  std::filesystem::remove(dir.path() / "data" / "analytics.jsonl");
  const auto names = EventManager::Names<ViewEventType>();
  // The cast needs the enum values to run from 0 without gaps, one for each entry of Names.
  for (std::size_t i = 0; i < names.size(); ++i) EventManager::FireViewEvent(static_cast<ViewEventType>(i));
  std::vector<std::string> expected;
  for (ViewEventType t : AnalyticsManager::EVENTS) expected.emplace_back(EventManager::NameOf(t));
  std::vector<std::string> sent = SentNames();
  // Sorting makes this a comparison of contents, whatever order EVENTS lists them in. Repeats
  // survive the sort, so an event sent twice still shows up as a difference.
  std::sort(expected.begin(), expected.end());
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, expected);
  // The set drops repeats, so 58 counts distinct names; it has to change whenever EVENTS gains or
  // loses one.
  EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), 58u) << "no event is listed twice";
}

TEST_F(AnalyticsManagerTest, InitAgainKeepsOneListener) {
  // SetUp has already called Init once. A second listener would put the same name in the file
  // twice.
  AnalyticsManager::Init();
  EventManager::FireViewEvent(ViewEventType::LEVEL2_TOWER_DOOR_OPENED);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"LEVEL2_TOWER_DOOR_OPENED"}));
}

TEST_F(AnalyticsManagerTest, WithoutAServiceTheGameGoesOn) {
  mwtest::LogRecorder log;
  AnalyticsManager::SetSink(nullptr);
  AnalyticsManager::TrackCustomEvent("LevelStart_2");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"*** TrackedEvent LevelStart_2"}));

  // A sink whose folder cannot exist (its parent is a file) fails inside and still returns.
  mwtest::writeBytes(dir.path() / "blocker", "x");
  eng::DataFolder nowhere(dir.path() / "blocker" / "data");
  eng::AnalyticsSink broken(nowhere);
  AnalyticsManager::SetSink(&broken);
  EventManager::FireViewEvent(ViewEventType::LEVEL15_ROCKET_FIRED);
  AnalyticsManager::TrackCustomEvent("LevelComplete_2");
  // Looks at the last line only, as the event fired before it may have logged lines of its own.
  EXPECT_EQ(log.lines.back(), "*** TrackedEvent LevelComplete_2");
}

}  // namespace
