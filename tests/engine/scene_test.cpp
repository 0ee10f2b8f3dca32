/*
 * Builds small scenes from inline JSON, or by hand, and checks the loader, the component life
 * cycle, references and transforms. Text goes through the loader into a scene and a report; a
 * scene that loads is installed in the world, and stepping the world then drives its components.
 * Hook calls land in one shared list, whose order the tests compare. Installing must come before
 * any lookup by path, and a step must pass before a destroyed object is really gone.
 */
#include <gtest/gtest.h>

#include "engine/scene/registry.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/weak.h"
#include "engine/scene/world.h"

namespace {

// Components are created by the engine and get no handle to the test, so they reach the running
// fixture's list through this pointer. It is null while no fixture is alive.
std::vector<std::string>* gCalls = nullptr;

enum class Mood { Calm, Angry };

}  // namespace

// Stands outside the unnamed namespace, which is closed before it and reopened after. The strings
// are the spellings a document may use, and their order here is the order in which an error lists
// them: "one of: Calm, Angry".
ENG_ENUM_NAMES(Mood, {"Calm", Mood::Calm}, {"Angry", Mood::Angry})

namespace {

// Has a field of many bindable kinds: text, numbers, an enum, a vector, a colour, lists and raw
// pointers to an object or a component. The initial values are what a field keeps when the
// document leaves it out.
struct Recorder : eng::Component {
  std::string tag;
  int count = 0;
  float speed = 1;
  Mood mood = Mood::Calm;
  eng::Vec3 at{};
  eng::Color tint{};
  std::vector<float> steps;
  eng::Object* target = nullptr;
  Recorder* peer = nullptr;
  std::vector<eng::Object*> others;

  // The strings are the JSON keys and also appear in error messages as Recorder.key, so renaming
  // one breaks the documents and the expected errors below.
  static void describe(eng::Fields& f) {
    f.field("tag", &Recorder::tag)
        .field("count", &Recorder::count)
        .field("speed", &Recorder::speed)
        .field("mood", &Recorder::mood)
        .field("at", &Recorder::at)
        .field("tint", &Recorder::tint)
        .field("steps", &Recorder::steps)
        .field("target", &Recorder::target)
        .field("peer", &Recorder::peer)
        .field("others", &Recorder::others);
  }
  // Reads the tag at the moment of the call, so a hook that runs before the tag is set is logged
  // with an empty one, such as ".awake".
  void note(const char* hook) {
    if (gCalls) gCalls->push_back(tag + "." + hook);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

// Weak references, and the required ones.
struct Holder : eng::Component {
  // Unlike the raw pointers in Recorder, these read as null once their target has been freed, so
  // they may be tested after a step that destroys it.
  eng::Weak<eng::Object> link;
  eng::Weak<Recorder> peer;
  std::vector<eng::Weak<eng::Object>> slots;
  std::string name;

  // The optional references may be absent from a document; leaving out either required field makes
  // the load fail, with different wording for a reference and a plain value.
  static void describe(eng::Fields& f) {
    f.field("link", &Holder::link)
        .field("peer", &Holder::peer)
        .required("slots", &Holder::slots)
        .required("name", &Holder::name);
  }
};

// Member order matters: the registry is declared before the loader that is constructed from it,
// and members are destroyed in reverse order, so the call list dies before the world does.
struct SceneTest : ::testing::Test {
  eng::ClassRegistry registry;
  eng::World world;
  eng::SceneLoader loader{registry};
  std::vector<std::string> calls;
  SceneTest() {
    registry.add<Recorder>("Recorder");
    registry.add<Holder>("Holder");
    // The world gets the registry as well as the loader, and keeps a pointer to the fixture's own.
    world.setRegistry(&registry);
    gCalls = &calls;
  }
  // This body runs before the members are destroyed, so a hook called while the world is torn down
  // finds null instead of a list that no longer exists.
  ~SceneTest() override { gCalls = nullptr; }
  // Returns null when the document is refused, with the reasons in the report. The scene is not
  // installed yet; that is left to the caller.
  std::unique_ptr<eng::Scene> build(const char* json, eng::ValidationReport& report) {
    return loader.buildFromJson(world, "Test", eng::Json::parse(json), report);
  }
};

// Waking goes parent first and finishes one component, awake then enable, before the next begins.
// Start is held back until the first step, where every start precedes the first update. Off is
// inactive, so none of its hooks appear.
TEST_F(SceneTest, SceneLoadRunsHooksInDocumentedOrder) {
  eng::ValidationReport report("Test.json");
  auto scene = build(R"({"objects": [
    {"name": "A", "components": [{"class": "Recorder", "tag": "a"}],
     "children": [{"name": "B", "components": [{"class": "Recorder", "tag": "b"}]},
                  {"name": "Off", "active": false, "components": [{"class": "Recorder", "tag": "off"}]}]}
  ]})",
                     report);
  ASSERT_TRUE(scene) << report.joined();
  EXPECT_TRUE(calls.empty()) << "nothing runs while a scene is being built";
  // Added before the scene is installed, so the notification cannot be missed. Its entry shows
  // that listeners run after the last enable and before the first start.
  world.addSceneLoadedListener([&](eng::Scene&) { calls.push_back("loaded"); });
  world.installScene(std::move(scene));
  world.step(1 / 60.0f);
  std::vector<std::string> expected = {"a.awake", "a.enable", "b.awake",  "b.enable", "loaded",
                                       "a.start", "b.start",  "a.update", "b.update"};
  EXPECT_EQ(calls, expected);

