/*
 * Owns the scenes and drives the life of their objects. Waking runs awake once per component and
 * then onEnable or onDisable whenever its liveness has changed. `step` takes a snapshot of the
 * live components, runs start and update on it, then late steps, tweens and timers. During a step,
 * destruction and scene loads are queued and carried out at fixed points; between steps they
 * happen at once. Hooks can change the tree at almost any moment, so the walks use weak pointers,
 * index loops and repeated checks.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/weak.h"

namespace eng {

World::World() {
  // Must come first: `persistentScene` takes the front element, and `popScene` always removes the
  // back.
  scenes_.push_back(std::make_unique<Scene>(*this, "Persistent", true));
  // Tweens and timers keyed by a freed object or component must never run again.
  addComponentDestroyListener([this](Component& c) {
    scheduler_.cancelAll(&c);
    tweens_.killTarget(&c);
  });
  addDestroyListener([this](Object& o) {
    scheduler_.cancelAll(&o);
    tweens_.killTarget(&o);
  });
}

World::~World() {
  // Free in reverse load order; the destroy hooks run so modules can drop their state.
  while (!scenes_.empty()) popScene();
}

void World::popScene() {
  auto& s = scenes_.back();
  // Each root leaves the list before its hooks run, so lookups no longer find it. Testing the list
  // again on each pass also frees roots that those hooks add.
  while (!s->roots_.empty()) {
    std::unique_ptr<Object> r = std::move(s->roots_.back());
    s->roots_.pop_back();
    destroyNow(std::move(r));
  }
  scenes_.pop_back();
}

Scene* World::activeScene() const { return scenes_.size() > 1 ? scenes_.back().get() : nullptr; }

Scene* World::findScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

// A child is adopted before it wakes, so its hooks see it in its place in the tree.
Object* World::createObject(std::string name, Object* parent) {
  if (parent) {
    auto o = std::make_unique<Object>(*this, std::move(name));
    Object* raw = o.get();
    parent->adopt(std::move(o), parent->childCount());
    wake(*raw);
    return raw;
  }
  Scene* s = activeScene() ? activeScene() : &persistentScene();
  return s->createRoot(std::move(name));
}

void World::dontDestroyOnLoad(Object* root) {
  // Null, child objects and objects already persistent are left as they are.
  if (!root || root->parent() || root->scene() == &persistentScene()) return;
  std::unique_ptr<Object> self = root->detach();
  self->setSceneRecursive(&persistentScene());
  persistentScene().roots_.push_back(std::move(self));
}

void World::forEachRoot(const std::function<void(Object&)>& f) const {
  // Persistent objects first, then scenes in load order.
  for (auto& s : scenes_)
    for (size_t i = 0; i < s->roots_.size(); ++i) f(*s->roots_[i]);
}

Object* World::find(std::string_view path) const {
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
    if (Object* o = (*it)->find(path)) return o;
  return nullptr;
}

std::vector<Object*> World::findAllByName(std::string_view name) const {
  std::vector<Object*> out;
  std::function<void(Object&)> walk = [&](Object& o) {
    if (o.name() == name) out.push_back(&o);
    for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
  };
  forEachRoot(walk);
  return out;
}

void World::wake(Object& object) {
  if (building()) return;
  wakeRecursive(object);
}

// Inactive objects are walked too, because their components may still need onDisable.
// `liveHooked_` remembers which hook ran last, so waking twice without a change calls nothing.
void World::wakeRecursive(Object& o) {
  bool active = o.activeInHierarchy();
  // Index loops: hooks may add components or children while we walk.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (c->destroyed_) continue;
    if (active && !c->awoken_) {
      c->awoken_ = true;
      c->awake();
    }
    bool live = c->isLive();
    if (live != c->liveHooked_) notifyLive(*c, live);
  }
  std::vector<Weak<Object>> kids;
  kids.reserve(o.children_.size());
  for (auto& ch : o.children_) kids.emplace_back(ch.get());
  // A hook may have freed a child or moved it to another parent; both are skipped.
  for (auto& k : kids)
    if (Object* ch = k.get(); ch && ch->parent_ == &o) wakeRecursive(*ch);
}

void World::notifyLive(Component& c, bool live) {
  // Set before the hook, so a wake from inside it does not call the same hook again.
  c.liveHooked_ = live;
  if (live)
    c.onEnable();
  else
    c.onDisable();
}

void World::collectLive(std::vector<Component*>& out) const {
  out.clear();
  std::function<void(Object&)> walk = [&](Object& o) {
    if (!o.activeSelf_) return;
    // Needs both flags: onEnable has run, and the component is still live now.
    for (auto& c : o.components_)
      if (c->liveHooked_ && c->isLive()) out.push_back(c.get());
    for (auto& ch : o.children_) walk(*ch);
  };
  forEachRoot(walk);
}

void World::step(float dt) {
  clock_.advance(dt);
  // From here on the step uses the clock's delta, not the argument.
  dt = clock_.deltaTime;
  inStep_ = true;
  if (inputStep_) inputStep_();
  flushDestroyed();

  std::vector<Component*> live;
  collectLive(live);
  // Nothing is freed until flushDestroyed, so the snapshot's pointers stay valid; liveness is
  // checked again because earlier hooks may have disabled later components.
  for (Component* c : live) {
    // Every start in the snapshot runs before the first update, so an update can rely on what
    // other components set up in start.
    if (!c->started_ && c->isLive()) {
      c->started_ = true;
      c->start();
    }
  }
  for (Component* c : live)
    if (c->started_ && c->isLive() && !c->object_->destroyPending_) c->update();

  for (auto& f : lateSteps_) f(dt);
  tweens_.update(dt);
  scheduler_.update(dt);
  flushDestroyed();
  // Cleared before the load, since `loadSceneNow` during a step would only queue the request
  // again.
  inStep_ = false;
  performPendingLoad();
}

void World::queueDestroy(Object* object) {
  destroyQueue_.push_back(object);
  // Between steps (tests, tools) there is no end of step to wait for.
  if (!inStep_) flushDestroyed();
}

// Children go before their parent. onDisable runs only if onEnable was the last of the two, and
// onDestroy only after awake, but the listeners hear of each component either way. `destroyed_` is
// set first, so a wake from these hooks passes the component by.
void World::runDestroyHooks(Object& o) {
  for (size_t i = 0; i < o.childCount(); ++i) runDestroyHooks(*o.child(i));
  for (auto& c : o.components_) {
    if (c->destroyed_) continue;
    if (c->liveHooked_) notifyLive(*c, false);
    c->destroyed_ = true;
    if (c->awoken_) c->onDestroy();
    for (auto& l : componentDestroyListeners_) l(*c);
  }
  for (auto& l : destroyListeners_) l(o);
}

void World::destroyNow(std::unique_ptr<Object> object) {
  runDestroyHooks(*object);
  object.reset();
}

void World::flushDestroyed() {
  // Hooks may queue more objects, so batches are taken until the queue is empty. An object queued
  // twice in a batch is freed once, as its second entry then reads null.
  while (!destroyQueue_.empty()) {
    std::vector<Weak<Object>> batch;
    for (Object* o : destroyQueue_) batch.emplace_back(o);
    destroyQueue_.clear();
    for (auto& w : batch) {
      Object* o = w.get();
      if (!o) continue;  // freed with an ancestor earlier in this batch
      runDestroyHooks(*o);
      // Read again, because the hooks may already have freed the object through a nested flush.
      if ((o = w.get())) {
        std::unique_ptr<Object> owned = o->detach();
        owned.reset();
      }
    }
  }
}

void World::requestSceneLoad(std::string name) {
  // There is one slot, so the last request made in a step wins.
  pendingLoad_ = std::move(name);
  hasPendingLoad_ = true;
  if (!inStep_) performPendingLoad();
}

void World::performPendingLoad() {
  if (!hasPendingLoad_) return;
  // The request is cleared before loading, so hooks run by the load can make a new one.
  hasPendingLoad_ = false;
  std::string name = std::move(pendingLoad_);
  loadSceneNow(name, nullptr);
}

bool World::loadSceneNow(const std::string& name, std::string* error) {
  if (inStep_) {
    requestSceneLoad(name);
    // True here means only that the load was queued; if it fails later, only the log and the
    // failure listeners tell.
    return true;
  }
  std::string err;
  // Built before anything is removed, so a failed load keeps the current scenes.
  std::unique_ptr<Scene> scene = builder_ ? builder_(*this, name, err) : nullptr;
  if (!scene) {
    if (err.empty()) err = "no scene builder for '" + name + "'";
    log("scene load failed: " + err);
    if (error) *error = err;
    for (auto& l : loadFailedListeners_) l(name, err);
    return false;
  }
  installScene(std::move(scene));
  return true;
}

void World::installScene(std::unique_ptr<Scene> scene) {
  // Replace every scene but the persistent one.
  while (scenes_.size() > 1) popScene();
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  // Waking one root may free another, or add roots that wake on their own, so the walk uses a weak
  // snapshot.
  std::vector<Weak<Object>> roots;
  for (auto& r : raw->roots_) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (Object* o = r.get()) wake(*o);
  // Iterating over a copy lets a listener remove itself or add others.
  auto listeners = loadedListeners_;
  for (auto& [id, l] : listeners) l(*raw);
}

int World::addSceneLoadedListener(std::function<void(Scene&)> listener) {
  int id = nextListenerId_++;
  loadedListeners_[id] = std::move(listener);
  return id;
}

void World::removeSceneLoadedListener(int id) { loadedListeners_.erase(id); }

}  // namespace eng
