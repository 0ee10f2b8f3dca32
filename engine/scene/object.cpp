/*
 * Keeps the object tree and derives world transforms from it. Each object stores only local
 * values; world values are computed on demand by walking the parent links, so nothing cached can
 * go stale. Ownership lies in one list, the parent's children or the scene's roots, and moving an
 * object transfers its unique_ptr between lists while parent and scene pointers are updated to
 * match. Changes to activation, parent or components end by telling the world, once the object's
 * state is consistent.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace eng {

Object::Object(World& world, std::string name)
    : world_(&world), name_(std::move(name)), lifeToken_(std::make_shared<char>(0)) {}

Object::~Object() {
  // The token goes first, so weak references to this object have expired by the time the
  // destructors of its children and components run.
  lifeToken_.reset();
  children_.clear();
  components_.clear();
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::setActive(bool active) {
  // Setting the same value again returns before the world is woken.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->wake(*this);
}

bool Object::isDescendantOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Empty parts and "." are skipped, so "A//B" equals "A/B" and an empty path yields this object.
// ".." above a root ends in null, and among children of equal name the first wins.
Object* Object::find(std::string_view relativePath) const {
  const Object* cur = this;
  while (!relativePath.empty() && cur) {
    size_t slash = relativePath.find('/');
    std::string_view part = relativePath.substr(0, slash);
    relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      cur = cur->parent_;
      continue;
    }
    const Object* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return const_cast<Object*>(cur);
}

// Requires the object to be in its owner's list. The returned pointer is then the sole owner, so
// dropping it frees the whole subtree; scene_ still holds the old scene.
std::unique_ptr<Object> Object::detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<Object> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void Object::adopt(std::unique_ptr<Object> child, size_t index) {
  child->parent_ = this;
  child->setSceneRecursive(scene_);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), std::move(child));
}

void Object::setSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->setSceneRecursive(scene);
}

void Object::setParent(Object* newParent, bool keepWorldPose) {
  // Refusing itself and its own descendants keeps the tree free of cycles, which would make every
  // parent walk endless.
  if (newParent == parent_ || newParent == this || (newParent && newParent->isDescendantOf(this))) return;
  // The world pose is read before detaching, because it depends on the old parent chain.
  Vec3 wp = position();
  float wr = rotation();
  Vec3 ws = lossyScale();
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  std::unique_ptr<Object> self = detach();
  if (newParent) {
    newParent->adopt(std::move(self), newParent->children_.size());
  } else {
    setSceneRecursive(targetScene);
    targetScene->roots_.push_back(std::move(self));
  }
  if (keepWorldPose) {
    setPosition(wp);
    setRotation(wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // Scale is divided out per axis: world scale 6 under a parent scale of 2 gives local 3. A zero
    // parent scale cannot be divided out, so the world value is stored as it is.
    localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
  }
  world_->wake(*this);
}

size_t Object::siblingIndex() const {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

// The index counts positions after removal: moving A in [A, B, C] to 1 gives [B, A, C]. Anything
// past the end means last.
void Object::setSiblingIndex(size_t index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  size_t cur = siblingIndex();
  auto self = std::move(list[cur]);
  list.erase(list.begin() + static_cast<long>(cur));
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<long>(index), std::move(self));
}

Affine2 Object::localMatrix() const { return Affine2::trs(localPosition_.xy(), localRotation_, localScale_.xy()); }

Affine2 Object::worldMatrix() const { return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix(); }

Vec3 Object::position() const {
  Vec2 p = parent_ ? parent_->worldMatrix().apply(localPosition_.xy()) : localPosition_.xy();
  float z = localPosition_.z;
  // Depth is scaled and offset by each ancestor, apart from the 2D matrix: local z 1 under a
  // parent with z 5 and scale 2 gives 7.
  for (const Object* o = parent_; o; o = o->parent_) z = o->localPosition_.z + z * o->localScale_.z;
  return {p.x, p.y, z};
}

void Object::setPosition(Vec3 wp) {
  if (!parent_) {
    localPosition_ = wp;
    return;
  }
  Vec2 local = parent_->worldMatrix().inverse().apply(wp.xy());
  Vec3 pp = parent_->position();
  float sz = parent_->lossyScale().z;
  // Reverses the depth sum in position(): (7 - 5) / 2 gives 1 again. With zero parent scale only
  // the offset is removed.
  localPosition_ = {local.x, local.y, sz != 0 ? (wp.z - pp.z) / sz : wp.z - pp.z};
}

// Degrees are summed without wrapping, so 270 under 180 reads 450.
float Object::rotation() const {
  float r = localRotation_;
  for (const Object* o = parent_; o; o = o->parent_) r += o->localRotation_;
  return r;
}

void Object::setRotation(float worldDegrees) { localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.0f); }

Vec3 Object::lossyScale() const {
  Vec3 s = localScale_;
  for (const Object* o = parent_; o; o = o->parent_)
    s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
  return s;
}

Component* Object::attachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner link must be set before the world is woken, since hooks may use it.
  raw->object_ = this;
  components_.push_back(std::move(component));
  world_->wake(*this);
  return raw;
}

void Object::destroy() {
  // The flag keeps repeated calls from queueing the object twice.
  if (destroyPending_) return;
  destroyPending_ = true;
  world_->queueDestroy(this);
}

}  // namespace eng