  calls.clear();
  eng::Object* a = world.find("A");
  // Switching the parent off and on reaches the child B too, but wakes neither again: awake
  // happens once. Off stays silent through both, since its own flag is still false.
  a->setActive(false);
  a->setActive(true);
  // The first activation is what wakes an object that was loaded inactive, hence awake before
  // enable here.
  world.find("A/Off")->setActive(true);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"a.disable", "b.disable", "a.enable", "b.enable", "off.awake", "off.enable"}));
}

TEST_F(SceneTest, DestructionIsDeferredToTheEndOfTheStep) {
  eng::Object* root = world.createObject("Root");
  auto* r = root->addComponent<Recorder>();
  r->tag = "r";
  eng::Object* victim = world.createObject("Victim", root);
  auto* v = victim->addComponent<Recorder>();
  v->tag = "v";
  // The raw pointer dangles after the step, so this is what the test asks afterwards whether the
  // object still exists.
  eng::Weak<eng::Object> weak(victim);
  // Never added to the registry: a component attached from code needs no class name and no
  // described fields.
  struct Killer : eng::Component {
    eng::Object* victim = nullptr;
    bool sawAlive = false;
    void update() override {
      victim->destroy();
      sawAlive = victim->name() == "Victim";  // still usable within the step
    }
  };
  auto* k = world.createObject("Killer")->addComponent<Killer>();
  k->victim = victim;
  // Drops whatever the setup logged, so the entries found below come from the step itself.
  calls.clear();
  world.step(1 / 60.0f);
  EXPECT_TRUE(k->sawAlive);
  EXPECT_FALSE(weak) << "freed at the end of the step";
  // The parent must let go of the freed child as well, or it would keep a dangling pointer in its
  // list.
  EXPECT_EQ(root->childCount(), 0u);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "v.disable"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "v.destroy"), calls.end());
}

