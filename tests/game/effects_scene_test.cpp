// Every effect class loads from scene data by name, with its fields bound by name; broken data is
// reported; copies of running effects start fresh.
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_loader.h"
#include "game/scene/effects/animation_helpers.h"
#include "game/scene/effects/attract_attention.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/effects/cloud.h"
#include "game/scene/effects/eyes.h"
#include "game/scene/effects/flickering_light.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/effects/hud_pointers.h"
#include "game/scene/effects/jump.h"
#include "game/scene/effects/meteor.h"
#include "game/scene/effects/pressure_arrow.h"
#include "game/scene/effects/random_light.h"
#include "game/scene/effects/rays.h"
#include "game/scene/effects/reorder_sprite.h"
#include "game/scene/effects/snail.h"
#include "game/scene/effects/sparkle.h"
#include "game/scene/effects/sprite_anim.h"
#include "game/scene/effects/wave.h"
#include "tests/game/effects_test_support.h"

namespace mwtest {
namespace {

using eng::Vec3;

// Loads effects from JSON through the real scene loader, on top of the world and class registry of
// the base fixture. A test calls build, which parses the text and fills a ValidationReport, then
// installs the returned scene in the world and fetches components by path with get. Broken data
// yields a null scene, and the report tells why. Because sprites named in the data are looked up
// under the resource roots, the fixture points these at the test data for its lifetime and puts
// the former ones back afterwards.
class EffectsSceneTest : public EffectsTest {
 protected:
  // The initializer list runs before the body, so saved_ copies the old roots before setRoots
  // replaces them. Scene data that names a sprite such as media/squares needs these roots to load.
  EffectsSceneTest() : saved_(eng::Resources::roots()) { eng::Resources::setRoots({MIRTHWOOD_TEST_DATA}); }
  ~EffectsSceneTest() override { eng::Resources::setRoots(saved_); }

  // Builds without installing: world.find sees none of the objects until the caller hands the
  // scene to installScene. Text that isn't valid JSON goes wrong in the parse, before the report
  // is involved.
  std::unique_ptr<eng::Scene> build(const std::string& json, eng::ValidationReport& report) {
    return loader.buildFromJson(world, "Effects", eng::Json::parse(json), report);
  }
  // Null means either that no object has this path or that the object lacks a T, so tests assert
  // on the result before reading many fields.
  template <class T>
  T* get(const char* path) {
    eng::Object* o = world.find(path);
    return o ? o->getComponent<T>() : nullptr;
  }

  // The registry is a member of the base class, whose constructor has already registered the
  // engine and effect classes when this initializer runs.
  eng::SceneLoader loader{registry};

