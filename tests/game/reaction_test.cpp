// Declared reactions: every verb on a small level, order and "together", each kind of trigger, a target
// destroyed before its step, and the loader's message for each kind of mistake.
#include "game/scene/reaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string_view>

#include "engine/input/collider.h"
#include "engine/render/sprite.h"
#include "framework_fixture.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/effects/register_effects.h"
#include "game/scene/puzzle.h"
#include "game/scene/touchable.h"

namespace {

using mw::EventManager;
using VE = EventManager::ViewEventType;

// Main (view 0) carries the reactions under test (spliced in by each test); Side (1) starts disabled;
// Lock (2) is a puzzle.
std::string LevelWith(const std::string& mainReactions, const std::string& sideReactions = "[]",
                      const std::string& mainClass = "View") {
  // The arguments are spliced in without escaping, so each reactions argument must be a whole JSON
  // array and mainClass a registered class name. Lamp and Mark start inactive so that a "show" can
  // be seen, while Box starts active for "hide". Mover sits at local (0.5, 0.5) under Holder at
  // (2, 0), which puts it at (2.5, 0.5) from the view, so a local move cannot be mistaken for one
  // relative to the view.
  return R"([
  {"name": "Level", "components": [{"class": "Level", "levelId": 9,
     "views": ["Views/Main", "Views/Side", "Views/Lock"]}]},
  {"name": "Views", "children": [
    {"name": "Main", "components": [{"class": ")" +
         mainClass + R"(", "id": 0, "reactions": )" + mainReactions + R"(}], "children": [
      {"name": "Lamp", "active": false, "components": [{"class": "Sprite", "picture": "test/red", "size": [1, 1]}]},
      {"name": "Box", "position": [1, 1], "components": [{"class": "Sprite", "picture": "test/red", "size": [1, 1]}]},
      {"name": "Holder", "position": [2, 0], "children": [
        {"name": "Mover", "position": [0.5, 0.5], "components": [{"class": "Sprite", "picture": "test/red", "size": [1, 1]}]}]},
      {"name": "Door", "position": [-3, 0], "components": [{"class": "BoxCollider"},
        {"class": "Touchable", "touchableType": "Normal", "componentId": "door",
         "destroyAfterAction": false, "disableAfterAction": false}]},
      {"name": "Light", "components": [{"class": "Blinkable", "light": "Views/Main/Light/Bulb"}],
       "children": [{"name": "Bulb"}]}]},
    {"name": "Side", "active": false, "components": [{"class": "View", "id": 1, "isEnabled": false,
        "reactions": )" +
         sideReactions + R"(}], "children": [
      {"name": "Mark", "active": false}]},
    {"name": "Lock", "active": false, "components": [{"class": "Puzzle", "id": 2}]}
  ]}
])";
}

// A view whose own code answers one message and gives one cue. It also lists "Knock", which its code
// then fails to answer, as a class whose list and code disagree would.
struct AnsweringView : mw::View {
  int rings = 0;
  bool onMessage(std::string_view message) override {
    if (message != "Ring") return false;
    ++rings;
    return true;
  }
  // The loader checks a "call" step against this list, so "Knock" has to be listed for a level
  // using it to load at all; its failure then shows up only when the step runs.
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {"Ring", "Knock"};
    return kMessages;
  }
  // A cue trigger is accepted by the loader only for a name listed here; on a plain View the cue
  // "Bell" is a load error.
  std::span<const std::string_view> Cues() const override {
    static constexpr std::string_view kCues[] = {"Bell"};
    return kCues;
  }
};

struct ReactionTest : mwtest::FrameworkTest {
  ReactionTest() {
    mw::RegisterEffects(h.engine().registry());
    h.engine().registry().add<AnsweringView>("AnsweringView");
  }
  eng::Object* main(const std::string& child) { return find("Views/Main/" + child); }
  static void Fire(VE e) { EventManager::FireViewEvent(e); }
};

