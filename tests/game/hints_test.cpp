// The hint engine on a small level: which candidates exist, how they rank, and what showing and
// skipping do.
#include "game/hints/hints.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/resources.h"
#include "framework_fixture.h"
#include "game/scene/puzzle.h"
#include "game/services/analytics_manager.h"

namespace {

using mw::Hint;
using mw::Hints;

// 0 main: a door to 1, a leak that takes Tape9, a lamp to tap; 1 room: a button; 2 card popup;
// 3 a skippable lock; 4 a lock that cannot be skipped.
const char* kLevel = R"([
  {"name": "Level", "components": [{"class": "Level", "levelId": 9, "views": ["Views/MainView", "Views/RoomView",
     "Views/CardView", "Views/LockView", "Views/SafeView"]}]},
  {"name": "Views", "children": [
    {"name": "MainView", "components": [{"class": "View", "id": 0}], "children": [
      {"name": "Door", "position": [-3, 0], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "OpenView", "viewId": 1}]},
      {"name": "Leak", "position": [0, 2], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "UseTarget", "itemId": "Tape9"}]},
      {"name": "Lamp", "position": [3, 0], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "Normal"}]}]},
    {"name": "RoomView", "active": false, "components": [{"class": "View", "id": 1}], "children": [
      {"name": "Button", "components": [{"class": "BoxCollider"}, {"class": "Touchable", "touchableType": "Normal"}]}]},
    {"name": "CardView", "active": false, "components": [{"class": "View", "id": 2, "isPopup": true,
        "inventoryItemId": "Card9"}]},
    {"name": "LockView", "active": false, "components": [{"class": "Puzzle", "id": 3}]},
    {"name": "SafeView", "active": false, "components": [{"class": "Puzzle", "id": 4, "canSkip": false}]}
  ]}
])";

struct HintsTest : mwtest::FrameworkTest {
  ~HintsTest() override { mw::AnalyticsManager::SetSink(nullptr); }
  void SetUp() override {
    mw::AnalyticsManager::SetSink(&h.engine().analytics());
    ASSERT_TRUE(Load(kLevel));
    Hints::Init();
  }
  std::vector<std::string> ranked() {
    Hints::UpdateHintsList();
    std::vector<std::string> out;
    for (auto& h : Hints::availableHints) out.push_back(h->ToString());
    return out;
  }
};

TEST_F(HintsTest, CandidatesRankCombinationFirstThenTheViewOnScreen) {
  // The unopened door gives a view candidate and a touch; the leak gives nothing without its tape.
  EXPECT_EQ(ranked(), (std::vector<std::string>{"Touch, name: Door, score: 19", "Touch, name: Lamp, score: 19",
                                                "OpenView, name: Main, score: 16", "Touch, name: Button, score: 9"}));
  give("Tape9");
  give("Card9");
  give("Mask5");
  give("Snorkel5");
  auto list = ranked();
  ASSERT_GE(list.size(), 7u);
  EXPECT_EQ(list[0], "CombineItems, name: Combine Mask5Snorkel5, score: 1007");
  EXPECT_NE(std::find(list.begin(), list.end(), "UseItem, name: Leak, score: 18"), list.end());
  // A popup never opened whose item is held, in no current view.
  EXPECT_NE(std::find(list.begin(), list.end(), "OpenView, name: Card, score: 6"), list.end());
  auto card = std::find_if(Hints::availableHints.begin(), Hints::availableHints.end(),
                           [](auto& h) { return h->name == "Card"; });
  EXPECT_EQ((*card)->item1, "Card9");
}

TEST_F(HintsTest, ADoorToAnOpenedViewGivesNothing) {
  level()->OpenView(1);
  level()->OpenView(0);
  auto list = ranked();
  for (auto& l : list) {
    EXPECT_EQ(l.find("Door"), std::string::npos) << l;
    EXPECT_EQ(l.find("OpenView, name: Main"), std::string::npos) << l;
  }
  EXPECT_NE(std::find(list.begin(), list.end(), "Touch, name: Button, score: 9"), list.end());
}