 private:
  // The roots are static state of Resources and outlast a test, so they have to be kept here for
  // the destructor.
  std::vector<std::filesystem::path> saved_;
};

// Values are chosen to differ from the class defaults, such as startTime 1 against 2 or maxAlpha
// 0.6 against 1, so a field that was not bound would show. References are written as paths:
// "Face/Left" starts at the top of the scene, "./Light" at the component's own object. Keys must
// match the registered names letter for letter, odd spellings included.
const char* kScene = R"({"objects": [
  {"name": "Button", "components": [{"class": "AttractAttention", "startTime": 1, "repeatInterval": 3,
     "scale": 1.5, "repeat": 4, "max": 7, "startScale": [2, 2, 1], "autoStart": false}]},
  {"name": "Lamp", "components": [{"class": "Blinkable", "soundId": "beep", "light": "./Light",
     "blinkMax": 3, "repeatRate": 0.45}],
   "children": [{"name": "Light"}]},
  {"name": "Flicker", "components": [{"class": "FlickeringLight", "minFlickTime": 3, "maxFlickTime": 4}]},
  {"name": "Glow", "components": [{"class": "Sprite", "color": [1, 1, 1, 0]},
     {"class": "GlowEffect", "effectTime": 0.5, "playAtStart": true, "maxAlpha": 0.6}]},
  {"name": "Sparkle", "components": [{"class": "Sparkle", "direction": -1}]},
  {"name": "Cloud", "components": [{"class": "Cloud", "direction": "Right", "minPosition": [-8, 3, 2],
     "maxPosition": [8, 4, 2], "minSpeed": 20, "maxSpeed": 21, "speed": 12, "randomize": false}]},
  {"name": "Face", "components": [{"class": "Eyes", "leftEye": "Face/Left", "rightEye": "Face/Right",
     "lookPositions": [[1, 2], [3, 4]], "lookAround": true, "blinkSpeed": 0.2, "blink": false}],
   "children": [
     {"name": "Left", "components": [{"class": "Eye", "iris": "Face/Left/Iris", "radius": 0.08,
        "lookStayTime": 1.5, "eyeSpeed": 0.25}], "children": [{"name": "Iris", "position": [0.1, 0.2]}]},
     {"name": "Right", "components": [{"class": "Eye", "iris": "Face/Right/Iris"}],
      "children": [{"name": "Iris"}]}]},
  {"name": "Ball", "components": [{"class": "Jump", "force": [0.1, 0.3, 0], "gravity": [0, -0.03, 0],
     "friction": 0.9, "ground": -0.5, "rotate": false, "limitRotation": true}]},
  {"name": "Needle", "components": [{"class": "PressureArrow", "startAngle": 120, "endAngle": -120,
     "value": 10, "maxValue": 20, "easing": 5, "shake": true}]},
  {"name": "Swell", "components": [{"class": "RandomLight", "theLight": "Glow", "startRange": 2,
     "minIntensity": 0.1, "maxIntensity": 0.9}]},
  {"name": "Rays", "components": [{"class": "Rays", "speed": 45}]},
  {"name": "Trace", "components": [{"class": "LineRenderer"},
     {"class": "Wave", "lengthOfLineRenderer": 8, "lr": "Trace", "amplitude": 0.3, "speed": 4,
      "frequency": 0.2, "targetPosition": [-1, 0, 0]}]},
  {"name": "Walker", "components": [{"class": "Sprite"},
     {"class": "SpriteAnim", "AnimationSets": [{"AnimationName": "walk",
        "Anim_Sprites": ["media/squares", "media/squares"]}], "startFrame": 1, "endFrame": 2,
      "loop": true, "repeat": true, "minInterval": 1, "maxInterval": 2, "minLoopInterval": 2,
      "maxLoopInterval": 4, "speed": 0.1, "hideOnComplete": false, "soundId": "step", "volume": 0.5}]},
  {"name": "Snail", "components": [{"class": "SpriteAnim"},
     {"class": "Snail", "animator": "Snail", "startPosition": [0, 0], "endPosition": [3, 0],
      "hidePosition": [1, -1], "scale": [0.3, 0.3, 1], "speed": 2, "hideTime": 9, "hide": true,
      "state": "look"}]},
  {"name": "Hand", "components": [{"class": "Point", "image": "Hand/Image"}], "children": [{"name": "Image"}]},
  {"name": "Swipe", "components": [{"class": "SlideArrow"}]},
  {"name": "Copy", "components": [{"class": "AnimationOffsetter", "animationName": "swim"},
     {"class": "AnimationSound", "id": "splash", "volume": 0.7, "randomPitch": true}]},
  {"name": "Rock", "components": [{"class": "Meteor", "startPosition": [-5, 5], "endPosition": [5, -5],
     "speed": 7, "waitTime": 3, "shake": false, "start": false, "acceleration": 1.02, "shakeScale": 0.5}]},
  {"name": "Stack", "components": [{"class": "ReorderSpirte", "increment": -2}]}
]})";