constexpr float kNear = 1e-3f;

TEST_F(ReactionTest, ObjectVerbsRunAtOnceOrReachTheirEndValues) {
  // "together" on the reaction starts all seven steps in the same call, so the instant ones can be
  // checked before a frame has run and the timed ones share one 0.5 s clock.
  ASSERT_TRUE(Load(LevelWith(R"([{"on": "LEVEL1_HATCH_OPENED", "together": true, "do": [
      {"show": "Lamp"}, {"hide": ["Door"]},
      {"fade": "Box", "alpha": 0.25, "duration": 0.5, "ease": "Linear"},
      {"moveLocal": "Holder/Mover", "y": 2, "duration": 0.5},
      {"move": "Holder", "to": [-1, -1], "duration": 0.5},
      {"rotate": "Box", "to": 90, "duration": 0.5, "ease": "OutBack"},
      {"scale": "Lamp", "from": 0.5, "to": [2, 3], "duration": 0.5}]}])")));
  Fire(VE::LEVEL1_HATCH_OPENED);
  EXPECT_TRUE(main("Lamp")->activeSelf()) << "a step due at once runs in the handler";
  EXPECT_FALSE(main("Door")->activeSelf());
  EXPECT_NEAR(main("Lamp")->localScale().x, 0.5f, kNear) << "'from' is set when the step starts";
  // Halfway through the linear fade from 1 to 0.25 the alpha is about 0.625. The wide bounds allow
  // for frame timing but still reject a fade that has not begun or has already ended.
  h.seconds(0.25f);
  float midAlpha = mw::Utils::Alpha(*main("Box"));
  EXPECT_GT(midAlpha, 0.3f);
  EXPECT_LT(midAlpha, 0.95f);
  // At 0.65 s every 0.5 s step is over, so end values can be expected. That matters for the
  // "OutBack" rotation, which passes beyond 90 before settling there.
  h.seconds(0.4f);
  EXPECT_NEAR(mw::Utils::Alpha(*main("Box")), 0.25f, kNear);
  EXPECT_NEAR(main("Holder/Mover")->localPosition().x, 0.5f, kNear) << "only the axes given move";
  EXPECT_NEAR(main("Holder/Mover")->localPosition().y, 2, kNear);
  EXPECT_NEAR(main("Holder")->position().x, -1, kNear);
  EXPECT_NEAR(main("Holder")->position().y, -1, kNear);
  EXPECT_NEAR(main("Box")->localRotation(), 90, kNear);
  EXPECT_NEAR(main("Lamp")->localScale().x, 2, kNear);
  EXPECT_NEAR(main("Lamp")->localScale().y, 3, kNear);
}

TEST_F(ReactionTest, FadingInAHiddenObjectShowsItFromTransparent) {
  // Lamp is inactive at the start, so the fade has to activate it itself. The 0.5 s delay
  // separates firing from starting, and the activation must belong to the start.
  ASSERT_TRUE(Load(LevelWith(R"([{"on": "LEVEL1_HATCH_OPENED", "do": [
      {"fade": "Lamp", "alpha": 1, "duration": 1, "ease": "Linear", "delay": 0.5}]}])")));
  Fire(VE::LEVEL1_HATCH_OPENED);
  EXPECT_FALSE(main("Lamp")->activeSelf()) << "nothing before its delay";
  // A quarter second into the 1 s fade the alpha is about 0.25. Had the fade begun from an opaque
  // sprite, it would read 1 here and fail the bound of 0.5.
  h.seconds(0.75f);
  EXPECT_TRUE(main("Lamp")->activeSelf());
  EXPECT_LT(mw::Utils::Alpha(*main("Lamp")), 0.5f);
  h.seconds(1);
  EXPECT_NEAR(mw::Utils::Alpha(*main("Lamp")), 1, kNear);
}

