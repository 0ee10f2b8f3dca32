// The keypad lock: what counts as entering the code, the reset, the skip that waits for its story event,
// and the checker's word on codes that cannot be entered.
#include "game/scene/keypad_lock.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"

namespace {

using mw::EventManager;

// Builds a level holding one lock with five keys in a row. The lock's remaining members are pasted
// in as raw JSON text, so a test can supply good or bad fields without repeating the level.
std::string KeypadLevel(const std::string& lockFields) {
  std::string keys;
  std::string paths;
  const char* names[] = {"One", "Zero", "Two", "Enter", "Restart"};
  // Keys stand one unit apart from x -4 to 0, and their colliders are 0.8 wide. The gap of 0.2
  // keeps a tap on one key from hitting its neighbour.
  float x = -4;
  for (const char* n : names) {
    std::string name = std::string("Key") + n;
    // The comma goes before each entry except the first, because JSON allows none at the end of a
    // list.
    keys += std::string(keys.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
            R"(, 0], "components": [{"class": "BoxCollider", "size": [0.8, 0.8]},
        {"class": "KeypadNumber", "type": ")" +
            n + R"(", "downState": "./Down"}],
       "children": [{"name": "Down", "active": false}]})";
    paths += std::string(paths.empty() ? "" : ",") + "\"./" + name + "\"";
    x += 1;
  }
  return R"([
  {"name": "Level", "components": [{"class": "Level", "levelId": 9, "views": ["Lock"]}]},
  {"name": "Lock", "components": [{"class": "KeypadLock", "id": 0, "keys": [)" +
         paths + "], " + lockFields + R"(}], "children": [)" + keys + "]}\n]";
}

struct KeypadLockTest : mwtest::FrameworkTest {
  mw::KeypadLock* lock() const { return get<mw::KeypadLock>("Lock"); }
  // A failed ASSERT leaves just this helper and the test carries on, so the key name is printed to
  // show which press went wrong.
  void Press(const std::string& key) { ASSERT_TRUE(tap("Lock/Key" + key)) << key; }
  bool Down(const std::string& key) const { return find("Lock/Key" + key + "/Down")->activeSelf(); }
};

TEST_F(KeypadLockTest, OpensOnlyOnTheWholeCodeThenEnter) {
  // The last digit is a zero, as a lock's untouched entry is: one digit short must not open it.
  ASSERT_TRUE(Load(KeypadLevel(R"("code": [1, 0])")));
  Press("One");
  Press("Enter");
  EXPECT_FALSE(lock()->isComplete);
  EXPECT_TRUE(Down("One")) << "a wrong code leaves the keys down";
  EXPECT_FALSE(Down("Enter")) << "enter springs back";
  // Restart has to release the keys and also set the entry position back to 0; otherwise the next
  // digits would count as a continuation of the wrong entry.
  Press("Restart");
  EXPECT_FALSE(Down("One") || Down("Zero"));
  EXPECT_EQ(lock()->currentKeyIndex, 0);
  Press("One");
  Press("Zero");
  EXPECT_FALSE(lock()->isComplete) << "not before enter";
  Press("Enter");
  EXPECT_TRUE(lock()->isComplete);
}

// A different story event comes first, to show that the lock waits for the one named in skipAfter
// and not for just any event.
TEST_F(KeypadLockTest, TheSkipWaitsForItsStoryEventAndLeavesTheCodesKeysDown) {
  ASSERT_TRUE(Load(KeypadLevel(R"("code": [2, 1], "skipAfter": "LEVEL1_HATCH_OPENED")")));
  EXPECT_FALSE(lock()->canSkip);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL1_WATER_LOWERED);
  EXPECT_FALSE(lock()->canSkip);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL1_HATCH_OPENED);
  EXPECT_TRUE(lock()->canSkip);
  // Zero is not in the code 2, 1. Pressing it first makes the skip release a wrong key as well as
  // put the right ones down.
  Press("Zero");
  lock()->SkipPuzzle();
  EXPECT_TRUE(lock()->isComplete);
  EXPECT_TRUE(Down("One") && Down("Two"));
  EXPECT_FALSE(Down("Zero"));
}

// Each case must make the build fail and also name the offending field and value in the report, so
// a level author can find the mistake.
TEST_F(KeypadLockTest, TheCheckerRefusesACodeThatCannotBeEntered) {
  struct Case {
    const char* fields;
    const char* message;
  };
  const Case cases[] = {
      {R"("code": [1, 12])", "KeypadLock.code: 12 is not a digit"},
      {R"("code": [2, 1, 2])", "KeypadLock.code: 2 comes twice"},
      {R"("code": [])", "KeypadLock.code: needs at least one digit"},
      {R"("code": [1], "skipAfter": "LEVEL1_HATCH_OPEN")",
       "KeypadLock.skipAfter: unknown story event 'LEVEL1_HATCH_OPEN'"},
  };
  for (const Case& c : cases) {
    eng::Json doc;
    // The loader expects an object with an "objects" member, while KeypadLevel gives the bare
    // list.
    doc["objects"] = eng::Json::parse(KeypadLevel(c.fields));
    eng::ValidationReport report("Fixture.json");
    EXPECT_FALSE(h.engine().loader().buildFromJson(h.world(), "Fixture", doc, report)) << c.fields;
    EXPECT_NE(report.joined().find(c.message), std::string::npos) << c.message << "\n got: " << report.joined();
  }
}

}  // namespace