TEST_F(EffectsSceneTest, EveryEffectLoadsByNameWithItsFields) {
  eng::ValidationReport report("Effects.json");
  auto scene = build(kScene, report);
  ASSERT_TRUE(scene) << report.joined();
  // The scene is moved into the world, so the local pointer is empty from here on and everything
  // is reached through world.find.
  world.installScene(std::move(scene));

  auto* aa = get<mw::AttractAttention>("Button");
  // An assertion rather than an expectation, because the lines below dereference the pointer and a
  // null would end the whole test run.
  ASSERT_TRUE(aa);
  EXPECT_EQ(aa->startTime, 1);
  EXPECT_EQ(aa->repeatInterval, 3);
  EXPECT_EQ(aa->scale, 1.5f);
  EXPECT_EQ(aa->repeat, 4);
  EXPECT_EQ(aa->max, 7);
  // Init would replace this with the object's own scale, which is 1 here. Seeing the loaded value
  // shows that Init has not run, so this check has to come before any frame is stepped.
  EXPECT_EQ(aa->startScale, (Vec3{2, 2, 1}));
  EXPECT_FALSE(aa->autoStart);

  auto* bl = get<mw::Blinkable>("Lamp");
  ASSERT_TRUE(bl);
  EXPECT_EQ(bl->soundId, "beep");
  // "./Light" is resolved from Lamp, the object that carries the component, so it finds Lamp's
  // child.
  EXPECT_EQ(bl->light, world.find("Lamp/Light"));
  EXPECT_EQ(bl->blinkMax, 3);
  // The f suffix matters. 0.45 has no exact binary form, so a float field would not equal the
  // double 0.45. Whole numbers and values like 0.5 are exact and compare either way.
  EXPECT_EQ(bl->repeatRate, 0.45f);

  auto* fl = get<mw::FlickeringLight>("Flicker");
  ASSERT_TRUE(fl);
  EXPECT_EQ(fl->minFlickTime, 3);
  EXPECT_EQ(fl->maxFlickTime, 4);

  auto* gl = get<mw::GlowEffect>("Glow");
  ASSERT_TRUE(gl);
  EXPECT_EQ(gl->effectTime, 0.5f);
  EXPECT_TRUE(gl->playAtStart);
  EXPECT_EQ(gl->maxAlpha, 0.6f);

  ASSERT_TRUE(get<mw::Sparkle>("Sparkle"));
  EXPECT_EQ(get<mw::Sparkle>("Sparkle")->direction, -1);

  auto* cl = get<mw::Cloud>("Cloud");
  ASSERT_TRUE(cl);
  // Enum fields are given by name in the data. An unknown name is refused, as the test of broken
  // data shows with "Up".
  EXPECT_EQ(cl->direction, mw::Cloud::Direction::Right);
  EXPECT_EQ(cl->minPosition, (Vec3{-8, 3, 2}));
  EXPECT_EQ(cl->maxPosition, (Vec3{8, 4, 2}));
  EXPECT_EQ(cl->minSpeed, 20);
  EXPECT_EQ(cl->maxSpeed, 21);
  EXPECT_EQ(cl->speed, 12);
  EXPECT_FALSE(cl->randomize);

  auto* eyes = get<mw::Eyes>("Face");
  ASSERT_TRUE(eyes);
  // The data names an object, but the field holds the Eye component found on it. An object without
  // one makes the load fail.
  EXPECT_EQ(eyes->leftEye, get<mw::Eye>("Face/Left"));
  EXPECT_EQ(eyes->rightEye, get<mw::Eye>("Face/Right"));
  // A list of pairs becomes a vector of Vec2 in the order given.
  EXPECT_EQ(eyes->lookPositions, (std::vector<eng::Vec2>{{1, 2}, {3, 4}}));
  EXPECT_TRUE(eyes->lookAround);
  EXPECT_EQ(eyes->blinkSpeed, 0.2f);
  EXPECT_FALSE(eyes->blink);
  auto* eye = get<mw::Eye>("Face/Left");
  EXPECT_EQ(eye->iris, world.find("Face/Left/Iris"));
  EXPECT_EQ(eye->radius, 0.08f);
  EXPECT_EQ(eye->lookStayTime, 1.5f);
  EXPECT_EQ(eye->eyeSpeed, 0.25f);
  EXPECT_EQ(eye->startPosition(), (Vec3{0.1f, 0.2f, 0})) << "the iris rest point, taken when the scene wakes";

  auto* j = get<mw::Jump>("Ball");
  ASSERT_TRUE(j);
  EXPECT_EQ(j->force, (Vec3{0.1f, 0.3f, 0}));
  EXPECT_EQ(j->gravity, (Vec3{0, -0.03f, 0}));
  EXPECT_EQ(j->friction, 0.9f);
  EXPECT_EQ(j->ground, -0.5f);
  EXPECT_FALSE(j->rotate);
  EXPECT_TRUE(j->limitRotation);

  auto* pa = get<mw::PressureArrow>("Needle");
  ASSERT_TRUE(pa);
  EXPECT_EQ(pa->startAngle, 120);
  EXPECT_EQ(pa->endAngle, -120);
  EXPECT_EQ(pa->value, 10);
  EXPECT_EQ(pa->maxValue, 20);
  EXPECT_EQ(pa->easing, 5);
  EXPECT_TRUE(pa->shake);

  auto* rl = get<mw::RandomLight>("Swell");
  ASSERT_TRUE(rl);
  // This reference ends as the object itself, since theLight is an object pointer and not a
  // component pointer.
  EXPECT_EQ(rl->theLight, world.find("Glow"));
  EXPECT_EQ(rl->startRange, 2);
  EXPECT_EQ(rl->minIntensity, 0.1f);
  EXPECT_EQ(rl->maxIntensity, 0.9f);

  ASSERT_TRUE(get<mw::Rays>("Rays"));
  EXPECT_EQ(get<mw::Rays>("Rays")->speed, 45);

  auto* w = get<mw::Wave>("Trace");
  ASSERT_TRUE(w);
  // Here the path leads back to the wave's own object, and the field receives the LineRenderer
  // next to it.
  EXPECT_EQ(w->lr, get<eng::LineRenderer>("Trace"));
  EXPECT_EQ(w->lengthOfLineRenderer, 8);
  EXPECT_EQ(w->amplitude, 0.3f);
  EXPECT_EQ(w->speed, 4);
  EXPECT_EQ(w->frequency, 0.2f);
  EXPECT_EQ(w->targetPosition, (Vec3{-1, 0, 0}));

  auto* sa = get<mw::SpriteAnim>("Walker");
  ASSERT_TRUE(sa);
  // The size is asserted first because element 0 is read straight after.
  ASSERT_EQ(sa->AnimationSets.size(), 1u);
  EXPECT_EQ(sa->AnimationSets[0].AnimationName, "walk");
  // The same sprite is listed twice, and both entries must survive since each stands for a frame.
  EXPECT_EQ(sa->AnimationSets[0].Anim_Sprites, (std::vector<std::string>{"media/squares", "media/squares"}));
  EXPECT_EQ(sa->startFrame, 1);
  EXPECT_EQ(sa->endFrame, 2);
  EXPECT_TRUE(sa->loop);
  EXPECT_TRUE(sa->repeat);
  EXPECT_EQ(sa->minInterval, 1);
  EXPECT_EQ(sa->maxInterval, 2);
  EXPECT_EQ(sa->minLoopInterval, 2);
  EXPECT_EQ(sa->maxLoopInterval, 4);
  EXPECT_EQ(sa->speed, 0.1f);
  EXPECT_EQ(sa->soundId, "step");
  EXPECT_EQ(sa->volume, 0.5f);

  auto* sn = get<mw::Snail>("Snail");
  ASSERT_TRUE(sn);
  // The Snail and its animator share one object, so a component can be bound to its sibling by
  // naming their common object.
  EXPECT_EQ(sn->animator, get<mw::SpriteAnim>("Snail"));
  // Positions given with two numbers get a z of 0, so [3, 0] loads as (3, 0, 0).
  EXPECT_EQ(sn->endPosition, (Vec3{3, 0, 0}));
  EXPECT_EQ(sn->hidePosition, (Vec3{1, -1, 0}));
  EXPECT_EQ(sn->scale, (Vec3{0.3f, 0.3f, 1}));
  EXPECT_EQ(sn->speed, 2);
  EXPECT_EQ(sn->hideTime, 9);
  EXPECT_TRUE(sn->hide);
  EXPECT_EQ(sn->state, mw::Snail::State::look);

  EXPECT_EQ(get<mw::Point>("Hand")->image, world.find("Hand/Image"));
  // A reference left out of the data stays null and is no load error.
  EXPECT_EQ(get<mw::SlideArrow>("Swipe")->image, nullptr);
  EXPECT_EQ(get<mw::AnimationOffsetter>("Copy")->animationName, "swim");
  auto* as = get<mw::AnimationSound>("Copy");
  EXPECT_EQ(as->id, "splash");
  EXPECT_EQ(as->volume, 0.7f);
  EXPECT_TRUE(as->randomPitch);

  auto* m = get<mw::Meteor>("Rock");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->startPosition, (Vec3{-5, 5, 0}));
  EXPECT_EQ(m->endPosition, (Vec3{5, -5, 0}));
  EXPECT_EQ(m->speed, 7);
  EXPECT_EQ(m->waitTime, 3);
  EXPECT_FALSE(m->shake);
  // This field is called "start" in the data, unlike its C++ name, so renaming one side must not
  // change the other.
  EXPECT_FALSE(m->startAtOnce);
  EXPECT_EQ(m->acceleration, 1.02f);
  EXPECT_EQ(m->shakeScale, 0.5f);
  EXPECT_EQ(get<mw::ReorderSpirte>("Stack")->increment, -2);

  // The whole scene runs: a minute of every effect together.
  seconds(60);
  EXPECT_TRUE(world.find("Walker")) << "hideOnComplete is off";
  // After a minute Rock may be in the air or between flights, so either sign will do. A velocity
  // above 7 means it has gained on its loaded speed of 7.
  EXPECT_TRUE(m->flying() || m->velocity().length() > 7);
}