TEST_F(ReactionTest, StepsRunInOrderUnlessTogether) {
  // In the first reaction the x move takes 0 to 1 s, the wait ends at 1.5 s, the group runs from
  // 1.5 to 2.5 s with its "show" at 2 s, and the "hide" comes at 2.5 s. A group ends with its
  // longest member, so the hide waits for the y move. The second reaction is "together" as a whole
  // and offsets one of its moves by a delay instead.
  ASSERT_TRUE(Load(LevelWith(R"([
    {"on": "LEVEL1_HATCH_OPENED", "do": [
      {"moveLocal": "Box", "x": 3, "duration": 1, "ease": "Linear"},
      {"wait": 0.5},
      {"together": [{"moveLocal": "Box", "y": 3, "duration": 1, "ease": "Linear"},
                    {"show": "Lamp", "delay": 0.5}]},
      {"hide": "Lamp"}]},
    {"on": "LEVEL1_BOLT_SCREWED", "together": true, "do": [
      {"moveLocal": "Holder/Mover", "x": 3, "duration": 1, "ease": "Linear"},
      {"moveLocal": "Holder/Mover", "y": 3, "duration": 1, "ease": "Linear", "delay": 0.5}]}])")));
  eng::Object* box = main("Box");
  Fire(VE::LEVEL1_HATCH_OPENED);
  h.seconds(0.5f);
  EXPECT_GT(box->localPosition().x, 1.5f);
  EXPECT_NEAR(box->localPosition().y, 1, kNear) << "the second move waits for the first and the pause";
  h.seconds(1.1f);  // 1.6 s: the pause is over, the group has begun
  EXPECT_NEAR(box->localPosition().x, 3, kNear);
  EXPECT_LT(box->localPosition().y, 1.5f);
  EXPECT_FALSE(main("Lamp")->activeSelf());
  h.seconds(0.5f);  // 2.1 s: the show inside the group is due 0.5 s into it
  EXPECT_TRUE(main("Lamp")->activeSelf());
  h.seconds(0.6f);  // 2.7 s: the group has ended, so has the hide after it
  EXPECT_NEAR(box->localPosition().y, 3, kNear);
  EXPECT_FALSE(main("Lamp")->activeSelf());

  eng::Object* mover = main("Holder/Mover");
  Fire(VE::LEVEL1_BOLT_SCREWED);
  // Both moves start from 0.5 and cover 2.5. After 0.75 s x is near 2.375, while y, 0.25 s into
  // its move, is near 1.125. Run one after the other, y would still be 0.5; with the delay
  // ignored, it would be past 2.
  h.seconds(0.75f);
  EXPECT_GT(mover->localPosition().x, 1.5f);
  EXPECT_GT(mover->localPosition().y, 0.6f) << "together: the second move started 0.5 s in";
  EXPECT_LT(mover->localPosition().y, 2);
}

TEST_F(ReactionTest, ComponentTriggersFollowTheEventAndItsValue) {
  // Both reactions listen to the same event of the same component. Leaving out "value" accepts
  // whatever value the door reports, while giving one must restrict the match, so a single tap
  // tests both: Lamp appears and Box stays.
  ASSERT_TRUE(Load(LevelWith(R"([
    {"on": {"component": "door", "event": "Action"}, "do": [{"show": "Lamp"}]},
    {"on": {"component": "door", "event": "Action", "value": 7}, "do": [{"hide": "Box"}]}])")));
  ASSERT_TRUE(tap("Views/Main/Door"));
  h.frames(1);
  EXPECT_TRUE(main("Lamp")->activeSelf());
  EXPECT_TRUE(main("Box")->activeSelf()) << "the door's value is not 7";
}

TEST_F(ReactionTest, SwitchesComponentsCollidersEffectsAndViews) {
  // Side starts disabled, so the order of "enableView" and "openView" matters in the first
  // reaction. The second one undoes the first and also shows that "disable" acts on the Touchable
  // by default, and on the collider when "component" names it.
  ASSERT_TRUE(Load(LevelWith(R"([
    {"on": "LEVEL1_HATCH_OPENED", "do": [
      {"disable": "Door"}, {"play": "Light", "loop": true, "rate": 0.1},
      {"enableView": 1}, {"openView": 1}]},
    {"on": "LEVEL1_BOLT_SCREWED", "do": [
      {"enable": "Door"}, {"disable": "Door", "component": "Collider"}, {"stop": "Light"},
      {"disableView": 1}, {"cutScene": 1, "view": 0}]}])")));
  auto* door = get<mw::Touchable>("Views/Main/Door");
  auto* light = get<mw::Blinkable>("Views/Main/Light");
  Fire(VE::LEVEL1_HATCH_OPENED);
  EXPECT_FALSE(door->isEnabled);
  EXPECT_TRUE(light->active());
  EXPECT_EQ(level()->currentViewId, 1) << "the view was enabled before it was opened";

  Fire(VE::LEVEL1_BOLT_SCREWED);
  EXPECT_TRUE(door->isEnabled);
  EXPECT_FALSE(door->object().getComponent<eng::Collider>()->enabled());
  EXPECT_FALSE(light->active());
  EXPECT_FALSE(level()->views[1]->isEnabled);
  EXPECT_EQ(level()->currentViewId, 0);
  EXPECT_TRUE(level()->inCutScene);
  h.seconds(1.1f);
  EXPECT_FALSE(level()->inCutScene);
}

TEST_F(ReactionTest, FiredEventsViewOpeningClosingLevelStartAndPuzzlesTrigger) {
  // One fired event sets off a chain: its first step fires a second event, which Side hears while
  // still inactive and disabled; opening Side then closes Main, which hides Box, and starts Side's
  // own reaction, which hides Mark. The 0.5 s delay on that last hide keeps Mark visible long
  // enough to be checked.
  ASSERT_TRUE(Load(LevelWith(R"([
      {"on": {"level": "start"}, "do": [{"show": "Lamp"}]},
      {"on": "LEVEL1_HATCH_OPENED", "do": [{"fire": "LEVEL1_BOLT_SCREWED"}, {"enableView": 1}, {"openView": 1}]},
      {"on": {"view": "close"}, "do": [{"hide": "Box"}]},
      {"on": {"puzzle": 2}, "once": true, "do": [{"moveLocal": "Box", "x": 1, "duration": 0}, {"moveLocal": "Box", "x": 5, "duration": 0}]}])",
                             R"([{"on": "LEVEL1_BOLT_SCREWED", "do": [{"show": "Mark"}]},
                                 {"on": {"view": "open"}, "do": [{"hide": "Mark", "delay": 0.5}]}])")));
  EXPECT_TRUE(main("Lamp")->activeSelf()) << "level start";
  Fire(VE::LEVEL1_HATCH_OPENED);
  EXPECT_TRUE(find("Views/Side/Mark")->activeSelf()) << "an event fired by a step reaches the other views";
  EXPECT_FALSE(main("Box")->activeSelf()) << "the main view closed";
  h.seconds(0.6f);
  EXPECT_FALSE(find("Views/Side/Mark")->activeSelf()) << "the side view opened";

  auto* lock = get<mw::Puzzle>("Views/Lock");
  lock->OnComplete();
  h.frames(2);
  EXPECT_NEAR(main("Box")->localPosition().x, 5, kNear);
  // Box is moved off 5 so that a second run could be told from the first. The same puzzle's
  // Complete event is then fired directly, without going through OnComplete again.
  main("Box")->setLocalPosition({0, 0, 0});
  EventManager::FirePuzzleEvent(EventManager::PuzzleEventType::Complete, lock);
  h.frames(2);
  EXPECT_NEAR(main("Box")->localPosition().x, 0, kNear) << "a reaction marked once runs once";
}

TEST_F(ReactionTest, KillsAndCallsTheViewsOwnCode) {
  ASSERT_TRUE(Load(LevelWith(R"([{"on": "LEVEL1_HATCH_OPENED", "do": [
      {"kill": "Door"}, {"killClones": "Box"}, {"call": "Ring"}, {"call": "Knock"}]}])",
                             "[]", "AnsweringView")));
  // Without this second Box, "killClones" would have nothing to remove and the count of 1 below
  // would prove nothing.
  h.world().createObject("Box");  // a copy elsewhere, as items shown in two views are
  mwtest::LogRecorder log;
  Fire(VE::LEVEL1_HATCH_OPENED);
  Fire(VE::LEVEL1_HATCH_OPENED);
  h.frames(1);
  EXPECT_EQ(countNamed("Door"), 0u);
  EXPECT_EQ(countNamed("Box"), 1u) << "the view's own box stays";
  EXPECT_EQ(get<AnsweringView>("Views/Main")->rings, 2);
  size_t unanswered = 0;
  for (auto& line : log.lines) unanswered += line.find("does not answer 'Knock'") != std::string::npos;
  EXPECT_EQ(unanswered, 1u);
}

