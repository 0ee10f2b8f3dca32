/*
 * Turns a JSON document into a scene and copies live object trees. `build` reads and parses the
 * file, and `buildFromJson` checks the document's shape and hands each entry to a `Builder`, which
 * expands templates, creates objects and binds component fields. Binding can queue fix-ups that
 * run once the whole tree exists; after them come the required-field check and the components' own
 * validation. Problems collect in one report, and a single error discards the scene. Copying works
 * in two passes as well: clone the tree, then redirect its references. Both hold the world's
 * building count up so that no hook runs on a half-made tree.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {
namespace {

// `buildObject` reports a key outside this set as an error. "comment" is accepted and has no
// effect.
const std::set<std::string> kObjectKeys = {"name",  "template", "active",     "position", "rotation",
                                           "scale", "order",    "components", "children", "comment"};

// Expands "template" references: the template's content first, then the entry's own keys on top.
// Components of a class the template already has merge their fields; others, and children, are added.
// `using` holds the templates being expanded around this entry (its own chain and those of the objects
// it sits in), so a template that includes itself, directly or through others, is an error, not an
// endless expansion.
Json expand(const Json& entry, const Json& templates, ValidationReport& report, std::vector<std::string>& using_) {
  if (!entry.is_object() || !entry.contains("template")) return entry;
  const Json& t = entry["template"];
  // The failure paths below return the entry without its template key, so the caller can still
  // build the object and report further problems in it.
  auto without = [&] {
    Json copy = entry;
    copy.erase("template");
    return copy;
  };
  std::string objectName = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "?";
  if (!t.is_string() || !templates.is_object() || !templates.contains(t.get<std::string>())) {
    report.error(report.file() + ": object '" + objectName + "': unknown template " +
                 (t.is_string() ? "'" + t.get<std::string>() + "'" : "(not a name)"));
    return without();
  }
  std::string name = t.get<std::string>();
  if (std::find(using_.begin(), using_.end(), name) != using_.end()) {
    std::string chain;
    for (auto& u : using_) chain += u + " > ";
    report.error(report.file() + ": object '" + objectName + "': template '" + name + "' includes itself (" + chain +
                 name + ")");
    return without();
  }
  // The name stays on the stack only while its own content is expanded, so two siblings may use
  // the same template. The recursion flattens a template based on another one first, so `base`
  // comes back without a template key.
  using_.push_back(name);
  Json base = expand(templates[name], templates, report, using_);
  using_.pop_back();
  if (!base.is_object()) {
    report.error(report.file() + ": object '" + objectName + "': template '" + name + "' is not an object");
    return without();
  }
  // `base` is a copy, so the shared templates stay unchanged. With a template component {"class":
  // "A", "x": 1, "y": 2} and an entry component {"class": "A", "y": 5}, the result is {"class":
  // "A", "x": 1, "y": 5}.
  for (auto& [key, value] : entry.items()) {
    if (key == "template") continue;
    if (key == "components" && value.is_array() && base.contains("components")) {
      Json& comps = base["components"];
      for (auto& c : value) {
        auto className = [](const Json& j) {
          return j.is_object() && j.contains("class") && j["class"].is_string() ? j["class"].get<std::string>() : "";
        };
        // Only the first template component of the class is found, so with two of one class the
        // entry's fields go to the earlier one.
        auto it = comps.is_array()
                      ? std::find_if(comps.begin(), comps.end(),
                                     [&](const Json& bc) {
                                       return bc.is_object() && c.is_object() && className(bc) == className(c);
                                     })
                      : comps.end();
        if (it != comps.end() && c.is_object())
          for (auto& [fk, fv] : c.items()) (*it)[fk] = fv;
        else if (comps.is_array())
          comps.push_back(c);
      }
    } else if (key == "children" && value.is_array() && base.contains("children") && base["children"].is_array()) {
      for (auto& c : value) base["children"].push_back(c);
    } else {
      // Other keys replace the template's value whole: a "position" in the entry is not mixed with
      // the template's coordinates.
      base[key] = value;
    }
  }
  return base;
}

// Builds the objects of one document into `scene`. Errors go to `report` and building carries on
// where it can, so one run shows as many problems as possible. It must outlive its fix-ups,
// because the resolve callback given to the binders captures `this`.
struct Builder {
  World& world;
  const ClassRegistry& registry;
  const Json& templates;
  ValidationReport& report;
  Scene& scene;
  // Work that binding puts off until every object exists, such as a reference to an object further
  // down the document. `buildFromJson` runs it.
  std::vector<std::function<void()>> fixups;
  // Every component built, with the field names its entry gave, for the check of required fields.
  struct Built {
    // These raw pointers are valid because the scene owns the objects and the list is used only
    // during the build.
    Object* object;
    Component* component;
    const ClassInfo* info;
    std::set<std::string> given;
  };
  std::vector<Built> built;
  std::vector<std::string> templatesInUse;  // the template chains of the objects being built, outermost first

  // Objects nest far less deeply than this in any scene; a deeper document is refused, not recursed into.
  static constexpr int kMaxDepth = 64;
  // Templates inside templates multiply; no scene comes near this many objects.
  static constexpr size_t kMaxObjects = 50000;
  size_t objectsBuilt = 0;

  // Each value is applied only when its bind succeeds; otherwise the object keeps what it had.
  // `ctx.where` is set before each bind to name the key concerned.
  void setTransform(Object& o, const Json& e) {
    BindContext ctx{&report, &o, "", nullptr, &fixups};
    if (e.contains("active")) {
      bool a = true;
      ctx.where = "active";
      if (Binder<bool>::bind(e["active"], a, ctx)) o.setActive(a);
    }
    if (e.contains("position")) {
      Vec3 p{};
      ctx.where = "position";
      if (Binder<Vec3>::bind(e["position"], p, ctx)) o.setLocalPosition(p);
    }
    if (e.contains("rotation")) {
      float r = 0;
      ctx.where = "rotation";
      if (Binder<float>::bind(e["rotation"], r, ctx)) o.setLocalRotation(r);
    }
    if (e.contains("scale")) {
      const Json& s = e["scale"];
      ctx.where = "scale";
      // A single number scales all three axes: 2 gives {2, 2, 2}.
      if (s.is_number()) {
        float v = 1;
        if (Binder<float>::bind(s, v, ctx)) o.setLocalScale({v, v, v});
      } else {
        Vec3 v{1, 1, 1};
        // Without exactly three elements z is set to 1, so a flat scale does not squash depth.
        if (Binder<Vec3>::bind(s, v, ctx)) o.setLocalScale({v.x, v.y, s.size() == 3 ? v.z : 1.0f});
      }
    }
    if (e.contains("order")) {
      int ord = 0;
      ctx.where = "order";
      if (Binder<int>::bind(e["order"], ord, ctx)) o.setSortingOrder(ord);
    }
  }

  // Creates the component through the registry, attaches it, then binds its fields by key. `index`
  // only identifies the entry in the message when it has no usable class name.
  void addComponent(Object& o, const Json& c, size_t index) {
    if (!c.is_object() || !c.contains("class") || !c["class"].is_string()) {
      report.error(&o, "component " + std::to_string(index) + ": needs a \"class\" name");
      return;
    }
    std::string cls = c["class"].get<std::string>();
    const ClassInfo* info = registry.find(cls);
    if (!info) {
      report.error(&o, "unknown class '" + cls + "'");
      return;
    }
    std::unique_ptr<Component> comp = registry.create(cls);
    // Taken before the move, since ownership passes to the object while the fields still have to
    // be bound.
    Component& ref = *comp;
    o.attachComponent(std::move(comp));
    Built& record = built.emplace_back(Built{&o, &ref, info, {}});
    for (auto& [key, value] : c.items()) {
      // Recorded before binding, so a plain field with a bad value is not reported as missing too.
      record.given.insert(key);
      if (key == "class" || key == "comment") continue;
      BindContext ctx{&report, &o, cls + "." + key, nullptr, &fixups};
      ctx.resolve = [this](std::string_view path, Object* from) { return resolve(path, from); };
      if (key == "enabled") {
        bool en = true;
        if (Binder<bool>::bind(value, en, ctx)) ref.setEnabled(en);
        continue;
      }
      const FieldInfo* f = info->fields.find(key);
      if (!f) {
        ctx.fail("unknown field");
        continue;
      }
      f->bind(ref, value, ctx);
    }
  }

  // Run after the reference fix-ups: a required reference must have found its target.
  void checkRequired() {
    for (const Built& b : built)
      for (const FieldInfo& f : b.info->fields.list()) {
        if (!f.required) continue;
        std::string where = b.info->name + "." + f.name + ": ";
        // Two cases: the key was never given, or it was given but the reference is still unset
        // after the fix-ups. Fields without `isSet` get only the first check.
        if (!b.given.count(f.name))
          report.error(b.object, where + "required " + (f.isSet ? "reference" : "field") + " is missing");
        else if (f.isSet && !f.isSet(*b.component))
          report.error(b.object, where + "required reference is empty");
      }
  }

  // Relative paths start at `from` and fail without one. Other paths try the scene being built
  // first: it is not installed in the world yet, so `world.find` cannot see it and covers only
  // scenes already loaded.
  Object* resolve(std::string_view path, Object* from) const {
    if (path.starts_with("./") || path.starts_with("../") || path == "." || path == "..")
      return from ? from->find(path) : nullptr;
    if (Object* o = scene.find(path)) return o;
    return world.find(path);
  }

  // Builds one entry and, recursively, its children. Templates are expanded here, one object at a
  // time, so the children a template brings in are expanded when their own turn comes. The limits
  // apply to the expanded tree, which can be far larger than the document.
  void buildObject(const Json& raw, Object* parent, int depth = 0) {
    // Roots have depth 0, so an object at depth 64 is still built and one at 65 is refused.
    if (depth > kMaxDepth) {
      report.error(parent, "objects nested more than " + std::to_string(kMaxDepth) + " deep");
      return;
    }
    if (++objectsBuilt > kMaxObjects) {
      // Only object 50001 reports the error; later ones return silently, so the report is not
      // flooded.
      if (objectsBuilt == kMaxObjects + 1)
        report.error(parent, "more than " + std::to_string(kMaxObjects) + " objects in one scene");
      return;
    }
    size_t outer = templatesInUse.size();
    // Starting from the enclosing objects' templates catches cycles through children: if template
    // "A" has a child that uses "A", that child is expanded with "A" already in the list and is
    // reported.
    std::vector<std::string> chain = templatesInUse;
    Json e = expand(raw, templates, report, chain);
    // The children of a templated object are built with its templates in use.
    for (const Json* t = &raw; t->is_object() && t->contains("template") && (*t)["template"].is_string();) {
      std::string name = (*t)["template"].get<std::string>();
      if (!templates.is_object() || !templates.contains(name) ||
          std::find(templatesInUse.begin(), templatesInUse.end(), name) != templatesInUse.end())
        break;
      templatesInUse.push_back(name);
      t = &templates[name];
    }
    // Cuts the list back to its old length on every way out, so the templates of this object do
    // not count against its siblings.
    struct Restore {
      std::vector<std::string>& v;
      size_t n;
      ~Restore() { v.resize(n); }
    } restore{templatesInUse, outer};
    // Checked after expansion, so the name may come from the template.
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
      report.error(parent, "an object needs a \"name\" string");
      return;
    }
    std::string name = e["name"].get<std::string>();
    // A root goes straight into `scene`; `world.createObject` without a parent would put it in the
    // scene currently active.
    Object* o = parent ? world.createObject(name, parent) : scene.createRoot(name);
    for (auto& [key, value] : e.items())
      if (!kObjectKeys.count(key)) report.error(o, "unknown key '" + key + "'");
    setTransform(*o, e);
    if (e.contains("components")) {
      if (!e["components"].is_array()) {
        report.error(o, "\"components\" must be an array");
      } else {
        size_t i = 0;
        for (auto& c : e["components"]) addComponent(*o, c, i++);
      }
    }
    if (e.contains("children")) {
      if (!e["children"].is_array()) {
        report.error(o, "\"children\" must be an array");
        return;
      }
      for (auto& ch : e["children"]) buildObject(ch, o, depth + 1);
    }
  }
};

// Visits an object before its children. The recursion is bounded, as the builder has already
// refused trees nested too deeply.
void validateTree(const Object& o, ValidationReport& report) {
  for (size_t i = 0; i < o.componentCount(); ++i) o.component(i)->validate(report);
  for (size_t i = 0; i < o.childCount(); ++i) validateTree(*o.child(i), report);
}

}  // namespace

std::unique_ptr<Scene> SceneLoader::build(World& world, const std::string& name, ValidationReport& report) const {
  auto path = Resources::find("scenes/" + name, {".json"});
  if (!path) {
    report.error("scenes/" + name + ".json: no such scene");
    return nullptr;
  }
  auto text = readFile(*path);
  if (!text) {
    report.error(path->string() + ": cannot be read");
    return nullptr;
  }
  // With exceptions off, a syntax error yields a discarded value instead of a throw.
  Json doc = Json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    // Parse again with exceptions on for the position of the fault.
    try {
      Json again = Json::parse(*text);
      (void)again;
    } catch (const std::exception& ex) {
      report.error(path->string() + ": not valid JSON: " + ex.what());
    }
    return nullptr;
  }
  // A report of its own names the scene file in messages and keeps errors already in the caller's
  // report from failing this scene. Its errors are copied over afterwards.
  ValidationReport fileReport("scenes/" + name + ".json");
  auto scene = buildFromJson(world, name, doc, fileReport);
  for (auto& e : fileReport.errors()) report.error(e);
  return scene;
}

namespace {
// Whether any value nests more than `limit` arrays and objects deep; walked without recursion, since
// copying or printing a value that deep would itself overflow the stack.
bool nestedDeeperThan(const Json& doc, size_t limit) {
  // The document itself counts as depth 1 and plain values are skipped. With a limit of 2, [[1]]
  // passes, while [[[]]] reaches depth 3 and is refused.
  std::vector<std::pair<const Json*, size_t>> stack{{&doc, 1}};
  while (!stack.empty()) {
    auto [j, depth] = stack.back();
    stack.pop_back();
    if (!j->is_structured()) continue;
    if (depth > limit) return true;
    for (const Json& child : *j) stack.push_back({&child, depth + 1});
  }
  return false;
}
}  // namespace

std::unique_ptr<Scene> SceneLoader::buildFromJson(World& world, const std::string& name, const Json& doc,
                                                  ValidationReport& report) const {
  constexpr size_t kMaxNesting = 200;
  // This has to come before anything copies or recurses into the values, as `expand` does.
  if (nestedDeeperThan(doc, kMaxNesting)) {
    report.error(report.file() + ": values nested more than " + std::to_string(kMaxNesting) + " deep");
    return nullptr;
  }
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    report.error(report.file() + ": the document needs an \"objects\" array");
    return nullptr;
  }
  for (auto& [key, value] : doc.items())
    if (key != "objects" && key != "templates" && key != "comment")
      report.error(report.file() + ": unknown key '" + key + "'");
  // Static so that `templates` can refer to it, or to the document's own value, without a copy.
  static const Json kEmpty = Json::object();
  const Json& templates = doc.contains("templates") ? doc["templates"] : kEmpty;

  auto scene = std::make_unique<Scene>(world, name);
  // From here to `endBuilding` creating objects and attaching components wakes nothing;
  // `installScene` wakes the finished roots later.
  world.beginBuilding();
  Builder b{world, *registry_, templates, report, *scene, {}, {}, {}};
  for (auto& o : doc["objects"]) b.buildObject(o, nullptr);
  // The order matters: fix-ups need every object to exist, and the required check needs the
  // references they set.
  for (auto& f : b.fixups) f();
  b.checkRequired();
  // Components validate themselves only when the document bound without errors, so they do not run
  // on half-filled fields.
  if (report.ok())
    for (size_t i = 0; i < scene->rootCount(); ++i) validateTree(*scene->root(i), report);
  world.endBuilding();
  if (!report.ok()) return nullptr;
  return scene;
}

// The returned function captures `this`, so the loader must outlive the world's use of it.
World::SceneBuilder SceneLoader::builder() const {
  return [this](World& world, const std::string& name, std::string& error) -> std::unique_ptr<Scene> {
    ValidationReport report;
    auto scene = build(world, name, report);
    if (!scene) error = report.joined();
    return scene;
  };
}

std::vector<std::string> SceneLoader::sceneNames() {
  // The set sorts the names and merges a scene that exists under several roots.
  std::set<std::string> names;
  std::error_code ec;
  for (auto& root : Resources::roots()) {
    auto dir = root / "scenes";
    if (!std::filesystem::is_directory(dir, ec)) continue;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
      if (e.path().extension() == ".json") names.insert(e.path().stem().string());
  }
  return {names.begin(), names.end()};
}

namespace {
// Copies objects and components, parents first, and records each source object with its copy in
// `map`. Cloned references are not redirected here; `remapTree` does that once the map is
// complete.
Object* copyTree(World& world, const Object& src, Object* parent, std::map<const Object*, Object*>& map) {
  world.beginBuilding();
  Object* o = parent ? world.createObject(src.name(), parent) : world.createObject(src.name());
  world.endBuilding();
  map[&src] = o;
  o->setLocalPosition(src.localPosition());
  o->setLocalRotation(src.localRotation());
  o->setLocalScale(src.localScale());
  o->setSortingOrder(src.sortingOrder());
  o->setActive(src.activeSelf());
  for (size_t i = 0; i < src.componentCount(); ++i) {
    const Component* c = src.component(i);
    auto copy = world.registry().clone(*c);
    if (!copy) {
      log("instantiate: component of class '" + c->className() + "' on " + src.path() + " cannot be copied");
      // A component that cannot be cloned is logged and left out, and the rest of the copy goes
      // on.
      continue;
    }
    world.beginBuilding();
    o->attachComponent(std::move(copy));
    world.endBuilding();
  }
  for (size_t i = 0; i < src.childCount(); ++i) copyTree(world, *src.child(i), o, map);
  return o;
}
// Passes the object references of each registered component through `f`; fields without a `remap`
// function are left alone.
void remapTree(World& world, Object& o, const std::function<Object*(Object*)>& f) {
  for (size_t i = 0; i < o.componentCount(); ++i) {
    Component* c = o.component(i);
    if (const ClassInfo* info = world.registry().find(c->className()))
      for (auto& field : info->fields.list())
        if (field.remap) field.remap(*c, f);
  }
  for (size_t i = 0; i < o.childCount(); ++i) remapTree(world, *o.child(i), f);
}
}  // namespace

Object* instantiate(World& world, const Object& source, Object* parent) {
  std::map<const Object*, Object*> map;
  // The building count nests, so the begin and end pairs inside `copyTree` do not let hooks run
  // early.
  world.beginBuilding();
  Object* root = copyTree(world, source, parent, map);
  remapTree(world, *root, [&](Object* p) -> Object* {
    auto it = map.find(p);
    // A target outside the subtree is not in the map and stays shared with the source; null stays
    // null the same way.
    return it == map.end() ? p : it->second;
  });
  world.endBuilding();
  // Wakes the whole copy at once. If the caller is itself building, this does nothing and the
  // later wake covers it.
  world.wake(*root);
  return root;
}

}  // namespace eng
