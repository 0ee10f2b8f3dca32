/*
 * Looks up paths among a scene's roots, trying same-named roots in order until one holds the rest
 * of the path, and creates roots, which are linked to their scene before they wake.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace eng {

Object* Scene::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (Object* o = r->find(path.substr(slash + 1))) return o;
  }
  return nullptr;
}

Object* Scene::createRoot(std::string name) {
  auto o = std::make_unique<Object>(*world_, std::move(name));
  o->scene_ = this;
  Object* raw = o.get();
  roots_.push_back(std::move(o));
  world_->wake(*raw);
  return raw;
}

}  // namespace eng