TEST_F(ReactionTest, ACueFromTheCodeRunsItsReactionAndCancellingDropsTheStepsStillWaiting) {
  // Showing Lamp is due at once and hiding Box is delayed, so one cue leaves a finished step and a
  // waiting step; cancelling may affect only the waiting one.
  ASSERT_TRUE(Load(LevelWith(R"([{"on": {"cue": "Bell"}, "do": [{"show": "Lamp"}, {"hide": "Box", "delay": 0.5}]}])",
                             "[]", "AnsweringView")));
  auto* view = get<AnsweringView>("Views/Main");
  view->Cue("Ding");
  EXPECT_FALSE(main("Lamp")->activeSelf()) << "another cue";
  view->Cue("Bell");
  EXPECT_TRUE(main("Lamp")->activeSelf());
  view->CancelReactions();
  h.seconds(1);
  EXPECT_TRUE(main("Box")->activeSelf()) << "the hide was still waiting";
  // Lamp is hidden again by hand, else the check after the level's cue would pass on the state
  // left by the first run.
  main("Lamp")->setActive(false);
  level()->Cue("Bell");
  EXPECT_TRUE(main("Lamp")->activeSelf()) << "the level gives its views the cue";
  h.seconds(1);
  EXPECT_FALSE(main("Box")->activeSelf());
}