// Loads one document that uses the field kinds together. Host names Other, which comes later in
// the text, so references can only be resolved once all objects exist. A path such as "Host/Kid"
// starts at the top of the scene, while "./Kid" starts at the object that holds the component.
TEST_F(SceneTest, FieldsAndReferencesBind) {
  eng::ValidationReport report("Test.json");
  auto scene = build(R"({
    "templates": {"Base": {"name": "T", "components": [{"class": "Recorder", "count": 3, "speed": 2}]}},
    "objects": [
      {"name": "Host", "position": [1, 2], "scale": 2, "order": 5, "components": [{"class": "Recorder",
        "tag": "h", "mood": "Angry", "at": [1, 2, 3], "tint": "#ff000080", "steps": [0.5, 1],
        "target": "Host/Kid", "peer": "Other", "others": ["Other", "./Kid"]}],
       "children": [{"name": "Kid"}]},
      {"name": "Other", "template": "Base", "components": [{"class": "Recorder", "speed": 7}]}
    ]})",
                     report);
  ASSERT_TRUE(scene) << report.joined();
  world.installScene(std::move(scene));
  auto* h = world.find("Host")->getComponent<Recorder>();
  EXPECT_EQ(h->mood, Mood::Angry);
  EXPECT_EQ(h->at, (eng::Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(h->tint.r, 1);
  // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(h->steps, (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(h->target, world.find("Host/Kid"));
  auto* other = world.find("Other")->getComponent<Recorder>();
  // The document names an object, but the field is a component pointer, so the loader looks up the
  // Recorder on that object.
  EXPECT_EQ(h->peer, other);
  ASSERT_EQ(h->others.size(), 2u);
  EXPECT_EQ(h->others[1], world.find("Host/Kid"));
  // Template and entry both list a Recorder and they merge into one: count 3 is kept from the
  // template, while speed 2 gives way to 7.
  EXPECT_EQ(other->count, 3) << "from the template";
  EXPECT_EQ(other->speed, 7) << "the entry overrides the template";
  EXPECT_EQ(world.find("Host")->sortingOrder(), 5);
  // A single number for the scale is spread over the three axes.
  EXPECT_EQ(world.find("Host")->localScale(), (eng::Vec3{2, 2, 2}));
}

TEST_F(SceneTest, BrokenDocumentsNameFileObjectAndField) {
  struct Case {
    const char* doc;
    // Null marks a document that must load.
    const char* expected;
  };
  // A message runs from file to object path to Class.field, with an index for a list element, as
  // in steps[1]. Object paths include the parents, so B under A is A/B. The range cases are valid
  // JSON whose values do not fit: 3000000000 is above the int maximum of 2147483647, and 1e39 is
  // above the largest float, about 3.4e38.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})", "Test.json: A: unknown class 'Nope'"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"class": "Recorder", "sped": 1}]}]}]})",
       "Test.json: A/B: Recorder.sped: unknown field"},
      {R"({"objects": [{"name": "A", "components": [{"class": "Recorder", "count": "three"}]}]})",
       "Test.json: A: Recorder.count: expected an int"},
      {R"({"objects": [{"name": "A", "components": [{"class": "Recorder", "target": "Missing/Thing"}]}]})",
       "Test.json: A: Recorder.target: no object at 'Missing/Thing'"},
      {R"({"objects": [{"name": "A", "components": [{"class": "Recorder", "peer": "A"}]}, {"name": "B"}]})", nullptr},
      {R"({"objects": [{"name": "A", "components": [{"class": "Recorder", "peer": "B"}]}, {"name": "B"}]})",
       "Test.json: A: Recorder.peer: object 'B' has no component of the expected class"},
      {R"({"objects": [{"name": "A", "components": [{"class": "Recorder", "mood": "Sad"}]}]})",
       "Test.json: A: Recorder.mood: unknown value 'Sad' (one of: Calm, Angry)"},
      {R"({"objects": [{"name": "A", "components": [{"class": "Recorder", "steps": [1, "x"]}]}]})",
       "Test.json: A: Recorder.steps[1]: expected a number"},
      {R"({"objects": [{"name": "A", "positon": [0, 0]}]})", "Test.json: A: unknown key 'positon'"},
      // Numbers from the document that do not fit what they become.
      {R"({"objects": [{"name": "A", "order": 1e300}]})", "Test.json: A: order: int out of range (1e+300)"},
      {R"({"objects": [{"name": "A", "order": 3000000000}]})", "Test.json: A: order: int out of range (3000000000)"},
      {R"({"objects": [{"name": "A", "components": [{"class": "Recorder", "speed": 1e300}]}]})",
       "Test.json: A: Recorder.speed: number out of range (1e+300)"},
      {R"({"objects": [{"name": "A", "position": [1e39, 0]}]})", "Test.json: A: position: number out of range (1e+39)"},
      // Templates that include themselves, directly or through another, are errors, not endless loops.
      {R"({"templates": {"T": {"name": "T", "children": [{"name": "C", "template": "T"}]}},
           "objects": [{"name": "A", "template": "T"}]})",
       "Test.json: object 'C': template 'T' includes itself (T > T)"},
      {R"({"templates": {"T": {"name": "T", "template": "U"}, "U": {"name": "U", "template": "T"}},
           "objects": [{"name": "A", "template": "T"}]})",
       "Test.json: object 'U': template 'T' includes itself (T > U > T)"},
  };
  for (auto& c : cases) {
    // A fresh report per case, so errors do not pile up from one document to the next.
    eng::ValidationReport report("Test.json");
    auto scene = build(c.doc, report);
    if (!c.expected) {
      EXPECT_TRUE(scene) << report.joined();
      continue;
    }
    EXPECT_FALSE(scene) << c.doc;
    // Exactly one error: a single mistake must not set off follow-up messages. Being an assertion,
    // it also protects the access to the first element below.
    ASSERT_EQ(report.errors().size(), 1u) << report.joined();
    EXPECT_EQ(report.errors()[0], c.expected);
  }
  // Covers the accepted document as well: it is never installed, and dropping it at the end of its
  // turn runs no hooks either.
  EXPECT_TRUE(calls.empty()) << "a broken scene never wakes";
}