// No component is given a field, so what is read back comes from the classes themselves. They
// share one object that has neither a Sprite nor a LineRenderer. The values are checked before the
// first frame, since running effects change some of them.
TEST_F(EffectsSceneTest, DefaultsAreTheDocumentedOnes) {
  eng::ValidationReport report("Effects.json");
  auto scene = build(R"({"objects": [{"name": "All", "components": [
    {"class": "AttractAttention"}, {"class": "GlowEffect"}, {"class": "Cloud"}, {"class": "Eye"},
    {"class": "Jump"}, {"class": "PressureArrow"}, {"class": "RandomLight"}, {"class": "Rays"},
    {"class": "Wave"}, {"class": "SpriteAnim"}, {"class": "Snail"}, {"class": "AnimationSound"},
    {"class": "Meteor"}, {"class": "FlickeringLight"}, {"class": "Sparkle"}, {"class": "Eyes"}]}]})",
                     report);
  ASSERT_TRUE(scene) << report.joined();
  world.installScene(std::move(scene));
  eng::Object* o = world.find("All");
  auto* aa = o->getComponent<mw::AttractAttention>();
  // Comparing tuples checks several fields in one expectation. The element types count: 1.2f has
  // to be a float to equal the float field, while the counts are plain integers.
  EXPECT_EQ(std::tuple(aa->startTime, aa->repeatInterval, aa->scale, aa->repeat, aa->max, aa->autoStart),
            std::tuple(2.0f, 6.0f, 1.2f, 2, 5, true));
  auto* g = o->getComponent<mw::GlowEffect>();
  EXPECT_EQ(std::tuple(g->effectTime, g->maxAlpha), std::tuple(0.3f, 1.0f));
  auto* c = o->getComponent<mw::Cloud>();
  // A speed of 10 lies outside the range of 15 to 25 because nothing has been drawn yet. With
  // randomize on, a running cloud replaces it by a value from that range, so this must be read
  // before stepping.
  EXPECT_EQ(std::tuple(c->minSpeed, c->maxSpeed, c->speed, c->randomize), std::tuple(15.0f, 25.0f, 10.0f, true));
  auto* e = o->getComponent<mw::Eye>();
  EXPECT_EQ(std::tuple(e->radius, e->lookStayTime, e->eyeSpeed), std::tuple(0.05f, 0.7f, 0.5f));
  auto* j = o->getComponent<mw::Jump>();
  EXPECT_EQ(std::tuple(j->friction, j->rotate), std::tuple(0.97f, true));
  auto* p = o->getComponent<mw::PressureArrow>();
  EXPECT_EQ(std::tuple(p->maxValue, p->easing), std::tuple(40.0f, 10.0f));
  auto* r = o->getComponent<mw::RandomLight>();
  EXPECT_EQ(std::tuple(r->startRange, r->minIntensity, r->maxIntensity), std::tuple(1.0f, 0.2f, 1.0f));
  EXPECT_EQ(o->getComponent<mw::Rays>()->speed, -180);
  auto* w = o->getComponent<mw::Wave>();
  EXPECT_EQ(std::tuple(w->lengthOfLineRenderer, w->amplitude, w->speed, w->frequency),
            std::tuple(20, 1.0f, 1.0f, 0.5f));
  auto* sa = o->getComponent<mw::SpriteAnim>();
  EXPECT_EQ(std::tuple(sa->endFrame, sa->maxLoop, sa->speed, sa->soundId, sa->volume),
            std::tuple(-1, 1, 0.07f, std::string("none"), 0.04f));
  EXPECT_EQ(o->getComponent<mw::Snail>()->scale, (Vec3{0.25f, 0.25f, 1}));
  EXPECT_EQ(o->getComponent<mw::AnimationSound>()->volume, 1.0f);
  auto* m = o->getComponent<mw::Meteor>();
  // Speed and acceleration are read while the meteor has not moved, which keeps 5 and 1.01 exact.
  EXPECT_EQ(std::tuple(m->speed, m->waitTime, m->shake, m->startAtOnce, m->acceleration, m->shakeScale),
            std::tuple(5.0f, 5.0f, true, true, 1.01f, 1.0f));
  auto* f = o->getComponent<mw::FlickeringLight>();
  EXPECT_EQ(std::tuple(f->minFlickTime, f->maxFlickTime), std::tuple(10, 40));
  EXPECT_EQ(o->getComponent<mw::Sparkle>()->direction, 1);
  auto* ey = o->getComponent<mw::Eyes>();
  EXPECT_EQ(std::tuple(ey->blinkSpeed, ey->blink), std::tuple(0.1f, true));
  // 300 frames take in the first pulse at 2 s, but end before the earliest flicker, which can come
  // after 10 s at the soonest.
  seconds(5);  // effects with nothing to drive run quietly
}