TEST_F(ReactionTest, AGoneTargetIsSkippedAndLoggedOnce) {
  // The first two steps lose a target in different ways: Lamp is gone before its step starts,
  // Holder during the fade's delay. The final "show" makes the end of the sequence observable.
  ASSERT_TRUE(Load(LevelWith(R"([{"on": "LEVEL1_HATCH_OPENED", "do": [
      {"hide": ["Lamp", "Box"]}, {"fade": "Holder", "alpha": 0, "duration": 0.5, "delay": 0.5}, {"show": "Box"}]}])")));
  mwtest::LogRecorder log;
  main("Lamp")->destroy();
  h.frames(1);
  Fire(VE::LEVEL1_HATCH_OPENED);
  EXPECT_FALSE(main("Box")->activeSelf()) << "the other target of the step is still hidden";
  // The fade's target goes while its step waits for its delay.
  main("Holder")->destroy();
  // 1.2 s covers the fade's 0.5 s delay and 0.5 s duration, so the sequence has finished before it
  // is fired again. The second run meets both gone targets once more, and the count must stay at
  // 2, not reach 4.
  h.seconds(1.2f);
  Fire(VE::LEVEL1_HATCH_OPENED);
  h.seconds(1.2f);
  size_t gone = 0;
  for (auto& line : log.lines) gone += line.find("is gone") != std::string::npos;
  EXPECT_EQ(gone, 2u) << "one line for each step that met a gone target, however often it runs";
  EXPECT_TRUE(main("Box")->activeSelf()) << "later steps still run";
}

