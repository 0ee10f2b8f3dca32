// Builds scenes from their JSON documents (assets/scenes/NAME.json) through the class registry.
//
// A document is {"templates": {NAME: object}, "objects": [object, ...]}; an object is
//   {"name", "template", "active", "position", "rotation", "scale", "order", "components": [...],
//    "children": [...]}
// and a component is {"class": NAME, "enabled": bool, FIELD: value, ...}. Any problem (unknown key,
// class or field, wrong type, reference that does not resolve, a component's own validation) is
// reported with file, object path and field, and the scene is not built at all.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace eng {

class SceneLoader {
 public:
  explicit SceneLoader(const ClassRegistry& registry) : registry_(&registry) {}

  // Reads "scenes/" + name + ".json" from the resource roots.
  std::unique_ptr<Scene> build(World& world, const std::string& name, ValidationReport& report) const;
  std::unique_ptr<Scene> buildFromJson(World& world, const std::string& name, const Json& doc,
                                       ValidationReport& report) const;
  // Adapter for World::setSceneBuilder.
  World::SceneBuilder builder() const;

  // Every scene document found under the resource roots, by name, sorted.
  static std::vector<std::string> sceneNames();

 private:
  const ClassRegistry* registry_;
};

// Copies `source` and its subtree (components through the registry) under `parent` (nullptr: a root
// of the active scene). References inside the copied subtree point at the copies.
Object* instantiate(World& world, const Object& source, Object* parent = nullptr);

}  // namespace eng
