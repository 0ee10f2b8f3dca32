// A named object in a scene: a transform in its parent's space, ordered children and components.
//
// Objects are owned by their parent (or by their scene when they are roots) and are only ever freed by
// the world at the end of an input or frame step, so a pointer taken during a step stays valid for the
// rest of it. Hold an object across steps through Weak<Object> (engine/scene/weak.h).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/affine.h"

namespace eng {

class Component;
class Scene;
class World;

class Object {
 public:
  Object(World& world, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // "Root/Child/Grandchild" from the scene root.
  std::string path() const;

  // --- hierarchy ---
  Object* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  Object* child(size_t i) const { return children_[i].get(); }
  // Moves this object under `newParent` (nullptr: a root of its scene), last among the siblings. With
  // keepWorldPose the world position, rotation and scale stay where they are.
  void setParent(Object* newParent, bool keepWorldPose = false);
  size_t siblingIndex() const;
  void setSiblingIndex(size_t index);
  // Child lookup by relative path "A/B/C"; "." is this object and ".." its parent.
  Object* find(std::string_view relativePath) const;
  bool isDescendantOf(const Object* ancestor) const;

  // --- transform: position in the parent's space, rotation in degrees counter-clockwise about the
  // view axis, scale. z only orders drawing (larger z is farther from the camera). ---
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Affine2 localMatrix() const;
  Affine2 worldMatrix() const;
  Vec3 position() const;
  void setPosition(Vec3 worldPosition);
  float rotation() const;
  void setRotation(float worldDegrees);
  Vec3 lossyScale() const;
  Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }

  // Drawing and hit-test order among world objects: higher is in front. Equal orders fall back to
  // depth (z) and then to tree order.
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  // --- activation ---
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Runs the enable/disable hooks of every component whose live state changes.
  void setActive(bool active);

  // --- components ---
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attachComponent(std::move(c));
    return raw;
  }
  // Takes ownership; runs awake/enable when the object is live and the world is not building.
  Component* attachComponent(std::unique_ptr<Component> component);
  size_t componentCount() const { return components_.size(); }
  Component* component(size_t i) const { return components_[i].get(); }

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object and its descendants depth first, in tree order.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    auto all = getComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }

  // Destruction happens at the end of the current step; until then the object stays usable.
  void destroy();
  bool isDestroyPending() const { return destroyPending_; }

  // Shared with Weak<T>: expires when the object is freed.
  const std::shared_ptr<char>& lifeToken() const { return lifeToken_; }

 private:
  friend class World;
  friend class Scene;
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->collect<T>(out, includeInactive);
  }
  // Runs hooks for a change of liveness below this object; `wasLive`/`isLive` are for this object.
  void propagateActivation(bool nowActiveInHierarchy);
  void setSceneRecursive(Scene* scene);
  std::unique_ptr<Object> detach();
  void adopt(std::unique_ptr<Object> child, size_t index);

  World* world_;
  Scene* scene_ = nullptr;
  std::string name_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  int sortingOrder_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  std::shared_ptr<char> lifeToken_;
};

}  // namespace eng