// A reaction on view "Main" in a document of its own, loaded without running.
std::string LoadErrors(const std::string& reactions, eng::Harness& h) {
  eng::Json doc;
  doc["objects"] = eng::Json::parse(LevelWith(reactions));
  eng::ValidationReport report("Fixture.json");
  auto scene = h.engine().loader().buildFromJson(h.world(), "Fixture", doc, report);
  EXPECT_FALSE(scene) << reactions;
  return report.joined();
}

TEST_F(ReactionTest, TheLoaderNamesFileObjectStepAndMistake) {
  struct Case {
    const char* reactions;
    const char* message;
  };
  // Indices in the expected paths count from zero and follow the nesting: the bad "hide" is the
  // second entry of the group in the first step, hence do[0].together[1]. The verb follows in
  // brackets once it is known, which is why the unknown 'explode' has none.
  const Case cases[] = {
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"explode": "Box"}]}])",
       "View.reactions[0].do[0]: unknown verb 'explode' (one of: show, hide"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"show": "Nothing/Here"}]}])",
       "View.reactions[0].do[0] (show): no object at 'Nothing/Here' under the view"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"show": "/Views/Nowhere"}]}])",
       "(show): no object at '/Views/Nowhere'"},
      {R"([{"on": "LEVEL1_HATCH_OPEN", "do": []}])", "View.reactions[0].on: unknown story event 'LEVEL1_HATCH_OPEN'"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"fire": "NO_SUCH_EVENT"}]}])",
       "(fire): unknown story event 'NO_SUCH_EVENT'"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"fade": "Box", "alpha": "half"}]}])",
       "(fade): 'alpha' must be a number"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"fade": "Box"}]}])", "(fade): needs 'alpha'"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"show": "Box", "duration": 1}]}])",
       "(show): unknown argument 'duration' (delay)"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"moveLocal": "Box", "to": [1], "duration": 1}]}])",
       "(moveLocal): 'to' must be [x, y] or [x, y, z]"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"rotate": "Box", "to": 90, "ease": "Wobbly"}]}])",
       "(rotate): unknown ease \"Wobbly\""},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"play": "Box"}]}])", "(play): 'Box' has no effect to play"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"enable": "Box"}]}])", "(enable): 'Box' has no interactive component"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"together": [{"wait": 1}, {"hide": "Nope"}]}]}])",
       "View.reactions[0].do[0].together[1] (hide): no object at 'Nope'"},
      {R"([{"on": {"component": "window", "event": "Action"}, "do": []}])",
       "View.reactions[0].on: no component with id 'window' under the view"},
      {R"([{"on": {"component": "door", "event": "Pressed"}, "do": []}])", "unknown component event \"Pressed\""},
      {R"([{"on": {"view": "shut"}, "do": []}])", "'view' must be \"open\" or \"close\""},
      {R"([{"when": "LEVEL1_HATCH_OPENED", "do": []}])", "unknown key 'when'"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"together": [{"openView": 7}]}]}])",
       "View.reactions[0].do[0].together[0] (openView): the level has no view 7"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"sequence": [{"call": "Ring"}]}]}])",
       "View.reactions[0].do[0].sequence[0] (call): View does not answer 'Ring' (it answers no message"},
      {R"([{"on": {"cue": "Bell"}, "do": []}])", "View.reactions[0].on: no code gives the cue 'Bell'"},
      {R"([{"on": "LEVEL1_HATCH_OPENED", "do": [{"sound": "NoSuchSound"}]}])",
       "(sound): no sound 'NoSuchSound' in the sound list"},
  };
  for (const Case& c : cases) {
    std::string errors = LoadErrors(c.reactions, h);
    // The prefix is checked apart from the message, so that every case proves the file and object
    // are named even where its own text starts later in the line.
    EXPECT_NE(errors.find("Fixture.json: Views/Main: "), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.message), std::string::npos) << "expected: " << c.message << "\n got: " << errors;
  }
}

}  // namespace
