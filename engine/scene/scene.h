// A loaded scene: a named set of root objects. The world keeps one persistent scene for objects that
// survive scene loads, and replaces the others when a new scene is loaded.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class Scene {
 public:
  Scene(World& world, std::string name, bool persistent = false)
      : world_(&world), name_(std::move(name)), persistent_(persistent) {}

  const std::string& name() const { return name_; }
  bool persistent() const { return persistent_; }
  size_t rootCount() const { return roots_.size(); }
  Object* root(size_t i) const { return roots_[i].get(); }
  // "Root/Child" from one of this scene's roots.
  Object* find(std::string_view path) const;
  // Creates an object at the end of the roots (active, default transform).
  Object* createRoot(std::string name);

 private:
  friend class Object;
  friend class World;
  World* world_;
  std::string name_;
  bool persistent_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace eng