TEST_F(SceneTest, WeakReferencesReadAsGoneOnceTheTargetIsFreed) {
  eng::ValidationReport report("Test.json");
  auto scene = build(R"({"objects": [
    {"name": "P", "components": [{"class": "Recorder"}]},
    {"name": "H", "components": [{"class": "Holder", "link": "P", "peer": "P", "slots": ["P", "H/Kid"], "name": "h"}],
     "children": [{"name": "Kid"}]}]})",
                     report);
  ASSERT_TRUE(scene) << report.joined();
  world.installScene(std::move(scene));
  auto* h = world.find("H")->getComponent<Holder>();
  EXPECT_EQ(h->link.get(), world.find("P"));
  EXPECT_EQ(h->peer.get(), world.find("P")->getComponent<Recorder>());
  // H holds one reference into its own subtree and one outside it. The copy must point at its own
  // Kid but share P with the original.
  eng::Object* copy = eng::instantiate(world, *world.find("H"));
  EXPECT_EQ(copy->getComponent<Holder>()->slots[1].get(), copy->find("Kid")) << "inner references follow the copy";
  EXPECT_EQ(copy->getComponent<Holder>()->slots[0].get(), world.find("P"));
  world.find("P")->destroy();
  // Destroying only marks the object, so a step is needed to free it; a step of zero time is
  // enough.
  world.step(0);
  EXPECT_EQ(h->link.get(), nullptr);
  EXPECT_EQ(h->peer.get(), nullptr);
  EXPECT_EQ(h->slots[0].get(), nullptr);
  // Kid was not destroyed, so the neighbouring entry in the same list must be unaffected.
  EXPECT_NE(h->slots[1].get(), nullptr);
}

TEST_F(SceneTest, RequiredFieldsMustBeGivenAndFindTheirTargets) {
  // Each document breaks one rule. A reference list fails when it is absent, when it has no
  // elements, and when any element is null, even next to a valid one.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"class": "Holder", "name": "a"}]}]})",
       "Test.json: A: Holder.slots: required reference is missing"},
      {R"({"objects": [{"name": "A", "components": [{"class": "Holder", "slots": ["A"]}]}]})",
       "Test.json: A: Holder.name: required field is missing"},
      {R"({"objects": [{"name": "A", "components": [{"class": "Holder", "name": "a", "slots": ["A", null]}]}]})",
       "Test.json: A: Holder.slots: required reference is empty"},
      {R"({"objects": [{"name": "A", "components": [{"class": "Holder", "name": "a", "slots": []}]}]})",
       "Test.json: A: Holder.slots: required reference is empty"},
  };
  for (auto& [doc, expected] : cases) {
    eng::ValidationReport report("Test.json");
    EXPECT_FALSE(build(doc, report)) << doc;
    ASSERT_EQ(report.errors().size(), 1u) << report.joined();
    EXPECT_EQ(report.errors()[0], expected);
  }
}