TEST_F(HintsTest, SkippablePuzzlesAndTheOneOnScreen) {
  Hints::UpdateHintsList();
  EXPECT_EQ(Hints::skippablePuzzles, (std::vector<int>{3})) << "not the puzzle that cannot be skipped";
  EXPECT_FALSE(Hints::canSkipPuzzle);

  level()->OpenView(3);
  Hints::UpdateHintsList();
  EXPECT_TRUE(Hints::canSkipPuzzle);
  EXPECT_TRUE(Hints::skippablePuzzles.empty()) << "the puzzle on screen is never in the list";
  Hints::SkipPuzzle();
  auto log = eng::readFile(h.dataDir() / "analytics.jsonl");
  ASSERT_TRUE(log);
  EXPECT_NE(log->find("PuzzleSkipped_LockView"), std::string::npos) << "the skip reached the puzzle";
  static_cast<mw::Puzzle*>(level()->views[3])->OnComplete();  // what a puzzle's own skip ends with
  Hints::UpdateHintsList();
  EXPECT_FALSE(Hints::canSkipPuzzle) << "a completed puzzle cannot be skipped";
}

TEST_F(HintsTest, ShowHintOpensASkippablePuzzleWhenNothingElseIsLeft) {
  for (const char* path : {"Views/MainView/Door", "Views/MainView/Lamp", "Views/RoomView/Button"})
    get<mw::BaseComponent>(path)->Enable(false);
  Hints::UpdateHintsList();
  EXPECT_TRUE(Hints::availableHints.empty());
  Hints::ShowHint();
  EXPECT_EQ(level()->currentViewId, 3);
}

TEST_F(HintsTest, TheListIsWrittenToTheLog) {
  h.clearLogs();
  Hints::UpdateHintsList();
  EXPECT_TRUE(h.logged("Hints:\nTouch, name: Door, score: 19\nTouch, name: Lamp, score: 19\n"));
}

// 0 main: a door to 1, locked at first, and a shelf, hidden at first, with a handle; 1 the room behind the
// door: a dial; 2 the close-up of the box item: its lid.
const char* kLockedLevel = R"([
  {"name": "Level", "components": [{"class": "Level", "levelId": 9, "views": ["Views/MainView", "Views/RoomView",
     "Views/BoxView"]}]},
  {"name": "Views", "children": [
    {"name": "MainView", "components": [{"class": "View", "id": 0}], "children": [
      {"name": "Door", "position": [-3, 0], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "OpenView", "viewId": 1, "isEnabled": false}]},
      {"name": "Shelf", "active": false, "children": [
        {"name": "Handle", "position": [3, 0], "components": [{"class": "BoxCollider"},
          {"class": "Touchable", "touchableType": "Normal"}]}]}]},
    {"name": "RoomView", "active": false, "components": [{"class": "View", "id": 1}], "children": [
      {"name": "Dial", "components": [{"class": "BoxCollider"}, {"class": "Touchable", "touchableType": "Normal"}]}]},
    {"name": "BoxView", "active": false, "components": [{"class": "View", "id": 2, "isPopup": true,
        "inventoryItemId": "Box9"}], "children": [
      {"name": "Lid", "components": [{"class": "BoxCollider"}, {"class": "Touchable", "touchableType": "Normal"}]}]}
  ]}
])";

struct HintsReachTest : mwtest::FrameworkTest {
  void SetUp() override {
    ASSERT_TRUE(Load(kLockedLevel));
    Hints::Init();
  }
  // The names of the components offered, in gathering order.
  std::vector<std::string> offered() {
    Hints::UpdateHintsList();
    std::vector<std::string> out;
    for (auto& h : Hints::availableHints)
      if (h->component) out.push_back(h->name);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(HintsReachTest, WhatThePlayerCannotGetAtIsNotOffered) {
  EXPECT_TRUE(offered().empty()) << "the dial is behind a locked door, the handle on a hidden shelf, the lid "
                                    "in a box not found yet";
  get<mw::BaseComponent>("Views/MainView/Door")->Enable(true);
  h.world().find("Views/MainView/Shelf")->setActive(true);
  give("Box9");
  EXPECT_EQ(offered(), (std::vector<std::string>{"Dial", "Door", "Handle", "Lid"}));
  // A door that is open but not shown (behind a curtain the story draws later) does not let the player in.
  h.world().find("Views/MainView/Door")->setActive(false);
  EXPECT_EQ(offered(), (std::vector<std::string>{"Handle", "Lid"}));
}

TEST_F(HintsReachTest, ThePlayerInsideAViewCanActThereWhateverItsDoor) {
  // The story brought the player into the room; its door is still locked from outside.
  level()->OpenView(1);
  EXPECT_EQ(offered(), (std::vector<std::string>{"Dial"}));
  // Back out, the room is out of reach again.
  level()->OpenView(0);
  EXPECT_TRUE(offered().empty());
}

}  // namespace
