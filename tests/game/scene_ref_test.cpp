// Scene references whose targets go first: a touchable's target object and script, a button's pictures,
// a puzzle's part colliders and a blinking light are destroyed before the component that points at them
// acts; nothing is touched (the sanitizer build checks it), and each gone field is logged once. Required
// references must be present in the scene.
#include <gtest/gtest.h>

#include "engine/input/collider.h"
#include "framework_fixture.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/effects/register_effects.h"
#include "game/scene/puzzle.h"
#include "game/scene/register_motion.h"
#include "game/scene/touchable.h"

namespace {

// Lever points at Lamp and Hatch, Bell at Up and Down, Alarm at its own child Bulb, and Lock at
// Pin and Bolt. Lever and Bell neither destroy nor disable themselves after an action, so they can
// be tapped again. Down and Bolt outlive the test's clean-out, to show what happens to the half of
// a pair that remains.
const char* kLevel = R"([
  {"name": "Level", "components": [{"class": "Level", "levelId": 9, "views": ["Views/Main", "Views/Lock"]}]},
  {"name": "Views", "children": [
    {"name": "Main", "components": [{"class": "View", "id": 0}], "children": [
      {"name": "Lever", "position": [-2, 0], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "Normal", "destroyAfterAction": false, "disableAfterAction": false,
         "targetObject": "Views/Main/Lamp", "targetScript": "Views/Main/Hatch"}]},
      {"name": "Bell", "position": [2, 0], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "Button", "destroyAfterAction": false, "disableAfterAction": false,
         "buttonUnpressed": "Views/Main/Up", "buttonPressed": "Views/Main/Down"}]},
      {"name": "Lamp", "active": false},
      {"name": "Hatch", "components": [{"class": "BoxCollider"}, {"class": "Touchable", "isEnabled": false}]},
      {"name": "Up"}, {"name": "Down", "active": false},
      {"name": "Alarm", "components": [{"class": "Blinkable", "light": "Views/Main/Alarm/Bulb", "repeatRate": 0.1}],
       "children": [{"name": "Bulb"}]}]},
    {"name": "Lock", "active": false, "components": [{"class": "Puzzle", "id": 1,
        "objects": ["Views/Lock/Pin", "Views/Lock/Bolt"]}], "children": [
      {"name": "Pin", "components": [{"class": "BoxCollider"}]},
      {"name": "Bolt", "components": [{"class": "BoxCollider"}]}]}
  ]}
])";

// Registers the effect and motion classes in the constructor, before any Load, since the loader
// finds classes by the names in the scene.
struct SceneRefTest : mwtest::FrameworkTest {
  SceneRefTest() {
    mw::RegisterEffects(h.engine().registry());
    mw::RegisterMotionClasses(h.engine().registry());
  }
  // Counts the log lines that report this field's target as gone; each find comparison adds 0 or
  // 1. The field text starts with the object's name, so equal field names on different objects
  // stay apart.
  size_t goneLines(const mwtest::LogRecorder& log, const std::string& field) const {
    size_t n = 0;
    for (auto& l : log.lines) n += l.find(field + ": its target is gone") != std::string::npos;
    return n;
  }
};

TEST_F(SceneRefTest, ComponentsWhoseTargetsWentFirstDoNothingAndSaySoOnce) {
  ASSERT_TRUE(Load(kLevel));
  // Created after Load, so messages from loading the scene do not reach the counts.
  mwtest::LogRecorder log;
  for (const char* gone :
       {"Views/Main/Lamp", "Views/Main/Hatch", "Views/Main/Up", "Views/Lock/Pin", "Views/Main/Alarm/Bulb"})
    find(gone)->destroy();
  // A frame passes between the destruction and the first tap, so the components meet targets that
  // went earlier, not ones going in the same frame.
  h.frames(1);

  // The second round is what tests "once": a component that logged at each use would give two
  // lines per field.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(tap("Views/Main/Lever"));
    ASSERT_TRUE(tap("Views/Main/Bell"));
  }
  EXPECT_FALSE(find("Views/Main/Down")->activeSelf()) << "no pressed picture without the unpressed one";
  auto* lock = get<mw::Puzzle>("Views/Lock");
  // Called directly, because the Lock view is inactive and cannot be played. Pin comes first in
  // the list and is gone, so reaching Bolt shows that the loop goes on past a missing entry.
  lock->OnComplete();
  EXPECT_FALSE(get<eng::Collider>("Views/Lock/Bolt")->enabled()) << "the remaining part is still switched off";
  auto* alarm = get<mw::Blinkable>("Views/Main/Alarm");
  alarm->Activate(false, 0.1f, 2);
  // Half a second is five times the 0.1 interval, so the blinking gets several chances to use the
  // missing light, and Stop one more; still a single line may appear.
  h.seconds(0.5f);
  alarm->Stop();

  for (const char* field :
       {"Lever: targetObject", "Lever: targetScript", "Bell: buttonUnpressed", "Lock: objects", "Alarm: light"})
    EXPECT_EQ(goneLines(log, field), 1u) << field;
}

TEST_F(SceneRefTest, AMissingRequiredReferenceFailsTheLoad) {
  eng::Json doc;
  doc["objects"] = eng::Json::parse(R"([{"name": "Rail", "children": [{"name": "A"}],
      "components": [{"class": "Line", "p0": "Rail/A"}]}])");
  // Just p0 is given. Comparing the whole report shows that the missing p1 is the one complaint,
  // so p0 was resolved, and that the message names file, object, class and field.
  eng::ValidationReport report("Fixture.json");
  EXPECT_FALSE(h.engine().loader().buildFromJson(h.world(), "Fixture", doc, report));
  EXPECT_EQ(report.joined(), "Fixture.json: Rail: Line.p1: required reference is missing");
}

}  // namespace