TEST_F(SceneTest, DocumentsTooDeepOrTooLargeAreRefusedWithOneError) {
  std::string deep = R"({"objects": [)";
  // 80 objects pass the limit of 64. In JSON terms each adds a brace and a bracket, so with the
  // outer pair the nesting is 162, still below the 200 allowed for values; that way the object
  // limit is the one that trips.
  for (int i = 0; i < 80; ++i) deep += R"({"name": "n", "children": [)";
  for (int i = 0; i < 80; ++i) deep += "]}";
  deep += "]}";
  // Thirty templates of two children each would make a billion objects.
  std::string doubling = R"({"templates": {)";
  // T0 to T29 each use the next template twice, so the level reached through Tk holds 2^k objects
  // and the leaves alone would number 2^30. The text stays short, so the limit has to count the
  // objects it expands to.
  for (int k = 0; k < 30; ++k)
    doubling += "\"T" + std::to_string(k) + "\": {\"name\": \"t\", \"children\": [{\"name\": \"a\", \"template\": \"T" +
                std::to_string(k + 1) + "\"}, {\"name\": \"b\", \"template\": \"T" + std::to_string(k + 1) + "\"}]},";
  // T30 ends the chain with a childless object, so this is no cycle and the size limit alone
  // refuses it.
  doubling += R"("T30": {"name": "leaf"}}, "objects": [{"name": "Root", "template": "T0"}]})";
  const std::pair<std::string, std::string> cases[] = {
      {deep, "objects nested more than 64 deep"},
      {R"({"objects": [{"name": "n", "comment": )" + std::string(300, '[') + std::string(300, ']') + "}]}",
       "Test.json: values nested more than 200 deep"},
      {doubling, "more than 50000 objects in one scene"},
  };
  for (auto& [doc, expected] : cases) {
    eng::ValidationReport report("Test.json");
    EXPECT_FALSE(build(doc.c_str(), report));
    // The printed report is cut to 500 characters to keep a failure readable.
    ASSERT_EQ(report.errors().size(), 1u) << report.joined().substr(0, 500);
    // Searches for a fragment, since two of the expected texts leave out what comes before them.
    EXPECT_NE(report.errors()[0].find(expected), std::string::npos) << report.errors()[0];
  }
}

// The template's target and peer lie inside the copied subtree, its entry in others lies outside,
// so one copy shows both rules.
TEST_F(SceneTest, InstantiateCopiesTheSubtreeAndRemapsInnerReferences) {
  eng::ValidationReport report("Test.json");
  auto scene = build(R"({"objects": [
    {"name": "Outside"},
    {"name": "Tpl", "position": [3, 0], "components": [{"class": "Recorder", "tag": "t", "target": "Tpl/Part",
      "peer": "Tpl/Part", "others": ["Outside"]}],
     "children": [{"name": "Part", "components": [{"class": "Recorder", "tag": "p"}]}]}]})",
                     report);
  ASSERT_TRUE(scene) << report.joined();
  world.installScene(std::move(scene));
  eng::Object* copy = eng::instantiate(world, *world.find("Tpl"));
  auto* rc = copy->getComponent<Recorder>();
  ASSERT_TRUE(rc);
  EXPECT_EQ(rc->tag, "t");
  EXPECT_EQ(rc->target, copy->find("Part"));
  EXPECT_EQ(rc->peer, copy->find("Part")->getComponent<Recorder>());
  EXPECT_EQ(rc->others[0], world.find("Outside")) << "outside references are kept";
  EXPECT_EQ(copy->localPosition().x, 3);
  // One Part belongs to the original and one to the copy, which shows that the child was
  // duplicated, not moved.
  EXPECT_EQ(world.findAllByName("Part").size(), 2u);
}

TEST(Transform, WorldPoseThroughParents) {
  eng::World world;
  eng::Object* p = world.createObject("P");
  p->setLocalPosition({1, 0, 1});
  p->setLocalRotation(90);
  p->setLocalScale({2, 2, 1});
  eng::Object* c = world.createObject("C", p);
  c->setLocalPosition({1, 0, 2});
  // Local (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2), then moved by the parent's
  // (1, 0) to (1, 2). Depth adds up under a z scale of 1: 1 + 2 = 3.
  eng::Vec3 wp = c->position();
  EXPECT_NEAR(wp.x, 1, 1e-5);
  EXPECT_NEAR(wp.y, 2, 1e-5);
  EXPECT_NEAR(wp.z, 3, 1e-5);
  // Sets a world position, so the parent's move, turn and scale have to be undone to find the
  // local one.
  c->setPosition({5, 5, 0});
  EXPECT_NEAR(c->position().x, 5, 1e-5);
  EXPECT_NEAR(c->position().y, 5, 1e-5);
  EXPECT_NEAR(c->rotation(), 90, 1e-5);
  eng::Object* other = world.createObject("O");
  other->setLocalRotation(30);
  // With true the world pose survives the change of parent. The new parent is turned by 30 degrees
  // and unscaled, so the local rotation has to become 60 and the local scale 2.
  c->setParent(other, true);
  EXPECT_NEAR(c->position().x, 5, 1e-4);
  EXPECT_NEAR(c->rotation(), 90, 1e-4);
  EXPECT_NEAR(c->lossyScale().x, 2, 1e-5);
  EXPECT_EQ(world.find("O/C"), c);
}

}  // namespace