TEST_F(EffectsSceneTest, BrokenEffectDataIsReportedWithItsPlace) {
  struct Case {
    const char* json;
    // A piece of text that must occur somewhere in the joined report, not the whole message, so
    // wording around it can change freely.
    const char* expected;
  };
  // Each entry holds a single mistake: an unknown field, an enum name outside its set, an unknown
  // field inside a list element, a missing sprite, a reference to an object without the needed
  // component, a second bad enum name, and a light that is the Blinkable's own object. Enum errors
  // must list the allowed names, and an error within a list must give its index, as in
  // AnimationSets[0].
  const Case cases[] = {
      {R"({"objects": [{"name": "L", "components": [{"class": "Blinkable", "blinkRate": 1}]}]})", "blinkRate"},
      {R"({"objects": [{"name": "C", "components": [{"class": "Cloud", "direction": "Up"}]}]})", "Left, Right"},
      {R"({"objects": [{"name": "A", "components": [{"class": "SpriteAnim",
          "AnimationSets": [{"AnimationName": "x", "Sprites": []}]}]}]})",
       "AnimationSets[0].Sprites"},
      {R"({"objects": [{"name": "A", "components": [{"class": "SpriteAnim",
          "AnimationSets": [{"AnimationName": "x", "Anim_Sprites": ["media/nothing"]}]}]}]})",
       "media/nothing"},
      {R"({"objects": [{"name": "E", "components": [{"class": "Eyes", "leftEye": "E"}]}]})", "leftEye"},
      {R"({"objects": [{"name": "S", "components": [{"class": "Snail", "state": "run"}]}]})", "walk, look, hide"},
      {R"({"objects": [{"name": "B", "components": [{"class": "Blinkable", "light": "B"}]}]})", "Blinkable.light"},
  };
  for (const Case& c : cases) {
    // A new report for each case keeps an earlier message from satisfying the search below.
    eng::ValidationReport report("Effects.json");
    auto scene = build(c.json, report);
    // One error is enough to get no scene at all, so nothing is installed and the world stays the
    // same for the next case.
    EXPECT_FALSE(scene) << c.json;
    EXPECT_NE(report.joined().find(c.expected), std::string::npos) << report.joined();
  }
}

// Checks two kinds of state that a copy must not inherit: the position remembered by
// AnimationOffsetter and the run state of GlowEffect.
TEST_F(EffectsSceneTest, CopiesOfRunningEffectsStartFresh) {
  eng::ValidationReport report("Effects.json");
  auto scene = build(R"({"objects": [{"name": "Glow", "position": [1, 0],
      "components": [{"class": "Sprite", "color": [1, 1, 1, 0]}, {"class": "GlowEffect", "playAtStart": true},
                     {"class": "AnimationOffsetter"}]}]})",
                     report);
  ASSERT_TRUE(scene) << report.joined();
  world.installScene(std::move(scene));
  // Ten frames are about 0.17 s, a little over half of the 0.3 s rise, so the source is copied in
  // the middle of a glow.
  frames(10);
  eng::Object* source = world.find("Glow");
  // If the source were not playing, the later check that the copy is not playing would prove
  // nothing.
  ASSERT_TRUE(source->getComponent<mw::GlowEffect>()->playing());
  source->setLocalPosition({2, 0, 0});  // the source remembered (1, 0) when it first became active
  // The copy takes over the source's current position (2, 0, 0) and is active at once, so this is
  // the position it remembers.
  eng::Object* copy = eng::instantiate(world, *source);
  copy->setLocalPosition({4, 0, 0});
  copy->setActive(false);
  // Becoming active again moves the object back to its remembered place. The three positions tell
  // the outcomes apart: (1, 0, 0) would be the source's memory, (4, 0, 0) no return at all, and
  // (2, 0, 0) the copy's own memory.
  copy->setActive(true);
  EXPECT_EQ(copy->localPosition(), (Vec3{2, 0, 0})) << "the copy remembers its own first position";
  auto* copyGlow = copy->getComponent<mw::GlowEffect>();
  auto* copySprite = copy->getComponent<eng::Sprite>();
  EXPECT_FALSE(copyGlow->playing()) << "not the source's run state";
  // The copy's playAtStart takes effect on the first frame stepped after it was made, not inside
  // instantiate.
  frames(1);
  EXPECT_TRUE(copyGlow->playing()) << "its own start plays it";
  float seenMax = 0;
  // A round trip takes about 38 frames, so 60 are enough to meet the peak. The copy must reach
  // exactly 1 even though it was made from a half-lit sprite.
  sample(60, [&] { seenMax = std::max(seenMax, copySprite->color.a); });
  EXPECT_EQ(seenMax, 1.0f);
}

}  // namespace
}  // namespace mwtest
